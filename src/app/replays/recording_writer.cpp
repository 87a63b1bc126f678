#include "app/replays/recording_writer.h"

#include <QCoreApplication>

namespace ozzle {

RecordingWriter::RecordingWriter(RecordingLibrary library) : library_(std::move(library))
{
    pool_.setMaxThreadCount(1);  // one after the other: the folder is trimmed after each
}

RecordingWriter::~RecordingWriter()
{
    pool_.waitForDone();
}

QString RecordingWriter::Reserve(const QString& fileName)
{
    const QString name = library_.FreeName(fileName, underWay_);
    underWay_.insert(name);
    return name;
}

void RecordingWriter::Write(std::string text, const QString& fileName, const QSet<QString>& kept)
{
    pool_.start([this, text = std::move(text), fileName, kept] {
        const RecordingLibrary::Stored stored = library_.Store(text, fileName, kept);
        // Back on the window's thread: the name is free for others again.
        QMetaObject::invokeMethod(this, [this, fileName, stored] {
            underWay_.remove(fileName);
            if (stored.error.isEmpty())
                emit written(stored.path);
            else
                emit failed(library_.PathOf(fileName), stored.error);
        }, Qt::QueuedConnection);
    });
}

void RecordingWriter::WaitForDone()
{
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

}  // namespace ozzle
