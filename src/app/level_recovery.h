// The recovery copy: a level set with unsaved changes that the program could
// not ask about when it ended (the session ended, or SIGTERM, SIGINT or
// SIGHUP ended it) is kept beside the settings, with its solutions and the
// name of its file, and offered at the next start.
#pragma once

#include <QString>

#include <optional>

namespace ozzle {

class LevelStore;
struct LevelSolutions;

class LevelRecovery {
public:
    // The copy's files go into `folder` (the settings' folder when empty).
    explicit LevelRecovery(QString folder = QString());

    // Writes the copy; the error text when it could not be written.
    std::optional<QString> Keep(const LevelStore& store, const LevelSolutions& solutions) const;
    // A copy waits to be offered.
    bool Waiting() const;
    // The copy's level file (its solutions lie beside it, as beside any level file).
    QString LevelFile() const { return folder_ + QStringLiteral("recovery.pbl"); }
    // The file the levels came from; empty when they had none ("Untitled").
    QString OriginalName() const;
    // The copy has been offered: it goes, whatever the answer.
    void Discard() const;

private:
    QString NameFile() const { return folder_ + QStringLiteral("recovery.name"); }
    QString SolutionsFile() const;

    QString folder_;
};

}  // namespace ozzle
