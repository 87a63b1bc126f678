#include "app/dialogs/level_open_dialog.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTreeView>

namespace ozzle {
namespace {

const QString kUpperExtension = QStringLiteral(".PBL");
const QString kLowerExtension = QStringLiteral(".pbl");

// Room for a recording's name, a size and a date side by side.
constexpr QSize kLeastSize(900, 500);
// QFileSystemModel's columns: name, size, type, date modified.
constexpr int kTypeColumn = 2;

}  // namespace

void UseOwnFileDialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView& header = *details->header();
        header.setStretchLastSection(false);
        header.setSectionResizeMode(QHeaderView::ResizeToContents);
        // The filter already says what kind of file each one is: the room
        // goes to the long names of the recordings and the dates.
        header.setSectionHidden(kTypeColumn, true);
    }
    QSize size = dialog.size().expandedTo(kLeastSize);
    if (const QScreen* screen = dialog.screen()) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(size);
}

QString LevelFileToOpen(const QString& chosen)
{
    if (QFileInfo::exists(chosen) || !chosen.endsWith(kUpperExtension, Qt::CaseSensitive)) return chosen;
    const QString lower = chosen.chopped(kUpperExtension.size()) + kLowerExtension;
    return QFileInfo(lower).isFile() ? lower : chosen;
}

LevelOpenDialog::LevelOpenDialog(QWidget* parent)
    : QFileDialog(parent, QString(), QString(), kLevelFileFilter)
{
    UseOwnFileDialog(*this);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setDefaultSuffix(QStringLiteral("PBL"));
    setOption(QFileDialog::ReadOnly, false);
}

// The dialog has added the default extension by now; before it checks that
// the file exists, a missing "NAME.PBL" becomes an existing "NAME.pbl". The
// name goes into the name field itself: selectFile leaves that field alone
// while the player is typing in it, and the dialog reads it once more.
void LevelOpenDialog::accept()
{
    const QStringList files = selectedFiles();
    if (files.size() == 1) {
        const QString file = LevelFileToOpen(files.first());
        if (file != files.first()) {
            if (auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                field->setText(file);
            else
                selectFile(file);
        }
    }
    QFileDialog::accept();
}

}  // namespace ozzle
