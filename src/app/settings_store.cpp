#include "app/settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

namespace ozzle {
namespace {

const QString kOrganisation = QStringLiteral("Ozzle");
const QString kApplication = QStringLiteral("Ozzle");
const QString kGroup = QStringLiteral("1.0");
const QString kSetAsideSuffix = QStringLiteral(".bad");

// A value someone stored with another type still reads as its text where it
// has one; a list (an unquoted comma in the file) reads as it was written.
QString TextOf(const QVariant& value)
{
    if (!value.isValid()) return {};
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    if (value.canConvert<QString>()) return value.toString();
    return {};
}

// What a file held before a write replaced it.
struct FormerFile {
    QString name;
    std::optional<QByteArray> bytes;  // none: there was no file
};

// Writes the values through one opening of the store; the name of the first
// one that did not reach the file, or none. `unreadable`: the file could not
// be parsed or written. Qt finds a file it cannot parse (a byte-order mark, a
// stray line before the group) only while it writes over it, dropping what
// it did not understand, so the file's bytes are kept in `former` first.
std::optional<QString> WriteOnce(const SettingValues& values, bool* unreadable, FormerFile* former, int* openings)
{
    if (values.isEmpty()) return std::nullopt;
    QSettings settings(kOrganisation, kApplication);
    ++*openings;
    former->name = settings.fileName();
    if (QFile file(former->name); file.open(QIODevice::ReadOnly)) former->bytes = file.readAll();
    *unreadable = settings.status() != QSettings::NoError;
    if (*unreadable || !settings.isWritable()) return values.first().first;
    settings.beginGroup(kGroup);
    for (const auto& [name, text] : values) settings.setValue(name, text);
    settings.endGroup();
    settings.sync();
    if (settings.status() == QSettings::NoError) return std::nullopt;
    *unreadable = true;
    return values.first().first;
}

}  // namespace

QHash<QString, QString> SettingsStore::ReadTexts(const QStringList& names) const
{
    QSettings settings(kOrganisation, kApplication);
    ++openings_;
    settings.beginGroup(kGroup);
    QHash<QString, QString> texts;
    for (const QString& name : names) texts.insert(name, TextOf(settings.value(name)));
    return texts;
}

SettingsWriteReport SettingsStore::WriteTexts(const SettingValues& values, const SettingValues& all) const
{
    bool unreadable = false;
    FormerFile former;
    SettingsWriteReport report;
    report.failed = WriteOnce(values, &unreadable, &former, &openings_);
    if (!report.failed || !unreadable || !former.bytes) return report;

    // Keep the player's file as it was for a look by hand, and start a clean one.
    const QString aside = former.name + kSetAsideSuffix;
    QFile copy(aside);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(*former.bytes) != former.bytes->size() ||
        !copy.flush())
        return report;
    copy.close();
    report.setAsideAs = aside;
    QFile::remove(former.name);
    report.failed = WriteOnce(all, &unreadable, &former, &openings_);
    return report;
}

QString SettingsFolder()
{
    return QFileInfo(QSettings(kOrganisation, kApplication).fileName()).absolutePath() + QLatin1Char('/');
}

QString WriteFailureText(const QString& name)
{
    return QStringLiteral("Failed to set data for '%1'").arg(name);
}

std::optional<QString> WriteReportText(const SettingsWriteReport& report)
{
    if (report.setAsideAs.isEmpty()) return report.failed ? std::optional(WriteFailureText(*report.failed)) : std::nullopt;
    QString text = QStringLiteral("The settings file could not be read. It was set aside as\n\n%1\n\n").arg(report.setAsideAs);
    text += report.failed ? WriteFailureText(*report.failed)
                          : QStringLiteral("and the speed and the high scores were written to a new one.");
    return text;
}

}  // namespace ozzle
