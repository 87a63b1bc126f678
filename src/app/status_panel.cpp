/*
 * Creates the score, apples and lives labels and the key picture as hidden children of the window
 * at fixed layout places. It then updates, shows or hides them on request, and nothing appears
 * until ShowLabels or ShowKey is called.
 */
#include "app/status_panel.h"

#include "widgets/fonts.h"
#include "game/game.h"
#include "view/view_layout.h"

#include <QLabel>
#include <QPixmap>

namespace ozzle {
namespace {

QLabel* GameLabel(QWidget& window, const QRect& place, const QString& text)
{
    // The label is parented to the window, which deletes it; the panel keeps only the pointer.
    auto* label = new QLabel(text, &window);
    label->setGeometry(place);
    label->setFont(SansFont(layout::kLabelFontEmHeight, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Without autoFillBackground the palette's black Window colour would not be painted behind the
    // white text.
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
    : lScore_(GameLabel(window, layout::kScoreLabel, QStringLiteral("00000"))),
      lApples_(GameLabel(window, layout::kApplesLabel, QStringLiteral("Lots!"))),
      lLives_(GameLabel(window, layout::kLivesLabel, QStringLiteral("3"))),
      iKey_(new QLabel(&window))
{
    iKey_->setGeometry(layout::kKeyPicture);
    iKey_->setPixmap(QPixmap::fromImage(key));
    iKey_->hide();
}

void StatusPanel::ShowScore(std::int32_t score) { lScore_->setText(QString::number(score)); }

void StatusPanel::ShowLives(std::int32_t lives) { lLives_->setText(QString::number(lives)); }

void StatusPanel::ShowApples(std::int32_t applesLeft)
{
    // The apples label shows ApplesText's wording rather than a bare number; "Lots!" stays until
    // the first call.
    lApples_->setText(QString::fromStdString(ApplesText(applesLeft)));
}

void StatusPanel::ShowKey(bool shown) { iKey_->setVisible(shown); }

void StatusPanel::ShowLabels(bool shown)
{
    lScore_->setVisible(shown);
    lApples_->setVisible(shown);
    lLives_->setVisible(shown);
}

void StatusPanel::HideAll()
{
    ShowLabels(false);
    iKey_->hide();
}

}  // namespace ozzle
