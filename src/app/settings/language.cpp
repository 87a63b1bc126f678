#include "app/settings/language.h"

#include "app/settings/settings_store.h"
#include "art/pictures.h"
#include "widgets/data_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace ozzle {

namespace {

bool Speaks(const QString& code)
{
    for (const Language& language : kLanguages)
        if (code == QLatin1String(language.code)) return true;
    return false;
}

}  // namespace

QString ReadLanguageChoice(const SettingsStore& store)
{
    // Read before the window, which sets aside a store that is not a file
    // (a FIFO would block here) and tells the player: until then, the system's.
    if (!QFileInfo(SettingsStore::FilePath()).isFile()) return {};
    const QString code = store.ReadText(kLanguageSetting);
    return Speaks(code) ? code : QString();
}

QString SpokenLanguage(const QString& choice, const QStringList& systemLanguages)
{
    if (Speaks(choice)) return choice;
    for (const QString& system : systemLanguages) {
        // "de-AT", "de_DE" and "de" all speak German.
        const QString code = system.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (Speaks(code)) return code;
    }
    return QStringLiteral("en");
}

StartLanguage ReadStartLanguage(const SettingsStore& store)
{
    const QString choice = ReadLanguageChoice(store);
    return {choice, SpokenLanguage(choice, QLocale::system().uiLanguages())};
}

Translations::~Translations()
{
    Remove();
}

bool Translations::Install(const QString& language, const QString& translationsFolder)
{
    Remove();
    if (language == QLatin1String("en")) return true;
    if (!game_.load(QStringLiteral("ozzle_") + language, translationsFolder)) return false;
    QCoreApplication::installTranslator(&game_);
    pictures::UseLanguage(language);  // the words drawn in the pictures follow
    // Without Qt's own the standard buttons stay English; the game still reads.
    if (qt_.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    installed_ = true;
    return true;
}

void Translations::Remove()
{
    if (!installed_) return;
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
    pictures::UseLanguage({});
    installed_ = false;
}

QString TranslationsFolder()
{
    return DataFolder() + QStringLiteral("translations/");
}

}  // namespace ozzle
