/*
 * Keeps five labels on the window in step with the game. Each Show call stores its value, sets the
 * label's text and accessible name, then calls DescribeState, which rebuilds the window's one-line
 * description from the stored score, lives, key and time and the apples label's text. Accessible
 * names and the description are set only when their text differs, so a repeated value sends
 * nothing new. The description is written only while the score label is visible, which ShowLabels
 * controls.
 */
#include "app/screen/status_panel.h"

#include "game/game.h"
#include "view/view_layout.h"
#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace ozzle {
namespace {

// Every game label gets the same look, white on an opaque black fill and centred at the top; it
// starts hidden, so nothing shows until ShowLabels or ShowPractice.
QLabel* GameLabel(QWidget& window, const QRect& place, const QString& text, int emHeight = layout::kLabelFontEmHeight)
{
    auto* label = new QLabel(text, &window);
    label->setGeometry(place);
    label->setFont(SansFont(emHeight, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    label->hide();
    return label;
}

QString ScoreName(const QString& score) { return QCoreApplication::translate("ozzle::StatusPanel", "Score: %1").arg(score); }
QString ApplesName(const QString& apples)
{
    return QCoreApplication::translate("ozzle::StatusPanel", "Apples left: %1").arg(apples);
}
QString LivesName(const QString& lives) { return QCoreApplication::translate("ozzle::StatusPanel", "Lives: %1").arg(lives); }

// Qt tells assistive technology of every new name; an unchanged one is not set again.
void SetAccessibleName(QWidget& widget, const QString& name)
{
    if (widget.accessibleName() != name) widget.setAccessibleName(name);
}

}  // namespace

StatusPanel::StatusPanel(QWidget& window, const QImage& key)
    : window_(window),
      scoreLabel_(GameLabel(window, layout::kScoreLabel, QStringLiteral("00000"))),
      applesLabel_(GameLabel(window, layout::kApplesLabel, QCoreApplication::translate("ozzle::StatusPanel", "Lots!"))),
      livesLabel_(GameLabel(window, layout::kLivesLabel, QStringLiteral("3"))),
      keyPicture_(new QLabel(&window)),
      practiceLabel_(GameLabel(window, layout::kPracticeLabel, QCoreApplication::translate("ozzle::StatusPanel", "Practice"),
                               layout::kPracticeFontEmHeight))
{
    keyPicture_->setGeometry(layout::kKeyPicture);
    SetKeyPicture(key);
    keyPicture_->hide();
    keyPicture_->setAccessibleName(QCoreApplication::translate("ozzle::StatusPanel", "Key held"));
    // The names are built from the initial texts, so a screen reader has something to say before
    // the first Show call.
    scoreLabel_->setAccessibleName(ScoreName(scoreLabel_->text()));
    applesLabel_->setAccessibleName(ApplesName(applesLabel_->text()));
    livesLabel_->setAccessibleName(LivesName(livesLabel_->text()));
}

void StatusPanel::ShowScore(std::int32_t score)
{
    score_ = score;
    scoreLabel_->setText(QString::number(score));
    SetAccessibleName(*scoreLabel_, ScoreName(QString::number(score)));
    DescribeState();
}

void StatusPanel::ShowLives(std::int32_t lives)
{
    lives_ = lives;
    livesLabel_->setText(QString::number(lives));
    SetAccessibleName(*livesLabel_, LivesName(QString::number(lives)));
    DescribeState();
}

void StatusPanel::ShowApples(std::int32_t applesLeft)
{
    // "Lots!" is marked where the game makes it; a number passes unchanged.
    applesLabel_->setText(QCoreApplication::translate("ozzle::StatusPanel", ApplesText(applesLeft).c_str()));
    // The name reads back the label's text, so it says whatever ShowApples just put there, a
    // number or the translated word.
    SetAccessibleName(*applesLabel_, ApplesName(applesLabel_->text()));
    DescribeState();
}

void StatusPanel::ShowKey(bool shown)
{
    keyHeld_ = shown;
    keyPicture_->setVisible(shown);
    DescribeState();
}

void StatusPanel::ShowTimeLeft(int percent)
{
    // Time has no label of its own: the percent only reaches the canvas's description.
    timeLeft_ = percent;
    DescribeState();
}

void StatusPanel::DescribeState()
{
    if (!scoreLabel_->isVisibleTo(&window_)) return;  // the title and the editor describe the canvas themselves
    const QString key = keyHeld_ ? QCoreApplication::translate("ozzle::StatusPanel", "key held")
                                 : QCoreApplication::translate("ozzle::StatusPanel", "no key");
    // With score 1234, apples 5, lives 3, no key and 40 percent, this reads "Score 1234, apples
    // left 5, lives 3, no key, time left 40%".
    const QString state = QCoreApplication::translate("ozzle::StatusPanel", "Score %1, apples left %2, lives %3, %4, time left %5%")
                              .arg(QString::number(score_), applesLabel_->text(), QString::number(lives_), key,
                                   QString::number(timeLeft_));
    if (window_.accessibleDescription() != state) window_.setAccessibleDescription(state);
}

void StatusPanel::SetKeyPicture(const QImage& key) { keyPicture_->setPixmap(QPixmap::fromImage(key)); }

void StatusPanel::ShowLabels(bool shown)
{
    scoreLabel_->setVisible(shown);
    applesLabel_->setVisible(shown);
    livesLabel_->setVisible(shown);
    // Showing the labels lets DescribeState write at once, so the description is current from the
    // moment a game's labels appear.
    DescribeState();
}

void StatusPanel::ShowPractice(bool shown) { practiceLabel_->setVisible(shown); }

void StatusPanel::HideAll()
{
    ShowLabels(false);
    ShowPractice(false);
    // HideAll also hides the key picture, which ShowLabels never touches, so nothing of the panel
    // stays up.
    keyPicture_->hide();
}

}  // namespace ozzle
