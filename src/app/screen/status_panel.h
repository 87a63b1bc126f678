// The left panel's live parts: the score, apples and lives labels and the key
// picture in the Got box, and "Practice" below the garden in a practice.
// Shown only while a game is in progress.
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
    // The key picture changes with the look of the tiles.
    void SetKeyPicture(const QImage& key);

    // The three labels (the key picture follows the game, not the mode).
    void ShowLabels(bool shown);
    void ShowPractice(bool shown);
    void HideAll();

    QLabel& scoreLabel() const { return *scoreLabel_; }
    QLabel& applesLabel() const { return *applesLabel_; }
    QLabel& livesLabel() const { return *livesLabel_; }
    QLabel& keyPicture() const { return *keyPicture_; }
    QLabel& practiceLabel() const { return *practiceLabel_; }

private:
    QLabel* scoreLabel_;
    QLabel* applesLabel_;
    QLabel* livesLabel_;
    QLabel* keyPicture_;
    QLabel* practiceLabel_;
};

}  // namespace ozzle
