// Whether the player's last input came from a pad or from the keyboard and
// mouse, so that a dialog that needs typing can offer the letter picker to a
// player who has only a pad, and the usual field to everyone else.
#pragma once

#include <QObject>

namespace ozzle {

class LastInput : public QObject {
    Q_OBJECT
public:
    // Watches every key, click and wheel turn the application gets.
    LastInput();
    ~LastInput() override;

    bool FromPad() const { return fromPad_; }
    // A pad's button was pressed.
    void NotePad() { fromPad_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fromPad_ = false;
};

}  // namespace ozzle
