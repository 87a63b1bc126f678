#include "app/settings/settings_store.h"

#include "world/safe_file_reader.h"
#include "world/safe_file_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace ozzle {
namespace {

const QString kOrganisation = QStringLiteral("Ozzle");
const QString kApplication = QStringLiteral("Ozzle");
const QString kGroup = QStringLiteral("1.0");
const QString kSetAsideSuffix = QStringLiteral(".bad");
// A store nobody keeps: where Qt would put it shows where it puts ours.
const QString kProbeOrganisation = QStringLiteral(".ozzle-settings-folder");
const QString kProbeApplication = QStringLiteral("probe");
// Another copy of the game holds the lock for the few milliseconds of a save.
constexpr int kLockWaitMs = 5000;

// A value someone stored with another type still reads as its text where it
// has one; a list (an unquoted comma in the file) reads as it was written.
QString TextOf(const QVariant& value)
{
    if (!value.isValid()) return {};
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    if (value.canConvert<QString>()) return value.toString();
    return {};
}

// The store's file as read by our own reader: only a regular file, never
// more than a text input may hold.
struct StoreFile {
    ReadFailure failure = ReadFailure::None;
    QByteArray bytes;  // empty when there is no file
};

StoreFile ReadStoreFile(const QString& path)
{
    std::string contents;
    const ReadResult read = ReadRegularFile(path.toStdString(), kMaxTextInputBytes, contents);
    if (read.failure == ReadFailure::Missing) return {};
    return {read.failure, QByteArray::fromStdString(contents)};
}

// Qt's reader and writer of the file's format, working on a copy of the
// file's bytes in a folder of its own (a fresh name each time, so Qt's cache
// of parsed files never answers for another copy).
class ScratchCopy {
public:
    explicit ScratchCopy(const QByteArray& bytes) : path_(dir_.filePath(kApplication + QStringLiteral(".conf")))
    {
        QFile file(path_);
        ok_ = dir_.isValid() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }

    bool ok() const { return ok_; }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
    bool ok_ = false;
};

// Whether the bytes Qt wrote hold every value `written` holds, and no other:
// Qt says nothing when it fails to write its file whole (a full disk).
bool HoldsTheSame(const QByteArray& bytes, const QSettings& written)
{
    if (bytes.isEmpty()) return false;
    const ScratchCopy check(bytes);
    if (!check.ok()) return false;
    const QSettings reread(check.path(), QSettings::IniFormat);
    QStringList keys = written.allKeys(), found = reread.allKeys();
    std::ranges::sort(keys);
    std::ranges::sort(found);
    if (reread.status() != QSettings::NoError || keys != found) return false;
    return std::ranges::all_of(keys, [&](const QString& key) { return reread.value(key) == written.value(key); });
}

QByteArray BytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    return WriteFileSafely(path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
        .Succeeded();
}

// What a write into the file's bytes came to: the values written (none when
// nothing reached the file), or bytes that Qt cannot parse.
struct Written {
    std::optional<SettingValues> values;
    bool unparsable = false;
};

}  // namespace

QString SettingsStore::FilePath()
{
    // Making a QSettings for the store itself would open its file; one for a
    // store that does not exist opens nothing and follows QSettings::setPath.
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, kProbeOrganisation, kProbeApplication);
    const QString folder = QFileInfo(QFileInfo(probe.fileName()).path()).path();  // neither need exist
    return folder + QLatin1Char('/') + kOrganisation + QLatin1Char('/') + kApplication + QStringLiteral(".conf");
}

std::optional<QString> SettingsStore::SetAsideIfNotAFile() const
{
    const QString path = FilePath();
    struct stat info {};
    // Absent, or a link to nothing yet: the first save makes the file.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode)) return std::nullopt;
    const QString aside = path + kSetAsideSuffix;
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return QCoreApplication::translate("ozzle::SettingsStore",
                                           "The settings file\n\n%1\n\nis not a regular file. It cannot be set aside "
                                           "(%2): the game starts with its default settings and cannot keep them.")
            .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return QCoreApplication::translate("ozzle::SettingsStore",
                                       "The settings file\n\n%1\n\nis not a regular file. It was set aside as\n\n%2\n\n"
                                       "and the game starts with its default settings.")
        .arg(path, aside);
}

QHash<QString, QString> SettingsStore::ReadTexts(const QStringList& names) const
{
    QHash<QString, QString> texts;
    for (const QString& name : names) texts.insert(name, QString());
    const StoreFile file = ReadStoreFile(FilePath());
    ++openings_;
    if (!file.bytes.isEmpty()) {
        const ScratchCopy copy(file.bytes);
        QSettings settings(copy.path(), QSettings::IniFormat);
        settings.beginGroup(kGroup);
        for (const QString& name : names) texts[name] = TextOf(settings.value(name));
    }
    for (const QString& name : names) known_.insert(name, texts[name]);
    return texts;
}

SettingValues SettingsStore::Merged(const SettingValues& values, const SettingTexts& stored) const
{
    SettingValues result = values;
    const SettingTexts known = [&](const QString& name) {
        const auto found = known_.constFind(name);
        return found != known_.constEnd() ? *found : stored(name);
    };
    for (const SettingsMerge& merge : merges_) {
        SettingValues mine;
        for (const auto& value : result)
            if (merge.covers(value.first)) mine.append(value);
        if (mine.isEmpty()) continue;
        result.removeIf([&](const auto& value) { return merge.covers(value.first); });
        result += merge.merge(mine, stored, known);
    }
    return result;
}

SettingsWriteReport SettingsStore::WriteTexts(const SettingValues& values, const SettingValues& all) const
{
    SettingsWriteReport report;
    if (values.isEmpty()) return report;
    report.failed = values.first().first;  // until the file holds them
    const QString path = FilePath();
    if (!QDir().mkpath(QFileInfo(path).path())) return report;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) return report;

    // Into `bytes`, then over the file, merged with what it holds unless it is
    // a fresh one.
    const auto writeInto = [&](const QByteArray& bytes, const SettingValues& toWrite, bool merge) {
        Written written;
        const ScratchCopy copy(bytes);
        if (!copy.ok()) return written;
        QSettings settings(copy.path(), QSettings::IniFormat);
        ++openings_;
        settings.beginGroup(kGroup);
        const SettingValues merged =
            merge ? Merged(toWrite, [&](const QString& name) { return TextOf(settings.value(name)); }) : toWrite;
        for (const auto& [name, text] : merged) settings.setValue(name, text);
        settings.endGroup();
        // Qt finds what it cannot parse (a byte-order mark, a stray line
        // before the group) only as it writes, dropping what it did not understand.
        settings.sync();
        if (settings.status() == QSettings::FormatError) {
            written.unparsable = true;
            return written;
        }
        const QByteArray result = BytesOf(copy.path());
        if (settings.status() == QSettings::NoError && HoldsTheSame(result, settings) && WriteWhole(path, result))
            written.values = merged;
        return written;
    };

    // What this copy wrote is what it knows of the values from now on (not
    // what the merge made of them: that may hold another copy's changes).
    const auto done = [&](const Written& written, const SettingValues& own) {
        if (!written.values) return report;
        for (const auto& [name, text] : own) known_.insert(name, text);
        report.failed.reset();
        report.written = *written.values;
        return report;
    };

    const StoreFile file = ReadStoreFile(path);
    if (file.failure == ReadFailure::None) {
        const Written written = writeInto(file.bytes, values, true);
        if (!written.unparsable) return done(written, values);
    }

    // Keep the player's file as it was for a look by hand, and start a clean one.
    const QString aside = path + kSetAsideSuffix;
    if (file.failure == ReadFailure::None) {
        if (!WriteWhole(aside, file.bytes)) return report;
    } else if (file.failure == ReadFailure::NotRegularFile || file.failure == ReadFailure::TooLarge) {
        if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0) return report;
    } else {
        return report;
    }
    report.setAsideAs = aside;
    return done(writeInto(QByteArray(), all, false), all);
}

QString SettingsFolder()
{
    return QFileInfo(SettingsStore::FilePath()).absolutePath() + QLatin1Char('/');
}

QString WriteFailureText(const QString& name)
{
    return QCoreApplication::translate("ozzle::SettingsStore", "Failed to set data for '%1'").arg(name);
}

std::optional<QString> WriteReportText(const SettingsWriteReport& report)
{
    if (report.setAsideAs.isEmpty()) return report.failed ? std::optional(WriteFailureText(*report.failed)) : std::nullopt;
    if (report.failed)
        return QCoreApplication::translate("ozzle::SettingsStore",
                                           "The settings file could not be read. It was set aside as\n\n%1\n\n%2")
            .arg(report.setAsideAs, WriteFailureText(*report.failed));
    return QCoreApplication::translate("ozzle::SettingsStore",
                                       "The settings file could not be read. It was set aside as\n\n%1\n\nand the "
                                       "speed and the high scores were written to a new one.")
        .arg(report.setAsideAs);
}

}  // namespace ozzle
