// The modal questions and reports of the program: message boxes captioned
// "Warning", "Error", "Information" and "Confirm", and the level-file open and save dialogs.
// They wait for their answer; tests put a scripted prompter in their place.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace ozzle {

enum class Answer { Yes, No, Cancel };

class Prompter {
public:
    virtual ~Prompter() = default;

    virtual void Warning(const QString& text) = 0;
    virtual void Error(const QString& text) = 0;
    virtual void Information(const QString& text) = 0;
    // A question with Yes and No (withCancel: and Cancel). Closing the box is Cancel, or No without one.
    virtual Answer Confirm(const QString& text, bool withCancel) = 0;
    // The level-file dialogs: a full path, or nothing when cancelled. Save
    // starts in the folder of `currentFile` (empty: untitled).
    virtual std::optional<QString> OpenLevelFile() = 0;
    virtual std::optional<QString> SaveLevelFile(const QString& currentFile) = 0;
    // The replay dialogs (*.ozr): Open starts in `folder`, Save As suggests `suggested`.
    virtual std::optional<QString> OpenReplayFile(const QString& folder) = 0;
    virtual std::optional<QString> SaveReplayFile(const QString& suggested) = 0;
    // The save dialog for a PNG picture; `suggested` is a full path.
    virtual std::optional<QString> SavePictureFile(const QString& suggested) = 0;
};

// The real boxes and file dialogs, over `parent`.
class BoxPrompter : public Prompter {
public:
    explicit BoxPrompter(QWidget* parent) : parent_(parent) {}

    void Warning(const QString& text) override;
    void Error(const QString& text) override;
    void Information(const QString& text) override;
    Answer Confirm(const QString& text, bool withCancel) override;
    std::optional<QString> OpenLevelFile() override;
    std::optional<QString> SaveLevelFile(const QString& currentFile) override;
    std::optional<QString> OpenReplayFile(const QString& folder) override;
    std::optional<QString> SaveReplayFile(const QString& suggested) override;
    std::optional<QString> SavePictureFile(const QString& suggested) override;

private:
    QWidget* parent_;
    // The folder of the level file last opened or saved: the next Open
    // starts there (the first time in the player's own level folder, or in
    // the level sets that come with the game while his holds none), and so
    // does Save As for an untitled set. Save As never starts among the sets
    // that come with the game: it goes to the player's folder instead.
    QString levelFolder_;
};

}  // namespace ozzle
