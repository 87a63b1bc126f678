/*
 * Builds the state report as one "name value" line per fact, read from the main window's parts,
 * Qt's focus and popup state, and the game's variables. A 50 ms timer rebuilds it and writes it to
 * the path only when its text differs from the last text written.
 */
#include "app/state_report.h"

#include "app/screen/game_canvas.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "app/editor_host.h"
#include "app/replays/replay_bar.h"
#include "app/replays/replay_desk.h"
#include "app/replays/replay_watch.h"
#include "app/screen/screen.h"
#include "app/screen/view_options.h"
#include "editor/level_editor.h"
#include "widgets/windows1252_text.h"

#include <QApplication>
#include <QSaveFile>

namespace ozzle {
namespace {

const char* ModeName(WindowMode mode)
{
    switch (mode) {
    case WindowMode::Title: return "Title";
    case WindowMode::Game: return "Game";
    case WindowMode::Edit: return "Edit";
    }
    // Reached only for a mode value outside the three cases above, each of which returns.
    return "?";
}

}  // namespace

StateReport::StateReport(MainWindow& window, QString path) : window_(window), path_(std::move(path))
{
    connect(&timer_, &QTimer::timeout, this, &StateReport::Write);
    timer_.start(50);
}

QString StateReport::Text() const
{
    MainWindow& window = window_;
    QString text;
    // Each line is the name, a space, the value and a newline, for example "lives 3".
    const auto line = [&text](const char* name, const QString& value) {
        text += QLatin1String(name) + QLatin1Char(' ') + value + QLatin1Char('\n');
    };
    // A bool goes through the int overload, so paused, watching, full-screen and popup print 1 or
    // 0.
    const auto number = [](auto value) { return QString::number(value); };
    line("mode", QLatin1String(ModeName(window.mode())));
    line("paused", number(window.Parts().menus->Paused()));
    const GameVariables& vars = window.Parts().game.vars();
    line("hero", QStringLiteral("%1 %2").arg(vars.HeroX).arg(vars.HeroY));
    line("lives", number(vars.Lives));
    line("time", number(vars.TimeLeft));
    line("bonus", number(vars.BonusLeft));
    line("watching", number(window.Parts().replays->Watching()));
    // The replay and timeline lines appear only while a replay watch exists. The timeline line
    // holds tick 0's x, the last tick's x, and tick 0's y.
    if (ReplayWatch* watch = window.Parts().replays->watch()) {
        line("replay", QStringLiteral("%1 %2 %3").arg(watch->CurrentTick()).arg(watch->TotalTicks()).arg(watch->Playing()));
        const ReplayBar& bar = window.Parts().replays->bar();
        const QPoint first = bar.TimelinePlaceOf(0);
        const QPoint last = bar.TimelinePlaceOf(watch->TotalTicks());
        line("timeline", QStringLiteral("%1 %2 %3").arg(first.x()).arg(last.x()).arg(first.y()));
    }
    const GameCanvas& canvas = window.Parts().screen->canvas();
    const QPoint origin = canvas.mapToGlobal(QPoint(0, 0));
    // mapToGlobal gives logical pixels. Multiplying by the ratio and adding the scaler's offset
    // gives device pixels, so x 100 at ratio 1.5 with offset 8 gives 158.
    const qreal dpr = canvas.devicePixelRatioF();
    const CanvasPlacement& placement = canvas.scaler().placement();
    // In device pixels of the screen: where the canvas's pixel (0, 0) is, and how large a pixel is.
    line("canvas", QStringLiteral("%1 %2 %3")
                       .arg(qRound(origin.x() * dpr) + placement.origin.x())
                       .arg(qRound(origin.y() * dpr) + placement.origin.y())
                       .arg(placement.factor));
    ViewOptions& view = *window.Parts().viewOptions;
    QString zooms;
    // One character per zoom from kMinZoom to kMaxZoom, 1 when that zoom's item is enabled, for
    // example "110" when only the last of three is disabled.
    for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom) zooms += view.zoomItem(zoom).isEnabled() ? u'1' : u'0';
    line("zoom", QStringLiteral("%1 %2").arg(view.zoom()).arg(zooms));
    line("full-screen", number(view.fullScreenItem().isChecked()));
    const QWidget* focus = QApplication::focusWidget();
    line("focus", focus ? QLatin1String(focus->metaObject()->className()) : QStringLiteral("none"));
    line("popup", number(QApplication::activePopupWidget() != nullptr));
    // The table's first entry is reported; its name is converted from Windows-1252 bytes.
    const HighScoreEntry& best = window.Parts().game.highScores().Entries[0];
    line("high-score", QStringLiteral("%1 %2").arg(best.HiScore).arg(QStringFromWindows1252(best.HiName)));
    line("levels", QStringLiteral("%1 %2").arg(window.Parts().levelStore.Modified).arg(QString::fromStdString(window.Parts().levelStore.CurrentFileName)));
    if (window.mode() == WindowMode::Edit) line("tile", number(window.Parts().editor->editor().SelectedTile()));
    return text;
}

// Whole or not at all: a reader never sees half a report.
void StateReport::Write()
{
    const QString text = Text();
    if (text == written_) return;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(text.toUtf8());
    // written_ is updated only after commit succeeds, so a failed write is tried again on the next
    // timer tick.
    if (file.commit()) written_ = text;
}

}  // namespace ozzle
