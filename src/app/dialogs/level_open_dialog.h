// The program's file dialogs. Every one is Qt's own dialog, so the rules
// below hold in the dialog the player meets on any desktop, and shows its
// columns whole. The open dialog for level files: a name typed without an
// extension gets the upper-case "PBL"; on a file system that tells the cases
// apart, a file with the lower-case ending (the one Save As writes) is found
// as well.
#pragma once

#include <QFileDialog>

namespace ozzle {

// The one filter of both level-file dialogs.
inline const QString kLevelFileFilter = QStringLiteral("Ozzle's Garden Levels (*.pbl)");

// Qt's own dialog (never the desktop's), wide enough for its columns (name,
// size and date; never past the screen), each as wide as what it shows.
void UseOwnFileDialog(QFileDialog& dialog);

// The file a chosen name stands for: the name itself when it exists; when it
// ends in ".PBL" and is missing but the same name ending in ".pbl" exists,
// that one.
QString LevelFileToOpen(const QString& chosen);

class LevelOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit LevelOpenDialog(QWidget* parent);

    void accept() override;
};

}  // namespace ozzle
