/*
 * Builds the level chooser from a file list, the cards, a password field with a details label, and
 * a row of buttons. Load copies in the set, the progress and each level's solution verdict.
 * ShowCards then rebuilds every card, and ShowSelected sets the buttons for the selected level. A
 * level is open when it is level A, when it has been reached, or when its password was typed into
 * the cards or the field; PasswordTyped records that in opened_. Each way out runs through Leave
 * or reject, and both finish the dialog before they signal.
 */
#include "app/chooser/level_chooser.h"

#include "app/chooser/garden_picture_cache.h"
#include "solutions/solution_check.h"
#include "widgets/fonts.h"
#include "widgets/level_password.h"
#include "widgets/upper_case_field.h"
#include "widgets/windows1252_text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace ozzle {
namespace {

constexpr QSize kClientSize(946, 480);
constexpr int kCardsLeft = 206;
constexpr int kFileIconWidth = 64;

// The chooser's texts made outside its class.
QString Tr(const char* text) { return QCoreApplication::translate("ozzle::LevelChooser", text); }

// An empty text means the solution can be watched; ShowSelected tests exactly that. Each other
// verdict gives the reason used for the tooltip and the details line.
QString NoSolutionText(SolutionVerdict verdict)
{
    switch (verdict) {
    case SolutionVerdict::Verified: return {};
    case SolutionVerdict::Missing: return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "No solution of this level is recorded."));
    case SolutionVerdict::Stale: return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "The level has changed since its solution was recorded."));
    case SolutionVerdict::Fails: return Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "Its recorded solution no longer finishes the level."));
    }
    return {};
}

QString Seconds(const Finish& finish)
{
    // Milliseconds become seconds with three decimals: 48015 gives "48.015 s".
    return QString::number(static_cast<double>(finish.Milliseconds()) / 1000.0, 'f', 3) + QStringLiteral(" s");
}

QPushButton* Button(const QString& caption, const QRect& place, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    return button;
}

}  // namespace

// The mark takes the first that holds of finished, reached, open and locked, so a finished level
// reads "Finished" although it is reached too. The list always has five entries; the last one is
// empty when there is no fastest finish.
QStringList CardLines(int level, const LevelRecord& record, const LevelProgress& progress, bool open)
{
    const QString mark = progress.finished  ? Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "Finished"))
                         : progress.reached ? Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "Reached"))
                         : open             ? Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "Open"))
                                            : Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "Locked"));
    const QString password = QStringFromWindows1252(record.Password);
    QStringList lines{QStringLiteral("%1   %2").arg(QChar(LevelLetter(level)), mark)};
    // A locked card never shows its password, and an open card with an empty password says so.
    lines << (!open                ? Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "Type its password"))
              : password.isEmpty() ? Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "No password"))
                                   : Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "Password %1")).arg(password));
    lines << Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "Best %1"))
                 .arg(progress.bestScore ? QString::number(*progress.bestScore) : QStringLiteral("-"));
    lines << Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "Fastest %1"))
                 .arg(progress.fastest ? Seconds(*progress.fastest) : QStringLiteral("-"));
    lines << (progress.fastest ? Tr(QT_TRANSLATE_NOOP("ozzle::LevelChooser", "%1 ticks at %2 ms"))
                                     .arg(progress.fastest->ticks)
                                     .arg(progress.fastest->tickInterval)
                               : QString());
    return lines;
}

LevelChooser::LevelChooser(QWidget* parent) : FixedDialog(tr("Choose Level"), kClientSize, parent)
{
    files_ = new QListWidget(this);
    // The list stands 8 pixels from the left and right of its column, 190 wide. It ends level with
    // the bottom of the last card.
    files_->setGeometry(8, 8, kCardsLeft - 16, ChooserCards::CardRect(kLevelCount).bottom() + 1);
    // The icon height keeps the map's proportions: 64 times kMapRows over kMapColumns.
    files_->setIconSize({kFileIconWidth, kFileIconWidth * kMapRows / kMapColumns});
    files_->setFont(SansFont(12));
    files_->setAccessibleName(tr("Level files"));
    connect(files_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // UserRole holds the path and UserRole + 1 marks the file already shown. Activating that
        // one does nothing; any other leaves with its path.
        if (!item->data(Qt::UserRole + 1).toBool()) Leave(&LevelChooser::levelFileChosen, item->data(Qt::UserRole).toString());
    });

    cards_ = new ChooserCards(this);
    cards_->move(kCardsLeft, 8);
    connect(cards_, &ChooserCards::selectedChanged, this, &LevelChooser::ShowSelected);
    connect(cards_, &ChooserCards::chosen, this, [this](int level) {
        // Choosing a locked card is ignored.
        if (Open(level)) Leave(&LevelChooser::startRequested, level);
    });
    connect(cards_, &ChooserCards::typed, this, [this](const QString& text) {
        // A password that has opened its level is done with: typing begins the next one.
        const QString before = LevelForPassword(levels_, password_->text()) != 0 ? QString() : password_->text();
        password_->setText(before + UpperCaseLetters(text));
    });
    // std::min makes Backspace on an empty field chop nothing.
    connect(cards_, &ChooserCards::erased, this, [this] { password_->setText(password_->text().chopped(std::min<qsizetype>(1, password_->text().size()))); });

    // One pixel past the last card's bottom, then two 8-pixel gaps.
    const int below = ChooserCards::CardRect(kLevelCount).bottom() + 1 + 8 + 8;
    // The field follows its caption, whose length is the language's.
    const QLabel* caption = AddLabel(tr("Password:"), {kCardsLeft, below + 4}, SansFont(13));
    // The field starts at least 72 pixels into the cards' column, or further for a longer caption:
    // a caption 80 wide puts it at 206 + 86 = 292.
    const int fieldLeft = std::max(kCardsLeft + 72, kCardsLeft + caption->sizeHint().width() + 6);
    password_ = new UpperCaseField(static_cast<int>(kMaxTextLength), this);
    password_->setGeometry(fieldLeft, below, 130, 24);
    password_->setAccessibleName(tr("Password"));
    connect(password_, &QLineEdit::textChanged, this, &LevelChooser::PasswordTyped);
    // The label starts 142 pixels after the field's left. Its width, 946 - fieldLeft - 150, ends
    // it 8 pixels short of the right edge.
    details_ = AddLabel(QString(), {fieldLeft + 142, below + 4}, SansFont(13));
    details_->setFixedWidth(kClientSize.width() - fieldLeft - 150);

    const int row = below + 34;
    start_ = Button(tr("&Start"), {kCardsLeft, row, 90, 28}, this);
    start_->setDefault(true);
    practice_ = Button(tr("&Practice"), {kCardsLeft + 96, row, 90, 28}, this);
    watchSolution_ = Button(tr("Watch S&olution"), {kCardsLeft + 192, row, 120, 28}, this);
    watchBestScore_ = Button(tr("Watch &Best Score"), {kCardsLeft + 318, row, 130, 28}, this);
    watchFastest_ = Button(tr("Watch &Fastest"), {kCardsLeft + 454, row, 120, 28}, this);
    QPushButton* close = Button(tr("Close"), {kClientSize.width() - 98, row, 90, 28}, this);
    connect(start_, &QPushButton::clicked, this, [this] { Leave(&LevelChooser::startRequested, Selected()); });
    connect(practice_, &QPushButton::clicked, this, [this] { Leave(&LevelChooser::practiceRequested, Selected()); });
    connect(watchSolution_, &QPushButton::clicked, this,
            [this] { Leave(&LevelChooser::watchSolutionRequested, Selected()); });
    connect(watchBestScore_, &QPushButton::clicked, this, [this] {
        // The recording is passed by file name; this button is only enabled when that name is not
        // empty.
        Leave(&LevelChooser::watchRecordingRequested, progress_.Level(Selected()).bestScoreReplay);
    });
    connect(watchFastest_, &QPushButton::clicked, this, [this] {
        Leave(&LevelChooser::watchRecordingRequested, progress_.Level(Selected()).fastestReplay);
    });
    // Close follows the same way out as Escape.
    connect(close, &QPushButton::clicked, this, &LevelChooser::reject);

    setTabOrder(cards_, password_);
    setTabOrder(password_, start_);
    cards_->setFocus();
}

void LevelChooser::Load(const LevelSet& levels, const SetProgress& progress, const LevelSolutions& solutions)
{
    levels_ = levels;
    progress_ = progress;
    opened_ = {};
    for (int n = 1; n <= kLevelCount; ++n)
        noSolution_[static_cast<std::size_t>(n - 1)] = NoSolutionText(CheckSolution(levels, n, solutions.Level(n)).verdict);
    {
        // Blocked so that clearing the field does not reach PasswordTyped.
        const QSignalBlocker quiet(password_);
        password_->clear();
    }
    int first = 1;
    // Counting down leaves the lowest level that is reached but not finished: with levels 3 and 5
    // so, first is 3. With none it stays level A.
    for (int n = kLevelCount; n >= 1; --n)
        if (progress.Level(n).reached && !progress.Level(n).finished) first = n;
    ShowCards();
    // The cards' signals stay blocked to the end of Load, so ShowSelected runs once, called here.
    const QSignalBlocker quiet(cards_);
    cards_->Select(first);
    ShowSelected();
    cards_->setFocus();
}

void LevelChooser::SetLevelFiles(const QList<LevelFileEntry>& files, const QString& current)
{
    files_->clear();
    for (const LevelFileEntry& file : files) {
        // If the picture is null, the icon built from it is empty.
        const QImage picture = GardenPictureCache::Shared().Picture(file.levelA, kFileIconWidth);
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(picture)), file.name, files_);
        item->setData(Qt::UserRole, file.path);
        item->setToolTip(file.path);
        // The current file is matched by exact path.
        const bool shown = file.path == current;
        item->setData(Qt::UserRole + 1, shown);
        if (shown) {
            item->setFont(SansFont(12, true));
            files_->setCurrentItem(item);
        }
    }
}

// opened_ holds only the passwords typed since the last Load. Levels count from 1.
bool LevelChooser::Open(int level) const
{
    // Level A is where New starts: it needs no password.
    return level == 1 || progress_.Level(level).reached || opened_[static_cast<std::size_t>(level - 1)];
}

void LevelChooser::ShowCards()
{
    // All ten cards are rebuilt on each call, because opening one level changes both its lines and
    // its dimming.
    std::array<ChooserCards::Card, kLevelCount> cards;
    for (int n = 1; n <= kLevelCount; ++n) {
        ChooserCards::Card& card = cards[static_cast<std::size_t>(n - 1)];
        card.picture = GardenPictureCache::Shared().Picture(levels_.Level(n).Map, ChooserCards::kPictureWidth);
        card.lines = CardLines(n, levels_.Level(n), progress_.Level(n), Open(n));
        card.locked = !Open(n);
    }
    cards_->SetCards(cards);
}

// Start and Practice follow Open. Watch Solution also needs a verified solution, and each Watch
// recording button needs a replay name. The details line gives the first reason that applies:
// locked, then no solution, else nothing.
void LevelChooser::ShowSelected()
{
    const int level = Selected();
    const bool open = Open(level);
    const LevelProgress& progress = progress_.Level(level);
    start_->setEnabled(open);
    practice_->setEnabled(open);
    watchSolution_->setEnabled(open && NoSolution(level).isEmpty());
    watchSolution_->setToolTip(NoSolution(level));
    watchBestScore_->setEnabled(open && !progress.bestScoreReplay.isEmpty());
    watchFastest_->setEnabled(open && !progress.fastestReplay.isEmpty());
    const QString letter(QChar(LevelLetter(level)));
    if (!open)
        details_->setText(tr("Level %1 is locked: type its password to open it.").arg(letter));
    else if (!NoSolution(level).isEmpty())
        details_->setText(tr("Watch Solution: %1").arg(NoSolution(level)));
    else
        details_->clear();
}

void LevelChooser::PasswordTyped(const QString& text)
{
    // Zero means the text opens no level, so partial typing changes nothing.
    const int level = LevelForPassword(levels_, text);
    if (level == 0) return;
    opened_[static_cast<std::size_t>(level - 1)] = true;
    ShowCards();
    // The cards are rebuilt first so the newly opened card shows undimmed; ShowSelected is called
    // directly so the buttons follow even if the selection did not change.
    cards_->Select(level);
    ShowSelected();
}

void LevelChooser::FollowPad(const HeldKeys& held)
{
    // padHeld_ is updated even while the dialog is hidden, so a button already held when it
    // appears acts only after it is released and pressed again.
    const HeldKeys before = padHeld_;
    padHeld_ = held;
    if (!isVisible()) return;
    if (held.left && !before.left) cards_->Move(-1, 0);
    if (held.right && !before.right) cards_->Move(1, 0);
    if (held.up && !before.up) cards_->Move(0, -1);
    if (held.down && !before.down) cards_->Move(0, 1);
    // A newly held space starts the selected level only when it is open.
    if (held.space && !before.space && Open(Selected())) Leave(&LevelChooser::startRequested, Selected());
}

void LevelChooser::reject()
{
    // The dialog finishes as rejected before closed is emitted.
    Finish(Rejected);
    emit closed();
}

// The dialog finishes as accepted, then the given member signal is emitted through its pointer
// with copies of the arguments.
template <typename Signal, typename... Args>
void LevelChooser::Leave(Signal signal, Args... args)
{
    Finish(Accepted);
    emit(this->*signal)(args...);
}

}  // namespace ozzle
