/*
 * Offers five cell sizes, each item carrying its size in pixels as its data. OK hides the dialog
 * and emits that size; Cancel hides it and emits closedByCancel.
 */
#include "export_picture_dialog.h"

#include "view/garden_picture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace ozzle {

ExportPictureDialog::ExportPictureDialog() : scales_(new QComboBox(this))
{
    setWindowTitle(tr("Export Picture"));
    auto* form = new QFormLayout(this);
    // The game's cell halved and quartered for a small picture, doubled for print.
    for (const int cell : {12, 16, 24, kGameCellPixels, 2 * kGameCellPixels}) {
        // Each label shows the whole picture's size. A 16-pixel cell on the 32 × 25 map gives 512
        // × 400.
        const QString size = QStringLiteral("%1 \u00d7 %2").arg(kMapColumns * cell).arg(kMapRows * cell);
        scales_->addItem(cell == kGameCellPixels ? tr("%1 pixels a cell, as the game (%2)").arg(cell).arg(size)
                                                 : tr("%1 pixels a cell (%2)").arg(cell).arg(size),
                         cell);
    }
    // The game's own cell size is chosen at first.
    scales_->setCurrentIndex(scales_->findData(kGameCellPixels));
    form->addRow(tr("&Scale:"), scales_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ExportPictureDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ExportPictureDialog::reject);
}

void ExportPictureDialog::accept()
{
    // The dialog hides itself and sets its result instead of calling the base accept, then passes
    // the size on.
    hide();
    setResult(Accepted);
    emit closedByOk(scales_->currentData().toInt());
}

void ExportPictureDialog::reject()
{
    hide();
    setResult(Rejected);
    emit closedByCancel();
}

}  // namespace ozzle
