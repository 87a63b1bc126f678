// The recordings the window keeps by itself: the replays folder in the
// user's data folder, one file per game, named by the date and time it was
// started, the level file it was played on, the level it reached and its
// score. The newest 50 games stay; older ones go first, except those a
// high-score entry or a personal best still shows. The editor's test games
// (Test Level, Record Solution) and practice games are marked as such and
// kept apart, the newest 20 of each, so that trying or practising a level
// never pushes a game out. Only files named as this program names
// them are counted or removed: anything else the player puts there stays.
#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace ozzle {

inline constexpr int kKeptRecordings = 50;
inline constexpr int kKeptTestRecordings = 20;
inline const QString kReplayExtension = QStringLiteral("ozr");

// Whose game a recording is: the player's own, a test of the editor, a practice.
enum class RecordingKind { Game, Test, Practice };

class RecordingLibrary {
public:
    // The data folder's "replays" (XDG data home, the program's folder).
    static QString DefaultFolder();

    explicit RecordingLibrary(QString folder = DefaultFolder()) : folder_(std::move(folder)) {}

    const QString& folder() const { return folder_; }

    // "2025-03-01 14-05-09 orchard level C score 1234.ozr" for a game on
    // orchard.pbl (no file part when `levelFile` is empty), a test game ending
    // in " score 12 (test).ozr", a practice in " score 12 (practice).ozr";
    // level 11 (every level done) is "all levels".
    static QString FileName(const QDateTime& started, int levelReached, int score, const QString& levelFile = {},
                            RecordingKind kind = RecordingKind::Game);
    // Whether a file name is one of ours (FileName's form, maybe with " (2)").
    static bool IsRecordingName(const QString& fileName);
    // Whose game one of ours is; nothing for any other name.
    static std::optional<RecordingKind> KindOf(const QString& fileName);

    // The recordings in the folder (file names), oldest first.
    QStringList Recordings() const;
    // The full path of the newest recording, empty when there is none.
    QString Newest() const;
    QString PathOf(const QString& fileName) const { return folder_ + QLatin1Char('/') + fileName; }

    struct Stored {
        QString path;   // where it went; empty when it could not be written
        QString error;  // why not, in the system's words
    };
    // `fileName`, or "NAME (2).ozr" … when a file or a name in `taken` has it.
    QString FreeName(const QString& fileName, const QSet<QString>& taken = {}) const;

    // Writes a recording as `fileName` (a free one), then removes the oldest
    // recordings beyond the 50 newest, sparing the names in `kept`. Safe to
    // call from a thread of its own; one at a time.
    Stored Store(const std::string& text, const QString& fileName, const QSet<QString>& kept) const;

    // Removes the oldest games beyond the newest 50 and the oldest test games
    // and practices beyond the newest 20 of each, sparing `kept`, and the temporary files that writes
    // of recordings killed part-way left behind (".NAME.ozr.XXXXXX.tmp", at
    // least ten minutes old).
    void Prune(const QSet<QString>& kept) const;

private:
    QString folder_;
};

}  // namespace ozzle
