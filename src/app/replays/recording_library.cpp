#include "app/replays/recording_library.h"

#include "world/safe_file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <array>

namespace ozzle {
namespace {

constexpr int kLastLevel = 10;
// The date and time that begin every name, in an order that sorts as text.
const QString kStampFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");
constexpr qsizetype kStampLength = 19;

// A recording's name, and the temporary file a write of it goes through
// first (TemporaryNameTemplate: ".NAME.XXXXXX.tmp"). The level file's part may
// hold anything a file name can, so the mark of a test or a practice comes
// after the score, where nothing of it can reach.
const QString kRecordingName = QStringLiteral(
    R"(\d{4}-\d\d-\d\d \d\d-\d\d-\d\d (.+ )?(level [A-J]|all levels) score \d+( \((?<mark>test|practice)\))?( \(\d+\))?\.ozr)");

QString MarkOf(RecordingKind kind)
{
    switch (kind) {
    case RecordingKind::Game: break;
    case RecordingKind::Test: return QStringLiteral(" (test)");
    case RecordingKind::Practice: return QStringLiteral(" (practice)");
    }
    return {};
}

const QRegularExpression& RecordingPattern()
{
    static const QRegularExpression pattern(QLatin1Char('^') + kRecordingName + QLatin1Char('$'));
    return pattern;
}

const QRegularExpression& TemporaryPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^\.)") + kRecordingName +
                                            QStringLiteral(R"(\.[A-Za-z0-9]{6}\.tmp$)"));
    return pattern;
}

// A level file's name as a recording's name shows it: short enough to leave
// the whole name within a file system's limit, and on one line.
constexpr qsizetype kLevelFilePartLength = 60;

QString LevelFilePart(const QString& levelFile)
{
    QString part = levelFile.left(kLevelFilePartLength);
    for (QChar& c : part)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return part.trimmed();
}

// A write that is still going on (another copy of the game may be writing)
// takes far less than this; an older temporary file was left by one killed.
constexpr qint64 kStaleTemporarySeconds = 10 * 60;

// Each recording has a name of its own, so the writer's clean-up of an
// interrupted write of the same name never finds these.
void RemoveStaleTemporaries(const QString& folder)
{
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-kStaleTemporarySeconds);
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files)
        if (!file.isSymLink() && TemporaryPattern().match(file.fileName()).hasMatch() &&
            file.lastModified().toUTC() < staleBefore)
            QFile::remove(file.filePath());
}

}  // namespace

QString RecordingLibrary::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/replays");
}

QString RecordingLibrary::FileName(const QDateTime& started, int levelReached, int score, const QString& levelFile,
                                RecordingKind kind)
{
    const QString level = levelReached > kLastLevel
                              ? QStringLiteral("all levels")
                              : QStringLiteral("level ") + QChar(u'A' + std::clamp(levelReached, 1, kLastLevel) - 1);
    const QString file = LevelFilePart(levelFile);
    return QStringLiteral("%1 %2%3 score %4%5.%6")
        .arg(started.toString(kStampFormat), file.isEmpty() ? QString() : file + QLatin1Char(' '), level)
        .arg(std::max(score, 0))
        .arg(MarkOf(kind), kReplayExtension);
}

bool RecordingLibrary::IsRecordingName(const QString& fileName)
{
    return RecordingPattern().match(fileName).hasMatch();
}

std::optional<RecordingKind> RecordingLibrary::KindOf(const QString& fileName)
{
    const QRegularExpressionMatch match = RecordingPattern().match(fileName);
    if (!match.hasMatch()) return std::nullopt;
    const QString mark = match.captured(QStringLiteral("mark"));
    if (mark.isEmpty()) return RecordingKind::Game;
    return mark == QLatin1String("test") ? RecordingKind::Test : RecordingKind::Practice;
}

QStringList RecordingLibrary::Recordings() const
{
    QFileInfoList files = QDir(folder_).entryInfoList({QStringLiteral("*.") + kReplayExtension}, QDir::Files);
    files.removeIf([](const QFileInfo& file) { return !IsRecordingName(file.fileName()); });
    // By the time the game started; two games in one second by when their files were written.
    std::ranges::stable_sort(files, [](const QFileInfo& a, const QFileInfo& b) {
        const int stamp = a.fileName().left(kStampLength).compare(b.fileName().left(kStampLength));
        if (stamp != 0) return stamp < 0;
        return a.lastModified() < b.lastModified();
    });
    QStringList names;
    for (const QFileInfo& file : files) names << file.fileName();
    return names;
}

QString RecordingLibrary::Newest() const
{
    const QStringList names = Recordings();
    return names.isEmpty() ? QString() : PathOf(names.back());
}

QString RecordingLibrary::FreeName(const QString& fileName, const QSet<QString>& taken) const
{
    const auto free = [&](const QString& name) { return !taken.contains(name) && !QFileInfo::exists(PathOf(name)); };
    if (free(fileName)) return fileName;
    const QString base = fileName.chopped(kReplayExtension.size() + 1);
    for (int n = 2;; ++n) {
        const QString name = QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(kReplayExtension);
        if (free(name)) return name;
    }
}

RecordingLibrary::Stored RecordingLibrary::Store(const std::string& text, const QString& fileName,
                                           const QSet<QString>& kept) const
{
    if (!QDir().mkpath(folder_)) return {QString(), QCoreApplication::translate("ozzle::RecordingLibrary", "The folder cannot be made")};
    const QString path = PathOf(fileName);
    const WriteResult written = WriteFileSafely(path.toStdString(), text);
    if (!written.Succeeded()) return {QString(), QString::fromStdString(written.error)};
    Prune(kept);
    return {path, QString()};
}

void RecordingLibrary::Prune(const QSet<QString>& kept) const
{
    RemoveStaleTemporaries(folder_);
    // The newest games stay, whoever they belong to; an older one stays only
    // while it is kept (a high-score entry or a best shows it). Games, test
    // games and practices count apart.
    std::array<QStringList, 3> byKind;
    for (const QString& name : Recordings()) byKind[static_cast<std::size_t>(*KindOf(name))] << name;
    for (const RecordingKind kind : {RecordingKind::Game, RecordingKind::Test, RecordingKind::Practice}) {
        const QStringList& names = byKind[static_cast<std::size_t>(kind)];
        const int limit = kind == RecordingKind::Game ? kKeptRecordings : kKeptTestRecordings;
        for (qsizetype i = 0; i + limit < names.size(); ++i)
            if (!kept.contains(names[i])) QFile::remove(PathOf(names[i]));
    }
}

}  // namespace ozzle
