/*
 * Passes each save to the store and shows its trouble as one error box, or holds the box while
 * holdReports says so.
 */
#include "app/settings_writes.h"

#include "app/dialogs/prompter.h"

#include <utility>

namespace ozzle {

SettingsWriteReport SettingsWrites::Write(const SettingValues& values)
{
    const SettingsWriteReport report = settings_.WriteTexts(values, kept_ ? kept_() : values);
    const std::optional<QString> text = WriteReportText(report);
    if (!report.failed) failureTold_ = false;
    // std::exchange both tests and sets failureTold_, so repeated failures stay silent until a
    // save succeeds.
    if (!text || (report.failed && std::exchange(failureTold_, true))) return report;
    if (holdReports_ && holdReports_())
        held_ << *text;
    else
        prompter_.Error(*text);
    return report;
}

void SettingsWrites::TellHeldReports()
{
    for (const QString& text : std::exchange(held_, {})) prompter_.Error(text);
}

}  // namespace ozzle
