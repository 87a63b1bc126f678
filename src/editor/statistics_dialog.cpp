/*
 * Shows the statistics lines in a read-only, wrapped text view above one Close button; Fill
 * replaces the text and focuses it, and Text returns it.
 */
#include "statistics_dialog.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace ozzle {

StatisticsDialog::StatisticsDialog() : text_(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Level Statistics"));
    auto* column = new QVBoxLayout(this);
    text_->setReadOnly(true);
    text_->setAccessibleName(tr("Level Statistics"));
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    column->addWidget(text_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &StatisticsDialog::reject);
    resize(520, 300);
}

void StatisticsDialog::Fill(const QStringList& lines)
{
    // Lines are joined with a blank line between them, so three lines give five lines of text.
    text_->setPlainText(lines.join(QStringLiteral("\n\n")));
    text_->setFocus();
}

QString StatisticsDialog::Text() const
{
    return text_->toPlainText();
}

void StatisticsDialog::reject()
{
    // The base reject is not called, so rejected and finished are not emitted; closed is the
    // signal to watch.
    hide();
    setResult(Rejected);
    emit closed();
}

}  // namespace ozzle
