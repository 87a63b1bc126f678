/*
 * Turns the view's stored texts into a ViewSettings and back. Read fetches all five names in one
 * ReadTexts call and keeps a value only when it parses and is in range, leaving the struct's
 * default otherwise. Values writes the same text forms, so a Read after a save gives the same
 * settings back.
 */
#include "app/screen/view_settings.h"

#include "app/screen/canvas_zoom.h"
#include "app/settings/settings_store.h"

#include <QHash>
#include <QStringList>

namespace ozzle {

namespace {

const QString kZoom = QStringLiteral("Zoom");
const QString kFullScreen = QStringLiteral("FullScreen");
const QString kWindowPosition = QStringLiteral("WindowPosition");
const QString kPauseWhenInactive = QStringLiteral("PauseWhenInactive");
const QString kHighContrastTiles = QStringLiteral("HighContrastTiles");

// Only the exact texts "1" and "0" count; anything else, including the empty text of a missing
// name, gives nullopt, and the caller's value_or then picks the default.
std::optional<bool> Flag(const QString& text)
{
    if (text == QLatin1String("1")) return true;
    if (text == QLatin1String("0")) return false;
    return std::nullopt;
}

QString FlagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

ViewSettings ViewSettings::Read(const SettingsStore& store)
{
    // All of them through one opening of the store.
    const QHash<QString, QString> stored =
        store.ReadTexts({kZoom, kFullScreen, kPauseWhenInactive, kWindowPosition, kHighContrastTiles});
    const auto settings = [&stored](const QString& name) { return stored.value(name); };
    ViewSettings view;
    bool ok = false;
    const int zoom = settings(kZoom).toInt(&ok);
    // A zoom that is not a number or lies outside kMinZoom to kMaxZoom leaves zoom empty, so the
    // start treats it as a first start.
    if (ok && zoom >= kMinZoom && zoom <= kMaxZoom) view.zoom = zoom;
    view.fullScreen = Flag(settings(kFullScreen)).value_or(false);
    view.pauseWhenInactive = Flag(settings(kPauseWhenInactive)).value_or(true);
    if (Flag(settings(kHighContrastTiles)).value_or(false)) view.tileLook = pictures::TileLook::HighContrast;
    // "x, y" (a plain comma reads back as a list, which the store joins with ", ").
    const QStringList xy = settings(kWindowPosition).split(QLatin1Char(','));
    // "120, 45" splits into two parts and gives QPoint(120, 45); one part, three parts or a
    // non-number leaves position empty.
    if (xy.size() == 2) {
        bool xOk = false;
        bool yOk = false;
        const int x = xy[0].trimmed().toInt(&xOk);
        const int y = xy[1].trimmed().toInt(&yOk);
        if (xOk && yOk) view.position = QPoint(x, y);
    }
    return view;
}

SettingValues ViewSettings::Values() const
{
    SettingValues values;
    // Zoom and position are written only when they have a value; the three flags are always
    // written as "1" or "0".
    if (zoom) values.append({kZoom, QString::number(*zoom)});
    values.append({kFullScreen, FlagText(fullScreen)});
    values.append({kPauseWhenInactive, FlagText(pauseWhenInactive)});
    values.append({kHighContrastTiles, FlagText(tileLook == pictures::TileLook::HighContrast)});
    if (position) values.append({kWindowPosition, QStringLiteral("%1, %2").arg(position->x()).arg(position->y())});
    return values;
}

}  // namespace ozzle
