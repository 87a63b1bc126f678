// The open dialog for level files. A name typed without an extension gets the
// upper-case "PBL"; on a file system that tells the cases apart, a file with
// the lower-case ending (the one Save As writes) is found as well.
#pragma once

#include <QFileDialog>

namespace ozzle {

// The one filter of both level-file dialogs.
inline const QString kLevelFileFilter = QStringLiteral("Ozzle's Garden Levels (*.pbl)");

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
