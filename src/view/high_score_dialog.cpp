#include "view/high_score_dialog.h"

#include "view/view_fonts.h"
#include "view/view_layout.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace ozzle {

namespace {

using namespace layout;

QFont DialogFont(bool bold)
{
    QFont font{QLatin1String(kSansFace)};
    font.setPixelSize(kHighDialogFontEmHeight);
    font.setBold(bold);
    return font;
}

struct LabelRow {
    const char* text;
    QRect place;
    bool bold;
};
constexpr LabelRow kLabels[] = {
    {"CONGRATULATIONS!", kHighLabel1, true},
    {"You have a new high score.", kHighLabel2, false},
    {"Please enter your name:", kHighLabel3, false},
};

}  // namespace

TdHigh::TdHigh(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("dHigh"));
    setWindowTitle(QStringLiteral("High Score"));
    setFixedSize(kHighDialogSize);
    setModal(false);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(kHighBevel);

    int number = 1;
    for (const LabelRow& row : kLabels) {
        auto* label = new QLabel(QLatin1String(row.text), this);
        label->setObjectName(QStringLiteral("Label%1").arg(number++));
        label->setGeometry(row.place);
        label->setFont(DialogFont(row.bold));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setStyleSheet(QStringLiteral("color: black;"));
    }

    // Emptied once, here: the next game's dialog offers the name typed last.
    passW_ = new QLineEdit(this);
    passW_->setObjectName(QStringLiteral("PassW"));
    passW_->setGeometry(kHighNameField);
    passW_->setMaxLength(kHighNameMaxLength);

    okBtn_ = new QPushButton(QStringLiteral("OK"), this);
    okBtn_->setObjectName(QStringLiteral("OKBtn"));
    okBtn_->setGeometry(kHighOkButton);
    okBtn_->setDefault(true);
    connect(okBtn_, &QPushButton::clicked, this, &TdHigh::OKBtnClick);

    setFocusProxy(passW_);
}

void TdHigh::OKBtnClick()
{
    if (passW_->text().isEmpty()) passW_->setText(QStringLiteral("Shy One"));
    const QString name = passW_->text();
    hide();
    emit nameConfirmed(name);
}

void TdHigh::accept() { OKBtnClick(); }

// Escape and the window manager's close both end here or in closeEvent: the
// dialog has no Cancel, so they enter the name like OK.
void TdHigh::reject() { OKBtnClick(); }

void TdHigh::closeEvent(QCloseEvent* event)
{
    event->ignore();  // hidden by OKBtnClick, never destroyed
    if (isVisible()) OKBtnClick();
}

// The opener disables the main window while the dialog shows, and Qt passes
// that on to every child widget, windows included. The dialog is a window of
// its own and must stay usable, so it takes back what its parent passed on
// (unless it was disabled itself).
void TdHigh::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled() && !testAttribute(Qt::WA_ForceDisabled))
        setEnabled(true);
}

void TdHigh::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    passW_->setFocus();
}

}  // namespace ozzle
