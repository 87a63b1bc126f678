/*
 * Turns layout constants, and for the walkers the title's current height, into canvas rectangles
 * for partial repaints.
 */
#include "app/screen/repaint_areas.h"

#include "view/title_screen.h"
#include "view/view_layout.h"

namespace ozzle {

using namespace layout;

QRect GameViewArea()
{
    return {kViewOnWindow, QSize(kViewSide, kViewSide)};
}

QRect GaugesArea()
{
    return QRect(QPoint(kTimeGaugeX, kGaugeTop), QPoint(kLevelGaugeX + kGaugeWidth - 1, kGaugeBottom));
}

std::array<QRect, 2> WalkerAreas(const TitleScreen& title)
{
    if (!title.walkersShown()) return {};
    // The right walker's y mirrors the left's about kAttractMirrorY, so as one rises the other
    // sinks.
    return {QRect(QPoint(kAttractLeftX, title.shownY()), kAttractFrame),
            QRect(QPoint(kAttractRightX, kAttractMirrorY - title.shownY()), kAttractFrame)};
}

}  // namespace ozzle
