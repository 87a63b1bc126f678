// "Copy Level To": the level being edited goes to a level of this file or of
// another level file (Browse chooses it), copied or moved. The list shows the
// chosen file's ten levels with their passwords.
#pragma once

#include "world/level_set.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace ozzle {

struct CopyLevelChoice {
    bool otherFile = false;  // the other file shown in the list, not this one
    int level = 0;           // 1..10
    bool move = false;       // the level leaves its place (within a file: the others close up)

    bool operator==(const CopyLevelChoice&) const = default;
};

class CopyLevelDialog : public QDialog {
    Q_OBJECT
public:
    CopyLevelDialog();

    // Level n of this set, named `thisName`, goes to this file unless another is chosen.
    void Fill(int n, const LevelSet& thisSet, const QString& thisName);
    // Another level file to choose: its name and its levels. `chosen`: it is the target now.
    void ShowOtherFile(const QString& name, const LevelSet& set, bool chosen);

    QComboBox& fileList() const { return *files_; }
    QListWidget& levelList() const { return *levels_; }
    QCheckBox& moveBox() const { return *move_; }
    QPushButton& browseButton() const { return *browse_; }

    void accept() override;
    void reject() override;

signals:
    void closedByOk(ozzle::CopyLevelChoice choice);
    void closedByCancel();
    void browseWanted();  // the other file is to be chosen (the dialog stays)

private:
    void ShowLevels();

    QLabel* what_;
    QComboBox* files_;
    QPushButton* browse_;
    QListWidget* levels_;
    QCheckBox* move_;
    LevelSet thisSet_;
    std::optional<LevelSet> otherSet_;
    int level_ = 1;
};

}  // namespace ozzle
