#include "app/level_open_dialog.h"

#include <QFileInfo>

namespace ozzle {
namespace {

const QString kUpperExtension = QStringLiteral(".PBL");
const QString kLowerExtension = QStringLiteral(".pbl");

}  // namespace

QString LevelFileToOpen(const QString& chosen)
{
    if (QFileInfo::exists(chosen) || !chosen.endsWith(kUpperExtension, Qt::CaseSensitive)) return chosen;
    const QString lower = chosen.chopped(kUpperExtension.size()) + kLowerExtension;
    return QFileInfo(lower).isFile() ? lower : chosen;
}

LevelOpenDialog::LevelOpenDialog(QWidget* parent)
    : QFileDialog(parent, QString(), QString(), kLevelFileFilter)
{
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setDefaultSuffix(QStringLiteral("PBL"));
    setOption(QFileDialog::ReadOnly, false);
}

// The dialog has added the default extension by now; before it checks that
// the file exists, a missing "NAME.PBL" becomes an existing "NAME.pbl".
void LevelOpenDialog::accept()
{
    const QStringList files = selectedFiles();
    if (files.size() == 1) {
        const QString file = LevelFileToOpen(files.first());
        if (file != files.first()) selectFile(file);
    }
    QFileDialog::accept();
}

}  // namespace ozzle
