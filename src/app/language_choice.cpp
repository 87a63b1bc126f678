/*
 * Keeps the checks on the View, Language items in step with the chosen code and writes a new
 * choice to the settings at once. The language spoken in this run is fixed when the object is
 * made. Choose only tells the player when the language the new choice resolves to differs from
 * that one.
 */
#include "app/language_choice.h"

#include "app/dialogs/prompter.h"
#include "app/settings/language.h"

#include <QAction>
#include <QCoreApplication>
#include <QLocale>

namespace ozzle {

LanguageChoice::LanguageChoice(const StartLanguage& start, std::function<void(const SettingValues&)> write,
                               Prompter& prompter, std::array<QAction*, 5> items)
    : write_(std::move(write)), prompter_(prompter), items_(items), spoken_(start.spoken)
{
    Check(start.choice);
}

void LanguageChoice::Choose(const QString& code)
{
    Check(code);
    write_({{kLanguageSetting, code}});
    // An empty code resolves through the desktop's languages, so switching to System Language can
    // give the same spoken language and no message.
    const QString next = SpokenLanguage(code, QLocale::system().uiLanguages());
    if (next == spoken_) return;
    // A resolved code missing from kLanguages shows no message.
    for (const Language& language : kLanguages)
        if (next == QLatin1String(language.code))
            prompter_.Information(QCoreApplication::translate("ozzle::LanguageChoice",
                                                              "The game will speak %1 from its next start.")
                                      .arg(QString::fromUtf8(language.name)));
}

void LanguageChoice::Check(const QString& code)
{
    // items_[0] is System Language and items_[i + 1] follows kLanguages[i]; a code matching none
    // leaves every language item unchecked.
    items_[0]->setChecked(code.isEmpty());
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        items_[i + 1]->setChecked(code == QLatin1String(kLanguages[i].code));
}

}  // namespace ozzle
