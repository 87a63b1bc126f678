// The menu Start opens during a game: what a player with only a pad needs
// without the menu bar. Leaving it without a choice (B, Escape, a click
// elsewhere) resumes, as Start pressed again would.
#pragma once

#include <QMenu>

namespace ozzle {

enum class PauseChoice { Resume, ChooseLevel, WatchLastGame, Controls, ExitGame };

class PauseMenu : public QMenu {
    Q_OBJECT
public:
    explicit PauseMenu(QWidget* parent = nullptr);

    QAction* item(PauseChoice choice) const;

signals:
    // Once each time the menu closes.
    void chosen(ozzle::PauseChoice choice);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool choiceMade_ = false;
};

}  // namespace ozzle
