// "View, Language": the language chosen among those the game speaks, or the
// desktop's. The choice is remembered at once and takes effect at the next
// start, when every text is made in it (the window's texts are made once).
#pragma once

#include "app/settings/language.h"
#include "app/settings/settings_store.h"

#include <QString>

#include <array>
#include <functional>

class QAction;

namespace ozzle {

class Prompter;

class LanguageChoice {
public:
    // `start`: the language this run speaks and the choice it was read from.
    // `items`: "&System Language" first, then one per kLanguages, in order.
    LanguageChoice(const StartLanguage& start, std::function<void(const SettingValues&)> write, Prompter& prompter,
                   std::array<QAction*, 5> items);

    // `code` is one of kLanguages' codes, or empty for the desktop's.
    void Choose(const QString& code);

    // The language of this run's texts: one of kLanguages' codes.
    const QString& Spoken() const { return spoken_; }

private:
    void Check(const QString& code);

    std::function<void(const SettingValues&)> write_;
    Prompter& prompter_;
    std::array<QAction*, 5> items_;
    QString spoken_;  // in this run
};

}  // namespace ozzle
