// "Check Level": the level checks' findings in a list. Choosing one (Enter,
// a double click or "Go To") closes the dialog and puts the map cursor on its
// cell; Close or Escape just closes it.
#pragma once

#include "world/level_checks.h"

#include <QDialog>

#include <optional>
#include <vector>

class QListWidget;
class QPushButton;

namespace ozzle {

class CheckLevelDialog : public QDialog {
    Q_OBJECT
public:
    CheckLevelDialog();

    // The findings of level n (1..10); "No problems found." without any.
    void Fill(int n, std::vector<LevelFinding> findings);
    QListWidget& list() const { return *list_; }

    void accept() override;  // the current finding is chosen
    void reject() override;

signals:
    // The dialog has hidden itself; the cell of the chosen finding, if it has one.
    void closedWithChoice(std::optional<MapCell> cell);
    void closedWithoutChoice();

private:
    QListWidget* list_;
    QPushButton* goTo_;
    std::vector<LevelFinding> findings_;
};

}  // namespace ozzle
