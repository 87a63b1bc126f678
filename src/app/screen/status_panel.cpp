#include "app/screen/status_panel.h"

#include "game/game.h"
#include "view/view_layout.h"
#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

namespace ozzle {
namespace {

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

}  // namespace

StatusPanel::StatusPanel(QWidget& window, const QImage& key)
    : scoreLabel_(GameLabel(window, layout::kScoreLabel, QStringLiteral("00000"))),
      applesLabel_(GameLabel(window, layout::kApplesLabel, QCoreApplication::translate("ozzle::StatusPanel", "Lots!"))),
      livesLabel_(GameLabel(window, layout::kLivesLabel, QStringLiteral("3"))),
      keyPicture_(new QLabel(&window)),
      practiceLabel_(GameLabel(window, layout::kPracticeLabel, QCoreApplication::translate("ozzle::StatusPanel", "Practice"),
                               layout::kPracticeFontEmHeight))
{
    keyPicture_->setGeometry(layout::kKeyPicture);
    SetKeyPicture(key);
    keyPicture_->hide();
}

void StatusPanel::ShowScore(std::int32_t score) { scoreLabel_->setText(QString::number(score)); }

void StatusPanel::ShowLives(std::int32_t lives) { livesLabel_->setText(QString::number(lives)); }

void StatusPanel::ShowApples(std::int32_t applesLeft)
{
    // "Lots!" is marked where the game makes it; a number passes unchanged.
    applesLabel_->setText(QCoreApplication::translate("ozzle::StatusPanel", ApplesText(applesLeft).c_str()));
}

void StatusPanel::ShowKey(bool shown) { keyPicture_->setVisible(shown); }

void StatusPanel::SetKeyPicture(const QImage& key) { keyPicture_->setPixmap(QPixmap::fromImage(key)); }

void StatusPanel::ShowLabels(bool shown)
{
    scoreLabel_->setVisible(shown);
    applesLabel_->setVisible(shown);
    livesLabel_->setVisible(shown);
}

void StatusPanel::ShowPractice(bool shown) { practiceLabel_->setVisible(shown); }

void StatusPanel::HideAll()
{
    ShowLabels(false);
    ShowPractice(false);
    keyPicture_->hide();
}

}  // namespace ozzle
