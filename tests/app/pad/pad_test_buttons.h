// The pad's buttons as the tests' tables write them: u d l r (D-pad), a b,
// s (Start), [ ] (shoulders).
#pragma once

#include "app/pad/pad_button.h"

#include <QHash>
#include <QList>
#include <QString>

namespace ozzle {

inline QList<PadButton> PadButtons(const QString& letters)
{
    static const QHash<QChar, PadButton> named = {
        {'u', PadButton::Up}, {'d', PadButton::Down}, {'l', PadButton::Left}, {'r', PadButton::Right},
        {'a', PadButton::A}, {'b', PadButton::B}, {'s', PadButton::Start},
        {'[', PadButton::LeftShoulder}, {']', PadButton::RightShoulder},
    };
    QList<PadButton> buttons;
    for (const QChar letter : letters) buttons << named.value(letter);
    return buttons;
}

}  // namespace ozzle
