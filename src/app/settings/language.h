// The languages the game speaks, which one it speaks, and loading its texts.
// English is written in the code itself; the others come from the data
// folder's "translations" (ozzle_<code>.qm), with Qt's own texts (the
// buttons of standard dialogs) from Qt's translations. Nothing is loaded for
// English, so a player who never leaves it pays nothing for the others.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <array>

namespace ozzle {

class SettingsStore;

struct Language {
    const char* code;  // ISO 639-1, as the .qm files and QLocale name it
    const char* name;  // in the language itself, as its menu item shows it
};

// "View, Language" offers these, in this order.
inline constexpr std::array<Language, 4> kLanguages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"},
}};

// The store's name for the choice.
inline const QString kLanguageSetting = QStringLiteral("Language");

// The language remembered in the store: one of kLanguages' codes, or empty
// for the system's (never chosen, or a value this game does not know).
QString ReadLanguageChoice(const SettingsStore& store);

// The language the game speaks: the choice when there is one, else the
// first of the system's languages (QLocale::uiLanguages(), best first) that
// the game speaks, else English.
QString SpokenLanguage(const QString& choice, const QStringList& systemLanguages);

// The choice remembered and the language it makes the game speak, read once
// at the start: the texts are loaded in it and "View, Language" starts from it.
struct StartLanguage {
    QString choice;  // one of kLanguages' codes, or empty for the desktop's
    QString spoken;
};
StartLanguage ReadStartLanguage(const SettingsStore& store);

// The translators of one language, installed in the application for as long
// as this object lives, and the pictures lettered in it.
class Translations {
public:
    Translations() = default;
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    ~Translations();

    // Loads and installs `language`'s texts from `translationsFolder` and
    // Qt's own for it. False when the game's texts could not be loaded (the
    // game then speaks English); English itself loads nothing and succeeds.
    bool Install(const QString& language, const QString& translationsFolder);

private:
    void Remove();

    QTranslator game_;
    QTranslator qt_;
    bool installed_ = false;
};

// The data folder's "translations", ending in "/".
QString TranslationsFolder();

}  // namespace ozzle
