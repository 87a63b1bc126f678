// Writes the window's recordings away from the game: each one goes to a
// thread of its own, in order, so that no tick ever waits for the disk. A
// recording that cannot be written is lost alone; the window hears of it once.
#pragma once

#include "app/replays/recording_library.h"

#include <QObject>
#include <QSet>
#include <QThreadPool>

#include <string>

namespace ozzle {

class RecordingWriter : public QObject {
    Q_OBJECT
public:
    explicit RecordingWriter(RecordingLibrary library);
    ~RecordingWriter() override;  // waits for the writes under way

    const RecordingLibrary& library() const { return library_; }

    // A name for a recording that no file and no write under way has yet.
    QString Reserve(const QString& fileName);
    // Writes `text` as `fileName` (from Reserve), then trims the folder to
    // the 50 newest recordings and the `kept` ones.
    void Write(std::string text, const QString& fileName, const QSet<QString>& kept);
    // Until every write asked for has been done (tests; the close).
    void WaitForDone();

signals:
    // Delivered on the window's thread.
    void written(const QString& path);
    void failed(const QString& path, const QString& error);

private:
    RecordingLibrary library_;
    QThreadPool pool_;
    QSet<QString> underWay_;  // names reserved and not yet written
};

}  // namespace ozzle
