// The replay bar, below the game while a replay is watched (never over the
// 638 x 414 canvas): a timeline to seek anywhere, play and pause, one tick
// forward, the speed from a quarter to sixteen times, the start of each
// level, the tick shown, and Take Over. It only shows and asks: the watch
// decides.
#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QSlider;
class QToolButton;

namespace ozzle {

class TimelineSlider;

// The speeds, in quarters of the game's own pace.
inline constexpr int kReplaySpeedQuarters[] = {1, 2, 4, 8, 16, 32, 64};
inline constexpr int kNormalSpeedQuarters = 4;

class ReplayBar : public QWidget {
    Q_OBJECT
public:
    struct LevelMark {
        std::uint64_t tick = 0;  // the level began after this many ticks
        int level = 1;           // 1..10
    };

    explicit ReplayBar(QWidget* parent = nullptr);

    // A replay of `total` ticks; `stopsAt`: the tick it plays the same up to.
    void Load(std::uint64_t total, const std::vector<LevelMark>& levels, std::optional<std::uint64_t> stopsAt);
    // Where the replay stands and whether it plays; Take Over only while the game goes on.
    void Show(std::uint64_t tick, bool playing, bool canTakeOver);
    void SetSpeed(int quarters);

    // For tests and the keyboard.
    QToolButton& playButton() const { return *play_; }
    QToolButton& stepButton() const { return *step_; }
    QToolButton& takeOverButton() const { return *takeOver_; }
    QComboBox& speedBox() const { return *speed_; }
    QSlider& timeline() const;
    // Where on the screen a tick stands on the timeline: a click there goes to it.
    QPoint TimelinePlaceOf(std::uint64_t tick) const;
    QMenu& levelMenu() const { return *levels_; }
    QToolButton& levelButton() const { return *levelButton_; }
    QLabel& tickLabel() const { return *tick_; }
    QString TickText() const;

signals:
    void playToggled();
    void stepRequested();
    void speedChosen(int quarters);
    void seekRequested(std::uint64_t tick);
    void takeOverRequested();

private:
    TimelineSlider* timeline_ = nullptr;
    QToolButton* play_ = nullptr;
    QToolButton* step_ = nullptr;
    QComboBox* speed_ = nullptr;
    QToolButton* levelButton_ = nullptr;
    QMenu* levels_ = nullptr;
    QLabel* tick_ = nullptr;
    QLabel* stop_ = nullptr;
    QToolButton* takeOver_ = nullptr;
    std::vector<LevelMark> marks_;
    std::uint64_t total_ = 0;
    bool showing_ = false;  // the timeline is being set, not moved by the player
};

// A count with thousands separators: 1234567 → "1,234,567".
QString GroupedNumber(std::uint64_t value);

}  // namespace ozzle
