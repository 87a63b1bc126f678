// Whole-factor nearest-neighbour enlargement of 32-bit pixels, written
// straight into a target picture: each source pixel becomes a factor x factor
// square. It does what QPainter::drawImage does with a scaled target
// rectangle, but a row at a time (one enlarged row, then copies of it), which
// at 4x costs a fraction of QPainter's pixel-by-pixel scaling.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace ozzle {

// True when `picture` holds the 32-bit pixels Enlarge reads and writes.
bool EnlargeableFormat(const QImage& picture);

// Enlarges `part` of `source` by `factor`, its top-left pixel landing on
// `at` of `target`; only target pixels inside `clip` (and the target) are
// written. Both pictures must be of an EnlargeableFormat.
void Enlarge(const QImage& source, const QRect& part, int factor, QImage& target, QPoint at, const QRect& clip);

}  // namespace ozzle
