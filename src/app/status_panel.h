// The left panel's live parts: the score, apples and lives labels and the key
// picture in the Got box. Shown only while a game is in progress.
#pragma once

#include <QImage>

#include <cstdint>

class QLabel;
class QWidget;

namespace ozzle {

class StatusPanel {
public:
    // Makes the labels on `window`, hidden; `key` is the key picture.
    StatusPanel(QWidget& window, const QImage& key);

    void ShowScore(std::int32_t score);
    void ShowLives(std::int32_t lives);
    void ShowApples(std::int32_t applesLeft);
    void ShowKey(bool shown);

    // The three labels (the key picture follows the game, not the mode).
    void ShowLabels(bool shown);
    void HideAll();

    QLabel& lScore() const { return *lScore_; }
    QLabel& lApples() const { return *lApples_; }
    QLabel& lLives() const { return *lLives_; }
    QLabel& iKey() const { return *iKey_; }

private:
    QLabel* lScore_;
    QLabel* lApples_;
    QLabel* lLives_;
    QLabel* iKey_;
};

}  // namespace ozzle
