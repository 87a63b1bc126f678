/*
 * Builds the replay bar's widgets and keeps them in step with a replay the owner describes. Load
 * takes the replay's length, level starts and first differing tick, and fills the timeline, its
 * marks and the Level menu. Show is then called for each tick shown and updates the slider,
 * buttons and label. The player's actions leave only as signals. The showing_ flag keeps the
 * owner's own updates of the slider from being sent back as seeks.
 */
#include "app/replays/replay_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ozzle {
namespace {

// Index-matched with kReplaySpeedQuarters by the constructor's loop, so both arrays must keep the
// same length and order.
constexpr const char* kSpeedNames[] = {"\u00bc\u00d7", "\u00bd\u00d7", "1\u00d7", "2\u00d7", "4\u00d7", "8\u00d7", "16\u00d7"};

// Out-of-range levels clamp to the ends: 0 gives 'A', 10 and 11 both give 'J'.
QChar LevelLetter(int level) { return QChar(u'A' + std::clamp(level, 1, 10) - 1); }

}  // namespace

// The timeline, with a mark where each level begins and a red one where the
// replay stops playing the same. A click or a drag goes to the tick under the
// pointer (a plain slider only pages towards a click).
class TimelineSlider : public QSlider {
public:
    // The extra kMarkHeight pixels leave room below the style's slider for the level marks painted
    // over it.
    TimelineSlider() : QSlider(Qt::Horizontal) { setMinimumHeight(sizeHint().height() + kMarkHeight); }

    void SetMarks(std::vector<int> levels, std::optional<int> stop)
    {
        levels_ = std::move(levels);
        stop_ = stop;
        update();
    }

    // Where a tick's place is (its mark, the handle's middle when it stands
    // there), and the tick whose place is nearest to x.
    int XOf(int value) const
    {
        const Track track = Along();
        // Uses the same Track as ValueAt, so ValueAt(XOf(v)) lands back on v, which
        // TimelinePlaceOf relies on for a click to reach its tick.
        return track.left + QStyle::sliderPositionFromValue(minimum(), maximum(), value, track.span, invertedAppearance());
    }
    int ValueAt(int x) const
    {
        const Track track = Along();
        return QStyle::sliderValueFromPosition(minimum(), maximum(), x - track.left, track.span, invertedAppearance());
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QSlider::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        // Level starts are short ticks along the bottom edge; the stop mark below spans the full
        // height, 2 pixels wide.
        for (int value : levels_) painter.drawLine(XOf(value), height() - kMarkHeight, XOf(value), height() - 1);
        if (stop_) {
            painter.setPen(QPen(QColor(192, 0, 0), 2));
            painter.drawLine(XOf(*stop_), 0, XOf(*stop_), height() - 1);
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Only the left button jumps; other buttons keep QSlider's own behaviour.
        if (event->button() != Qt::LeftButton) return QSlider::mousePressEvent(event);
        // Marking the slider down first makes the drag that follows count, since mouseMoveEvent
        // only follows the pointer while it is down.
        setSliderDown(true);
        GoTo(*event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Moves without the left button held are dropped, not passed to QSlider.
        if (isSliderDown() && (event->buttons() & Qt::LeftButton)) GoTo(*event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) return QSlider::mouseReleaseEvent(event);
        // The release position is applied before the slider is let go, so the tick the player lets
        // go on is the one reached.
        GoTo(*event);
        setSliderDown(false);
    }

private:
    // The stretch a handle's middle can stand on.
    struct Track {
        int left = 0;
        int span = 0;
    };
    Track Along() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        // For example, a 200-pixel groove at x 0 with a 20-pixel handle gives left 10 and span
        // 180: the handle's middle can stand from 10 to 190.
        return {groove.left() + handle.width() / 2, groove.width() - handle.width()};
    }
    void GoTo(QMouseEvent& event)
    {
        setSliderPosition(ValueAt(qRound(event.position().x())));
        event.accept();
    }

    static constexpr int kMarkHeight = 4;
    std::vector<int> levels_;
    std::optional<int> stop_;
};

QString GroupedNumber(std::uint64_t value)
{
    QString digits = QString::number(value);
    // Commas go in from the right in steps of three: "1234567" gets one at 4 and then at 1; "999"
    // gets none, since the first place is 0.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    return digits;
}

ReplayBar::ReplayBar(QWidget* parent) : QWidget(parent)
{
    timeline_ = new TimelineSlider;
    timeline_->setToolTip(tr("Timeline: drag or click to go to any tick"));
    timeline_->setFocusPolicy(Qt::NoFocus);
    timeline_->setAccessibleName(tr("Timeline"));
    timeline_->setAccessibleDescription(tr("The replay's ticks, from the first to the last; drag or click to go to any tick."));
    // Seeks are sent only for changes the player makes; Load and Show set showing_ while they move
    // the slider, so the watch's own updates never echo back as seeks.
    connect(timeline_, &QSlider::valueChanged, this, [this](int value) {
        if (!showing_) emit seekRequested(static_cast<std::uint64_t>(value));
    });

    const auto button = [this](QStyle::StandardPixmap icon, const QString& text, const QString& tip) {
        auto* b = new QToolButton;
        b->setIcon(style()->standardIcon(icon));
        b->setText(text);
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    play_ = button(QStyle::SP_MediaPlay, tr("Play"), tr("Play or pause the replay"));
    connect(play_, &QToolButton::clicked, this, &ReplayBar::playToggled);
    step_ = button(QStyle::SP_MediaSeekForward, tr("Step"), tr("One tick forward"));
    connect(step_, &QToolButton::clicked, this, &ReplayBar::stepRequested);

    speed_ = new QComboBox;
    speed_->setToolTip(tr("Speed"));
    speed_->setFocusPolicy(Qt::NoFocus);
    speed_->setAccessibleName(tr("Replay speed"));
    for (std::size_t i = 0; i < std::size(kReplaySpeedQuarters); ++i)
        speed_->addItem(QString::fromUtf8(kSpeedNames[i]), kReplaySpeedQuarters[i]);
    // Uses activated rather than a change of the current index, so SetSpeed picking an entry from
    // code sends no speedChosen.
    connect(speed_, &QComboBox::activated, this, [this](int index) { emit speedChosen(speed_->itemData(index).toInt()); });

    levels_ = new QMenu(this);
    levelButton_ = new QToolButton;
    levelButton_->setText(tr("Level"));
    levelButton_->setToolTip(tr("Go to the start of a level"));
    levelButton_->setMenu(levels_);
    levelButton_->setPopupMode(QToolButton::InstantPopup);
    levelButton_->setFocusPolicy(Qt::NoFocus);

    tick_ = new QLabel;
    stop_ = new QLabel;
    stop_->setStyleSheet(QStringLiteral("color: #c00000"));
    takeOver_ = new QToolButton;
    takeOver_->setText(tr("Take Over"));
    takeOver_->setToolTip(tr("Play on from here yourself"));
    takeOver_->setFocusPolicy(Qt::NoFocus);
    connect(takeOver_, &QToolButton::clicked, this, &ReplayBar::takeOverRequested);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    // Spacing of its own: a nested row takes its parent's 2 pixels, and the
    // Level button's arrow would touch the tick's label.
    buttons->setSpacing(8);
    for (QWidget* w : std::initializer_list<QWidget*>{play_, step_, speed_, levelButton_, tick_}) buttons->addWidget(w);
    buttons->addStretch(1);
    buttons->addWidget(stop_);
    buttons->addWidget(takeOver_);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setSpacing(2);
    rows->addWidget(timeline_);
    rows->addLayout(buttons);
    // Starts on 4 quarters, the normal pace; a later Load does not change it, so the owner calls
    // SetSpeed.
    SetSpeed(kNormalSpeedQuarters);
}

void ReplayBar::Load(std::uint64_t total, const std::vector<LevelMark>& levels, std::optional<std::uint64_t> stopsAt)
{
    total_ = total;
    marks_ = levels;
    // setRange can clamp the current value and emit valueChanged; the flag keeps that from
    // becoming a seek.
    showing_ = true;
    timeline_->setRange(0, static_cast<int>(total));
    // A page is a twentieth of the replay, at least one tick: 1000 ticks page by 50, and 10 ticks
    // by 1.
    timeline_->setPageStep(std::max(1, static_cast<int>(total / 20)));
    showing_ = false;
    levels_->clear();
    for (const LevelMark& mark : marks_) {
        QAction* go = levels_->addAction(tr("Level %1 \u2013 tick %2").arg(LevelLetter(mark.level)).arg(GroupedNumber(mark.tick)));
        // Each entry captures its own tick and seeks there directly, without moving the slider
        // first.
        connect(go, &QAction::triggered, this, [this, tick = mark.tick] { emit seekRequested(tick); });
    }
    std::vector<int> starts;
    for (const LevelMark& mark : marks_) starts.push_back(static_cast<int>(mark.tick));
    timeline_->SetMarks(std::move(starts), stopsAt ? std::optional(static_cast<int>(*stopsAt)) : std::nullopt);
    stop_->setText(stopsAt ? tr("Plays differently from tick %1").arg(GroupedNumber(*stopsAt)) : QString());
    stop_->setVisible(stopsAt.has_value());
}

void ReplayBar::Show(std::uint64_t tick, bool playing, bool canTakeOver)
{
    showing_ = true;
    timeline_->setValue(static_cast<int>(tick));
    showing_ = false;
    play_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    play_->setText(playing ? tr("Pause") : tr("Play"));
    // Stepping is offered only while paused and before the last tick.
    step_->setEnabled(!playing && tick < total_);
    takeOver_->setEnabled(canTakeOver);
    // Takes the level of the last mark at or before the tick, going by the marks' order. With
    // marks at 0 (level 1) and 500 (level 2), tick 700 shows 'B'. With no marks it shows 'A'.
    int level = marks_.empty() ? 1 : marks_.front().level;
    for (const LevelMark& mark : marks_)
        if (mark.tick <= tick) level = mark.level;
    tick_->setText(tr("Level %1  Tick %2 of %3").arg(LevelLetter(level)).arg(GroupedNumber(tick), GroupedNumber(total_)));
}

void ReplayBar::SetSpeed(int quarters)
{
    const int index = speed_->findData(quarters);
    if (index >= 0) speed_->setCurrentIndex(index);
}

QSlider& ReplayBar::timeline() const
{
    return *timeline_;
}

QPoint ReplayBar::TimelinePlaceOf(std::uint64_t tick) const
{
    // Global coordinates at the timeline's vertical middle, so a synthesized click there reaches
    // the tick through ValueAt.
    return timeline_->mapToGlobal(QPoint(timeline_->XOf(static_cast<int>(tick)), timeline_->height() / 2));
}

QString ReplayBar::TickText() const
{
    return tick_->text();
}

}  // namespace ozzle
