/*
 * Edits a level's hint in a field that wraps lines the way the pause box does. Every change
 * recounts the lines with HintLines and shows either how many fit or a red warning. OK hides the
 * dialog and emits the hint trimmed of blanks at its ends.
 */
#include "hint_dialog.h"

#include "solutions/level_hint.h"
#include "widgets/fonts.h"
#include "world/level_set.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ozzle {

HintDialog::HintDialog() : what_(new QLabel(this)), text_(new QTextEdit(this)), fit_(new QLabel(this))
{
    setWindowTitle(tr("Hint"));
    auto* column = new QVBoxLayout(this);
    what_->setWordWrap(true);
    // The label's &H mnemonic moves focus to the text field.
    what_->setBuddy(text_);
    column->addWidget(what_);
    // The pause shows the hint in the game's monospaced face, its lines broken
    // between words at 32 characters: the field breaks them the same way.
    QFont face(QString::fromLatin1(kMonospacedFace));
    face.setPixelSize(14);
    text_->setFont(face);
    text_->setAcceptRichText(false);
    // Lines wrap at kHintColumns characters and only between words, so the field breaks them as
    // the pause does.
    text_->setLineWrapMode(QTextEdit::FixedColumnWidth);
    text_->setLineWrapColumnOrWidth(kHintColumns);
    text_->setWordWrapMode(QTextOption::WordWrap);
    // Tab moves focus out of the field instead of typing a tab character.
    text_->setTabChangesFocus(true);
    column->addWidget(text_);
    column->addWidget(fit_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &HintDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &HintDialog::reject);
    // setPlainText also emits textChanged, so filling the field updates the count too.
    connect(text_, &QTextEdit::textChanged, this, [this] { ShowFit(); });
    resize(440, 300);
}

void HintDialog::Fill(int n, const QString& hint)
{
    what_->setText(tr("&Hint for level %1, shown to a player who asks for it in the pause "
                                  "(Game, Hint). Leave it empty for none.")
                       .arg(QChar::fromLatin1(LevelLetter(n))));
    text_->setPlainText(hint);
    // The cursor goes to the end, so typing continues the existing hint.
    text_->moveCursor(QTextCursor::End);
    ShowFit();
    text_->setFocus();
}

QString HintDialog::FitText() const
{
    return fit_->text();
}

void HintDialog::ShowFit()
{
    // The text is trimmed the same way accept trims it, so the count matches the hint that will be
    // stored.
    const std::string hint = text_->toPlainText().trimmed().toStdString();
    const int lines = static_cast<int>(HintLines(hint).size());
    if (lines <= kHintLines) {
        fit_->setText(tr("%1 of %2 lines of %3 characters").arg(lines).arg(kHintLines).arg(kHintColumns));
        fit_->setStyleSheet(QString());
    } else {
        fit_->setText(tr("Too long: %1 lines, the pause shows %2 of %3 characters")
                          .arg(lines)
                          .arg(kHintLines)
                          .arg(kHintColumns));
        // Red bold text marks a hint longer than the pause box can show.
        fit_->setStyleSheet(QStringLiteral("color: #b22222; font-weight: bold"));
    }
}

void HintDialog::accept()
{
    hide();
    setResult(Accepted);
    emit closedByOk(text_->toPlainText().trimmed());
}

void HintDialog::reject()
{
    hide();
    setResult(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
