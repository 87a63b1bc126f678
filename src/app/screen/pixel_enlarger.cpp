#include "app/screen/pixel_enlarger.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ozzle {

namespace {

// `count` whole squares' worth of one row: each source pixel `factor` times.
template <int kFactor>
void RepeatEach(const QRgb* source, int count, QRgb* out)
{
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < kFactor; ++k) out[i * kFactor + k] = source[i];
}

void RepeatEach(const QRgb* source, int count, int factor, QRgb* out)
{
    switch (factor) {  // a known factor lets the compiler store whole squares at once
    case 2: RepeatEach<2>(source, count, out); break;
    case 3: RepeatEach<3>(source, count, out); break;
    case 4: RepeatEach<4>(source, count, out); break;
    default:
        for (int i = 0; i < count; ++i) std::fill_n(out + i * factor, factor, source[i]);
    }
}

// One enlarged row: target pixels [from, from + count) of a row whose pixel 0
// is source pixel 0 enlarged. The first and last squares may be cut.
void EnlargeRow(const QRgb* source, int factor, int from, int count, QRgb* out)
{
    int column = from / factor;
    if (const int cut = from % factor; cut != 0) {
        const int n = std::min(factor - cut, count);
        std::fill_n(out, n, source[column++]);
        out += n;
        count -= n;
    }
    const int whole = count / factor;
    RepeatEach(source + column, whole, factor, out);
    if (const int rest = count - whole * factor; rest > 0) std::fill_n(out + whole * factor, rest, source[column + whole]);
}

// Copies an enlarged row into the window's picture. The picture is written
// and not read again before the display takes it, so on x86 the copy goes
// around the cache: at 4x a tick writes megabytes, and filling the cache
// with them first costs about as much again.
void CopyRow(const QRgb* row, int count, QRgb* out)
{
#if defined(__SSE2__)
    while (count > 0 && reinterpret_cast<std::uintptr_t>(out) % 16 != 0) {
        *out++ = *row++;
        --count;
    }
    for (; count >= 4; count -= 4, row += 4, out += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(out), _mm_loadu_si128(reinterpret_cast<const __m128i*>(row)));
    while (count-- > 0) *out++ = *row++;
#else
    std::memcpy(out, row, static_cast<std::size_t>(count) * sizeof(QRgb));
#endif
}

// Makes the copies around the cache visible before the picture is shown.
void FinishCopies()
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace

bool EnlargeableFormat(const QImage& picture)
{
    return picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied;
}

void Enlarge(const QImage& source, const QRect& part, int factor, QImage& target, QPoint at, const QRect& clip)
{
    const QRect inside = part & source.rect();
    if (inside.isEmpty() || factor < 1) return;
    const QRect enlarged(at + (inside.topLeft() - part.topLeft()) * factor, inside.size() * factor);
    const QRect written = enlarged & clip & target.rect();
    if (written.isEmpty()) return;
    const QPoint sourceOrigin = enlarged.topLeft() - inside.topLeft() * factor;  // where source (0, 0) lands
    std::vector<QRgb> row(static_cast<std::size_t>(written.width()));
    int y = written.top();
    while (y <= written.bottom()) {
        const int sourceY = (y - sourceOrigin.y()) / factor;
        const int rows = std::min(factor - (y - sourceOrigin.y()) % factor, written.bottom() + 1 - y);
        EnlargeRow(reinterpret_cast<const QRgb*>(source.constScanLine(sourceY)), factor,
                   written.left() - sourceOrigin.x(), written.width(), row.data());
        for (int r = 0; r < rows; ++r)
            CopyRow(row.data(), written.width(), reinterpret_cast<QRgb*>(target.scanLine(y + r)) + written.left());
        y += rows;
    }
    FinishCopies();
}

}  // namespace ozzle
