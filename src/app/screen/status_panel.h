// The left panel's live parts: the score, apples and lives labels and the key
// picture in the Got box, and "Practice" below the garden in a practice.
// Shown only while a game is in progress.
//
// A screen reader hears them too: each label's accessible name says what it
// shows ("Score: 1234"), and the canvas, which holds the focus in a game,
// describes the whole state in one line (score, apples left, lives, key held,
// time left). Both change only when a value they say changes.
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
    // The Time gauge's share of the level's time, in whole percent.
    void ShowTimeLeft(int percent);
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
    // The canvas's accessible description while the labels show.
    void DescribeState();

    QWidget& window_;
    std::int32_t score_ = 0;
    std::int32_t lives_ = 0;
    bool keyHeld_ = false;
    int timeLeft_ = 100;
    QLabel* scoreLabel_;
    QLabel* applesLabel_;
    QLabel* livesLabel_;
    QLabel* keyPicture_;
    QLabel* practiceLabel_;
};

}  // namespace ozzle
