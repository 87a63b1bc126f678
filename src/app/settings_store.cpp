#include "app/settings_store.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace ozzle {
namespace {

const QString kOrganisation = QStringLiteral("Ozzle");
const QString kApplication = QStringLiteral("Ozzle");
const QString kGroup = QStringLiteral("1.0");

// A value someone stored with another type still reads as its text where it
// has one; a list (an unquoted comma in the file) reads as it was written.
QString TextOf(const QVariant& value)
{
    if (!value.isValid()) return {};
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
    if (value.canConvert<QString>()) return value.toString();
    return {};
}

}  // namespace

QString SettingsStore::ReadText(const QString& name) const
{
    QSettings settings(kOrganisation, kApplication);
    settings.beginGroup(kGroup);
    return TextOf(settings.value(name));
}

bool SettingsStore::WriteText(const QString& name, const QString& value) const
{
    QSettings settings(kOrganisation, kApplication);
    if (!settings.isWritable()) return false;
    settings.beginGroup(kGroup);
    settings.setValue(name, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString WriteFailureText(const QString& name)
{
    return QStringLiteral("Failed to set data for '%1'").arg(name);
}

}  // namespace ozzle
