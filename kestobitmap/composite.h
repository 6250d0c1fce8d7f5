#pragma once
// The one place where coverage (from Cairo paths, glyph masks, ...) meets paint and draw mode.
// Every anti-aliased routine ends here, so blending is written once. Under partial coverage c:
// dmDrawWithTransparency and dmLinearBlend scale the source alpha by c; dmSet and dmSetExceptTransparent
// mix source and destination by c (premultiplied); dmXor applies where c is at least one half, so drawing
// twice restores the pixels. Full coverage is the mode's plain rule (pixel.h).
#include <cstdint>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/scanner.h"

namespace kesto {

// Blends `count` pixels of row y starting at x; cov[i] is the coverage of pixel x + i (0..255),
// or nullptr for full coverage. Clipped to the bitmap.
void CompositeSpan(TKestoBitmap& dst, int x, int y, int count, const uint8_t* cov, const TKestoPaint& paint,
                   TDrawMode mode = dmDrawWithTransparency);

// CompositeSpan with the paint's colours given: colors[i] is the colour of pixel x + i.
void CompositeSpanColors(TKestoBitmap& dst, int x, int y, int count, const uint8_t* cov, const TKestoPixel* colors,
                         TDrawMode mode = dmDrawWithTransparency);

// Blends an 8-bit coverage mask whose top-left pixel lands on (x, y). `stride` is bytes per mask row.
void CompositeMask(TKestoBitmap& dst, int x, int y, const uint8_t* mask, int maskWidth, int maskHeight, int stride,
                   const TKestoPaint& paint, TDrawMode mode = dmDrawWithTransparency);

} // namespace kesto
