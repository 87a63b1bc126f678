// The real program on the X11 platform, in a virtual X server with a window
// manager (openbox), played from outside with real key and mouse events and
// watched on the screen: what the offscreen tests cannot see (the focus, the
// menu bar, the window manager's sizes and states, signals). Each test has
// an X server of its own, sized as the test needs.
#include "game_under_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cfenv>
#include <cmath>
#include <csignal>
#include <functional>
#include <thread>

// A failed comparison shows the text, not its bytes.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace ozzle::xcb {
namespace {

// The level file's first level, as every test plays it: Time 160, Bonus 100.
constexpr int kGaugeTop = 90, kGaugeBottom = 297, kGaugeHeight = 208;
constexpr int kTimeGaugeX = 560, kBonusGaugeX = 582;
// The hero starts at the top left of level A, with room to walk right.
constexpr const char* kWalk = "Right";

// Settings for a start at 1×, in the given further lines.
QByteArray Settings(const char* more = "")
{
    return QByteArray("[1.0]\nZoom=1\n") + more;
}

// "&Game", "&New": a game of level A has started and runs.
void NewGame(GameUnderTest& game)
{
    game.Menu("g", "n");
    ASSERT_TRUE(game.WaitFor("mode", "Game"));
    ASSERT_TRUE(game.WaitFor("focus", "ozzle::GameCanvas"));
}

// "&Levels", "&Editor".
void OpenEditor(GameUnderTest& game)
{
    game.Menu("l", "e");
    ASSERT_TRUE(game.WaitFor("mode", "Edit"));
}

class PlayerSession : public ::testing::Test {
protected:
    // A common screen, where 2× fits and 3× does not: 1280 × 1024.
    QSize Screen() const { return {1280, 1024}; }

    void SetUp() override
    {
        x_ = std::make_unique<XSession>(Screen());
        ASSERT_TRUE(x_->Ready()) << x_->Problem().toStdString();
    }

    void TearDown() override
    {
        if (HasFailure() && x_ && x_->Ready()) {
            const QString name = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                                     .replace(QLatin1Char('/'), QLatin1Char('-'));
            const QString shot = QDir::current().absoluteFilePath(QStringLiteral("xcb-failure-%1.png").arg(name));
            x_->Shoot(shot);
            std::printf("The screen at the failure: %s\n%s", qPrintable(shot), x_->Diagnosis().c_str());
            for (const auto& game : games_) {
                std::printf("The program's output:\n%s\nIts last report:\n", qPrintable(game->Log()));
                for (const auto& [line, value] : game->State()) std::printf("  %s %s\n", line.c_str(), value.c_str());
            }
        }
        games_.clear();
        x_.reset();
    }

    GameUnderTest& Game(GameUnderTest::Options options = {Settings()})
    {
        games_.push_back(std::make_unique<GameUnderTest>(*x_, std::move(options)));
        return *games_.back();
    }

    XSession& x() { return *x_; }

    // The height of a gauge's bar as the screen shows it: the rows under the
    // black that the gauge paints from the top.
    int BarHeight(const GameUnderTest& game, int x) const
    {
        const QPoint top = game.OnScreen({x, kGaugeTop});
        const QPoint bottom = game.OnScreen({x, kGaugeBottom});
        const QImage column = x_->Grab(QRect(top, QSize(1, bottom.y() - top.y() + 1)));
        if (column.isNull()) return -1;
        const int step = (bottom.y() - top.y()) / (kGaugeBottom - kGaugeTop);
        int height = 0;
        for (int row = 0; row < kGaugeHeight; ++row)
            if (column.pixel(0, row * step) != qRgb(0, 0, 0)) ++height;
        return height;
    }

    std::unique_ptr<XSession> x_;
    std::vector<std::unique_ptr<GameUnderTest>> games_;
};

// The height a gauge shows for a value: the whole bar for the level's full
// allowance, rounded to the nearest row, halves to the even one.
int GaugeHeight(long value, long full)
{
    std::fesetround(FE_TONEAREST);
    return static_cast<int>(std::nearbyint(static_cast<double>(kGaugeHeight) / static_cast<double>(full) *
                                           static_cast<double>(value)));
}

// --- The gauges ----------------------------------------------------------------

// Nothing but the game's own time counting moves them: no pause, no menu, no
// lost life repaints the window meanwhile.
TEST_F(PlayerSession, TimeAndBonusGaugesCountDownOnTheScreenWhilePlaying)
{
    GameUnderTest& game = Game();
    ASSERT_TRUE(game.Start());
    NewGame(game);
    const long fullTime = game.Numbers("time").at(0), fullBonus = game.Numbers("bonus").at(0);
    ASSERT_EQ(fullTime, 160);
    EXPECT_EQ(BarHeight(game, kTimeGaugeX), kGaugeHeight);
    EXPECT_EQ(BarHeight(game, kBonusGaugeX), kGaugeHeight);
    // Some time units later, each bar shows what the game counts.
    long time = 0, bonus = 0;
    int timeBar = 0, bonusBar = 0;
    const bool shown = WaitUntil(
        [&] {
            time = game.Numbers("time").at(0);
            bonus = game.Numbers("bonus").at(0);
            timeBar = BarHeight(game, kTimeGaugeX);
            bonusBar = BarHeight(game, kBonusGaugeX);
            return time <= fullTime - 3 && game.Numbers("time").at(0) == time &&
                   timeBar == GaugeHeight(time, fullTime) && bonusBar == GaugeHeight(bonus, fullBonus);
        },
        20s);
    EXPECT_TRUE(shown) << "time " << time << " shown " << timeBar << " rows, bonus " << bonus << " shown " << bonusBar
                       << " rows";
    EXPECT_EQ(game.Value("paused"), "0");
}

// --- The keys after a menu -------------------------------------------------------

struct MenuCase {
    const char* name;
    std::function<void(GameUnderTest&)> enter;  // to the mode
    const char* firstMenu;                      // the first menu on the bar there
    // The keys reach the garden (or the map) and do what they do there.
    std::function<bool(GameUnderTest&, XSession&)> keysWork;
};

void PrintTo(const MenuCase& row, std::ostream* out) { *out << row.name; }

class KeysAfterAMenu : public PlayerSession, public ::testing::WithParamInterface<MenuCase> {};

// A click on the bar's first menu, Escape, and the keys are the garden's again:
// no second Escape, no click.
TEST_P(KeysAfterAMenu, GoBackToTheGardenAtOnce)
{
    GameUnderTest& game = Game();
    ASSERT_TRUE(game.Start());
    GetParam().enter(game);
    const QRect inside = x().Geometry(game.window());
    x().Click(inside.topLeft() + QPoint(18, 10));  // the first title on the menu bar
    ASSERT_TRUE(game.WaitFor("popup", "1")) << GetParam().firstMenu << " did not open";
    x().Tap({"Escape"});
    ASSERT_TRUE(game.WaitFor("popup", "0"));
    EXPECT_TRUE(game.WaitFor("focus", "ozzle::GameCanvas")) << "the keys stay with " << game.Value("focus");
    EXPECT_TRUE(GetParam().keysWork(game, x()));
    EXPECT_EQ(game.Value("popup"), "0") << "a key opened a menu";
}

INSTANTIATE_TEST_SUITE_P(
    GameAndEditor, KeysAfterAMenu,
    ::testing::Values(
        MenuCase{"game", NewGame, "Game",
                 [](GameUnderTest& game, XSession& x) {
                     const std::vector<long> start = game.Numbers("hero");
                     x.Key(kWalk, true);
                     const bool walked = WaitUntil([&] { return game.Numbers("hero") != start; });
                     x.Key(kWalk, false);
                     return walked;
                 }},
        MenuCase{"editor", OpenEditor, "File",
                 [](GameUnderTest& game, XSession& x) {
                     // F picks a tile beginning with F in the palette; on the bar it would open File.
                     const std::string before = game.Value("tile");
                     x.Tap({"f"});
                     return WaitUntil([&] { return game.Value("tile") != before; });
                 }}),
    [](const ::testing::TestParamInfo<MenuCase>& row) { return std::string(row.param.name); });

// --- The window's size ------------------------------------------------------------

// A few seconds of level A, then "E&xit Game": a recording to watch.
void RecordAGame(GameUnderTest& game)
{
    NewGame(game);
    ASSERT_TRUE(WaitUntil([&] { return game.Numbers("time").at(0) <= 158; }, 15s));
    game.Menu("g", "x");
    ASSERT_TRUE(game.WaitFor("mode", "Title"));
}

// "&Watch Last Game".
void WatchLastGame(GameUnderTest& game)
{
    RecordAGame(game);
    game.Menu("g", "w");
    ASSERT_TRUE(game.WaitFor("watching", "1"));
}

struct BarCase {
    const char* name;
    std::function<void(GameUnderTest&)> showBar;
    std::function<void(GameUnderTest&)> hideBar;
    const char* modeAfter;
};

void PrintTo(const BarCase& row, std::ostream* out) { *out << row.name; }

class BarBelowTheCanvas : public PlayerSession, public ::testing::WithParamInterface<BarCase> {};

// The replay bar or the editor's status bar makes the window taller while it
// shows; once it goes, the window has the title's size again.
TEST_P(BarBelowTheCanvas, GoesAndTheWindowShrinksBack)
{
    GameUnderTest& game = Game();
    ASSERT_TRUE(game.Start());
    const QSize title = x().Geometry(game.window()).size();
    GetParam().showBar(game);
    EXPECT_TRUE(WaitUntil([&] { return x().Geometry(game.window()).height() > title.height(); }));
    GetParam().hideBar(game);
    ASSERT_TRUE(game.WaitFor("mode", GetParam().modeAfter));
    QSize now;
    EXPECT_TRUE(WaitUntil([&] { return (now = x().Geometry(game.window()).size()) == title; }))
        << "the window is " << now.width() << " x " << now.height() << ", the title's " << title.width() << " x "
        << title.height();
    EXPECT_TRUE(WaitUntil([&] { return game.Numbers("canvas").at(2) == 1; }));
}

INSTANTIATE_TEST_SUITE_P(
    ReplayAndEditor, BarBelowTheCanvas,
    ::testing::Values(BarCase{"ExitGameWhileWatching", WatchLastGame, [](GameUnderTest& game) { game.Menu("g", "x"); },
                              "Title"},
                      BarCase{"TakeOver", WatchLastGame, [](GameUnderTest& game) { game.Menu("g", "t"); }, "Game"},
                      BarCase{"ExitEditor", OpenEditor, [](GameUnderTest& game) { game.Menu("f", "x"); }, "Title"}),
    [](const ::testing::TestParamInfo<BarCase>& row) { return std::string(row.param.name); });

// --- Zoom and full screen -------------------------------------------------------------

struct ZoomCase {
    const char* name;
    QByteArray settings;
    int zoomIns;  // Ctrl++ pressed so many times
};

void PrintTo(const ZoomCase& row, std::ostream* out) { *out << row.name; }

class ZoomOnTheScreen : public PlayerSession, public ::testing::WithParamInterface<ZoomCase> {};

// On 1280 × 1024, 2× fits and 3× does not: the zoom stops at 2×, the larger
// zooms cannot be chosen, and the window with its frame is no wider than the
// screen, its title bar and its bottom edge on it (grown from where it stood,
// its bottom could hang past the screen's).
TEST_P(ZoomOnTheScreen, StopsAtTheLargestThatFits)
{
    GameUnderTest& game = Game({GetParam().settings});
    ASSERT_TRUE(game.Start());
    for (int press = 0; press < GetParam().zoomIns; ++press) x().Tap({"Control_L", "equal"});
    // The View menu opens after the keys before it have been handled.
    x().Tap({"Alt_L", "v"});
    ASSERT_TRUE(game.WaitFor("popup", "1"));
    x().Tap({"Escape"});
    ASSERT_TRUE(game.WaitFor("popup", "0"));
    EXPECT_EQ(game.Value("zoom"), "2 1100") << "the zoom, and the zooms that can be chosen";
    EXPECT_TRUE(WaitUntil([&] { return game.Numbers("canvas").at(2) == 2; }));
    QRect frame;
    EXPECT_TRUE(WaitUntil(
        [&] {
            frame = x().FrameGeometry(game.window());
            return x().Geometry(game.window()).width() >= 1276 && frame.width() <= Screen().width() &&
                   frame.top() >= 0 && frame.bottom() < Screen().height();
        }))
        << "the window with its frame: " << frame.width() << " x " << frame.height() << " at " << frame.x() << ", "
        << frame.y();
}

INSTANTIATE_TEST_SUITE_P(
    InAndRemembered, ZoomOnTheScreen,
    ::testing::Values(ZoomCase{"ZoomedInThrice", Settings(), 3}, ZoomCase{"RememberedAt4x", "[1.0]\nZoom=4\n", 0}),
    [](const ::testing::TestParamInfo<ZoomCase>& row) { return std::string(row.param.name); });

class FullScreenKeys : public PlayerSession, public ::testing::WithParamInterface<const char*> {};

// F11 covers the screen (the canvas at the largest whole factor that fits), and
// F11 or Escape gives the window back its size and place.
TEST_P(FullScreenKeys, EnterAndLeave)
{
    GameUnderTest& game = Game();
    ASSERT_TRUE(game.Start());
    const QRect normal = x().Geometry(game.window());
    x().Tap({"F11"});
    EXPECT_TRUE(WaitUntil(
        [&] {
            return x().FullScreen(game.window()) && x().Geometry(game.window()) == QRect(QPoint(0, 0), Screen());
        }));
    EXPECT_TRUE(game.WaitFor("full-screen", "1"));
    EXPECT_TRUE(WaitUntil([&] { return game.Numbers("canvas").at(2) == 2; }));
    ASSERT_TRUE(game.WaitUntilPlayable());
    x().Tap({GetParam()});
    QRect now;
    EXPECT_TRUE(WaitUntil(
        [&] { return !x().FullScreen(game.window()) && (now = x().Geometry(game.window())) == normal; }))
        << "at " << now.x() << ", " << now.y() << ", " << now.width() << " x " << now.height() << ", not "
        << normal.x() << ", " << normal.y() << ", " << normal.width() << " x " << normal.height();
    EXPECT_TRUE(game.WaitFor("full-screen", "0"));
    EXPECT_TRUE(WaitUntil([&] { return game.Numbers("canvas").at(2) == 1; }));
}

INSTANTIATE_TEST_SUITE_P(LeftWith, FullScreenKeys, ::testing::Values("F11", "Escape"),
                         [](const ::testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

// --- Turning away ----------------------------------------------------------------------

// Another program takes the focus: the game pauses, and stays paused when the
// player comes back, until he resumes it.
TEST_F(PlayerSession, TheGamePausesWhenAnotherWindowTakesTheFocus)
{
    GameUnderTest& game = Game();
    ASSERT_TRUE(game.Start());
    NewGame(game);
    ASSERT_EQ(game.Value("paused"), "0");
    const XWindow other = x().ShowOtherWindow();
    ASSERT_TRUE(WaitUntil([&] { return x().Active() == other; }));
    EXPECT_TRUE(game.WaitFor("paused", "1"));
    x().Activate(game.window());
    ASSERT_TRUE(game.WaitUntilPlayable());
    EXPECT_EQ(game.Value("paused"), "1");
    x().Tap({"Control_L", "p"});
    EXPECT_TRUE(game.WaitFor("paused", "0"));
}

// --- The level chooser --------------------------------------------------------------

// Enter on the title opens the chooser with the keys on its cards: a locked
// level does not start, the level reached does, and the practice button's
// Alt+P starts a practice that Backspace held takes back.
TEST_F(PlayerSession, TheChooserOpensFromTheTitleAndStartsWhatIsOpen)
{
    GameUnderTest& game = Game();
    ASSERT_TRUE(game.Start());
    x().Tap({"Return"});
    ASSERT_NE(game.WaitForOtherActiveWindow(), 0u) << "the chooser did not open";
    x().Tap({"Right"});  // level B, not reached
    x().Tap({"Return"});
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(game.Value("mode"), "Title");
    x().Tap({"Left"});
    x().Tap({"Return"});
    ASSERT_TRUE(game.WaitFor("mode", "Game"));
    EXPECT_EQ(game.Value("level"), "1");
    EXPECT_EQ(game.Value("practice"), "0");
    game.Menu("g", "x");  // Exit Game
    ASSERT_TRUE(game.WaitFor("mode", "Title"));

    ASSERT_TRUE(game.WaitUntilPlayable());
    x().Tap({"Return"});
    ASSERT_NE(game.WaitForOtherActiveWindow(), 0u);
    x().Tap({"Alt_L", "p"});
    ASSERT_TRUE(game.WaitFor("practice", "1"));
    ASSERT_TRUE(game.WaitFor("focus", "ozzle::GameCanvas"));
    const std::string start = game.Value("hero");
    x().Key("Down", true);
    ASSERT_TRUE(WaitUntil([&] { return game.Value("hero") != start; }));
    x().Key("Down", false);
    x().Key("BackSpace", true);
    EXPECT_TRUE(game.WaitFor("hero", start));
    x().Key("BackSpace", false);
}

// --- The replay's timeline ---------------------------------------------------------------

// A click goes to the tick under the pointer, and so does a drag, all the way:
// the timeline spreads the ticks evenly from its first place to its last.
TEST_F(PlayerSession, TheTimelineGoesToTheTickUnderThePointer)
{
    GameUnderTest& game = Game();
    ASSERT_TRUE(game.Start());
    WatchLastGame(game);
    x().Tap({"Control_L", "p"});  // the replay stops where it is
    ASSERT_TRUE(WaitUntil([&] { return game.Numbers("replay").at(2) == 0; }));
    const long total = game.Numbers("replay").at(1);
    const std::vector<long> timeline = game.Numbers("timeline");  // first place, last place, height
    ASSERT_EQ(timeline.size(), 3u);
    const long span = timeline[1] - timeline[0];
    ASSERT_GT(span, total) << "more than a pixel a tick";
    const auto place = [&](double along) { return QPoint(timeline[0] + std::lround(along * span), timeline[2]); };
    const auto tickAt = [&](QPoint at) { return (2 * (at.x() - timeline[0]) * total + span) / (2 * span); };
    const auto shows = [&](long tick) { return WaitUntil([&] { return game.Numbers("replay").at(0) == tick; }, 5s); };
    for (double along : {0.9, 0.2, 0.55, 1.0, 0.0}) {
        x().Click(place(along));
        EXPECT_TRUE(shows(tickAt(place(along)))) << "a click at " << along << " of the way went to tick "
                                                 << game.Numbers("replay").at(0) << ", not " << tickAt(place(along));
    }
    x().MoveTo(place(0.1));
    x().Button(true);
    for (double along : {0.5, 0.8, 0.3}) {
        x().MoveTo(place(along));
        EXPECT_TRUE(shows(tickAt(place(along)))) << "dragged to " << along << " of the way";
    }
    x().Button(false);
    EXPECT_TRUE(shows(tickAt(place(0.3))));
}

// --- Ended by a signal ---------------------------------------------------------------------

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The settings file's value, as written.
QString StoredValue(const GameUnderTest& game, const QString& name)
{
    for (const QByteArray& line : ReadFile(game.SettingsFile()).split('\n'))
        if (line.startsWith(name.toUtf8() + '=')) return QString::fromUtf8(line.mid(name.size() + 1));
    return {};
}

// A table any score beats, and a quick game.
QByteArray LowTableSettings()
{
    QByteArray settings = Settings("Speed=20\n");
    for (int entry = 0; entry < 10; ++entry) settings += QStringLiteral("HiName%1=Nobody\nHiScore%1=-1\n").arg(entry).toUtf8();
    return settings;
}

// The name is written as soon as it is given, with its replay, and a SIGTERM
// (a logout that does not ask) ends the program as a session that ends.
TEST_F(PlayerSession, ANewHighScoreIsKeptAtOnceAndTheProgramEndsOnSIGTERM)
{
    GameUnderTest& game = Game({LowTableSettings()});
    ASSERT_TRUE(game.Start());
    NewGame(game);
    // Suicide, again and again: it counts only while the hero is back and walking.
    for (long lives = game.Numbers("lives").at(0); lives > 0; --lives) {
        const bool lost = WaitUntil(
            [&] {
                x().Tap({"Control_L", "s"});
                return WaitUntil([&] { return game.Numbers("lives").at(0) < lives; }, 300ms);
            },
            20s);
        ASSERT_TRUE(lost) << lives << " lives";
    }
    ASSERT_NE(game.WaitForOtherActiveWindow(20s), 0u) << "no name dialog";
    for (const char* key : {"q", "u", "i", "n", "n", "Return"}) x().Tap({key});
    EXPECT_TRUE(WaitUntil([&] { return StoredValue(game, QStringLiteral("HiName0")).toUpper() == "QUINN"; }))
        << "HiName0 is " << StoredValue(game, QStringLiteral("HiName0")).toStdString();
    EXPECT_EQ(StoredValue(game, QStringLiteral("HiScore0")), QStringLiteral("0"));
    EXPECT_FALSE(StoredValue(game, QStringLiteral("HiReplay0")).isEmpty()) << "the score's replay";

    ASSERT_EQ(::kill(game.process().pid, SIGTERM), 0);
    EXPECT_EQ(game.process().Wait(15s), 0);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(QString::fromStdString(game.Value("high-score")).toUpper(), QStringLiteral("0 QUINN"));
}

class EndedWithUnsavedLevels : public PlayerSession, public ::testing::WithParamInterface<int> {};

// Ctrl+C in a terminal, or the terminal closed, while levels are edited: they
// are kept beside the settings and offered at the next start; taken, the
// editor shows them again, and they are still to be saved.
TEST_P(EndedWithUnsavedLevels, AreOfferedAtTheNextStart)
{
    GameUnderTest& game = Game();
    ASSERT_TRUE(game.Start());
    OpenEditor(game);
    // Soil at (5, 3), as the map shows it, and then a flower painted there.
    const QRect cell(game.OnScreen({120 + 16 * 5, 8 + 16 * 3}), game.OnScreen({120 + 16 * 5 + 15, 8 + 16 * 3 + 15}));
    const QImage soil = x().Grab(cell);
    const std::string tile = game.Value("tile");
    x().Tap({"f"});
    ASSERT_TRUE(WaitUntil([&] { return game.Value("tile") != tile; }));
    x().Click(cell.center());
    ASSERT_TRUE(game.WaitFor("levels", "1 "));  // changed, and untitled: the set came from default.pbl
    QImage flower;
    ASSERT_TRUE(WaitUntil([&] { return (flower = x().Grab(cell)) != soil; }));

    ASSERT_EQ(::kill(game.process().pid, GetParam()), 0);
    EXPECT_EQ(game.process().Wait(15s), 0);
    const QString copy = game.SettingsFolder() + QStringLiteral("/recovery.pbl");
    ASSERT_TRUE(QFileInfo::exists(copy)) << "no recovery copy";

    ASSERT_TRUE(game.Start(false));
    const XWindow box = game.WaitForOtherActiveWindow();
    ASSERT_NE(box, 0u) << "nothing was offered";
    EXPECT_EQ(x().Title(box), "Confirm");
    x().Tap({"y"});
    EXPECT_TRUE(game.WaitFor("levels", "1 "));
    EXPECT_FALSE(QFileInfo::exists(copy)) << "the copy is offered once";
    ASSERT_TRUE(game.WaitUntilPlayable());
    OpenEditor(game);
    EXPECT_TRUE(WaitUntil([&] { return x().Grab(cell) == flower; })) << "the editor shows the flower again";

    game.Menu("f", "x");  // Exit Editor
    ASSERT_TRUE(game.WaitFor("mode", "Title"));
    game.Menu("g", "x");  // Exit: "Save changes to Untitled?"
    const XWindow question = game.WaitForOtherActiveWindow();
    ASSERT_NE(question, 0u) << "the changes were not asked about";
    x().Tap({"n"});
    EXPECT_EQ(game.process().Wait(15s), 0);
}

INSTANTIATE_TEST_SUITE_P(SIGINTandSIGHUP, EndedWithUnsavedLevels, ::testing::Values(SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return std::string(row.param == SIGINT ? "SIGINT" : "SIGHUP");
                         });

}  // namespace
// --- The gamepad alone ---------------------------------------------------------

// The pad of the game the pad driver plays (pad_driver.cpp), through its file of commands.
class DriverPad {
public:
    explicit DriverPad(const GameUnderTest& game) : path_(game.StartFolder() + QStringLiteral("/pad-commands")) {}

    static std::string Environment() { return "OZZLE_PAD_COMMANDS=pad-commands"; }  // in the start folder

    bool PluggedIn() { return WaitUntil([this] { return Done() == 0; }, 20s); }
    // Taps the buttons (letters as tests/app/virtual_pad.h names them), and waits until they are tapped.
    bool Tap(const char* buttons)
    {
        QFile file(path_);
        if (!file.open(QIODevice::Append)) return false;
        file.write(QByteArray(buttons) + '\n');
        file.close();
        ++lines_;
        return WaitUntil([this] { return Done() == lines_; }, 30s);
    }

private:
    int Done() const
    {
        const QByteArray done = ReadFile(path_ + QStringLiteral(".done"));
        return done.isEmpty() ? -1 : done.toInt();
    }

    QString path_;
    int lines_ = 0;
};

// A whole game with a pad and no key: A on the title opens the level chooser
// and A there starts level A, Start pauses
// it under the pause menu and B resumes, and once the time has run out on
// every life the window manager makes the letter picker active, where the
// pad types the name.
TEST_F(PlayerSession, AWholeGameWithThePadAlone)
{
    GameUnderTest& game = Game({LowTableSettings(), OZZLE_PAD_DRIVER, {DriverPad::Environment(), "OZZLE_PAD_LEVEL_TIME=5"}});
    ASSERT_TRUE(game.Start());
    DriverPad pad(game);
    ASSERT_TRUE(pad.PluggedIn());
    ASSERT_TRUE(pad.Tap("a"));
    const XWindow chooser = game.WaitForOtherActiveWindow();
    ASSERT_NE(chooser, 0u) << "no level chooser";
    EXPECT_EQ(x().Title(chooser), "Choose Level");
    ASSERT_TRUE(pad.Tap("a"));  // level A, chosen when the chooser opens
    ASSERT_TRUE(game.WaitFor("mode", "Game"));
    ASSERT_TRUE(pad.Tap("s"));
    EXPECT_TRUE(game.WaitFor("popup", "1"));
    EXPECT_TRUE(game.WaitFor("paused", "1"));
    ASSERT_TRUE(pad.Tap("b"));
    EXPECT_TRUE(game.WaitFor("popup", "0"));
    EXPECT_TRUE(game.WaitFor("paused", "0"));

    const XWindow picker = game.WaitForOtherActiveWindow(40s);
    ASSERT_NE(picker, 0u) << "no name picker";
    EXPECT_EQ(x().Title(picker), "High Score");
    ASSERT_TRUE(pad.Tap("arrarras"));  // A; two right, C; two right, E; Start
    EXPECT_TRUE(WaitUntil([&] { return StoredValue(game, QStringLiteral("HiName0")) == "ACE"; }))
        << "HiName0 is " << StoredValue(game, QStringLiteral("HiName0")).toStdString();
    EXPECT_TRUE(game.WaitFor("mode", "Title", 20s));
}

}  // namespace ozzle::xcb
