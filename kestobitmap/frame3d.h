#pragma once
// The 3D bevel frame of panels and drawing surfaces: rings of single pixels along the inside of a
// rectangle, light on the top and left edges and shadow on the bottom and right for a raised frame (the
// other way round for a lowered one). Each ring gives its top-right and bottom-left corner pixels to the
// shadow side, so the corners split along the diagonal. Every pixel is blended exactly once, which keeps
// translucent colours even.
#include <cstdint>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/geometry_types.h"

namespace kesto {

enum TGraphicsBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };

// Draws a frame `width` pixels wide inside rect (right and bottom exclusive, clipped to the bitmap),
// blended with alpha, then shrinks rect by width on every side. bvSpace takes the room without drawing;
// bvNone, or a width of 0 or less, does nothing at all.
void DrawFrame3D(TKestoBitmap& bmp, TRect& rect, int width, TGraphicsBevelCut kind, TKestoPixel light,
                 TKestoPixel shadow);

} // namespace kesto
