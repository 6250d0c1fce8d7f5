#pragma once
// The 3D bevel frame that the pack's drawing surfaces put on their cached faces: the drawing library's
// frame with the border gap and the inner bevel of a panel.
#include "kestobitmap/bitmap.h"
#include "platform/paint/bevel.h"

namespace kesto {

// Frame `width` pixels wide along the inside of `r`, blended, light on the lit edges and shadow on
// the others; `r` shrinks by `width` unless the kind is bvNone or the width is 0 or less.
void DrawKestoBevel(TKestoBitmap& bmp, TRect& r, TPanelBevel kind, int width, TKestoPixel light, TKestoPixel shadow);

// Light and shadow of one frame.
struct TKestoBevelColors {
  TKestoPixel light, shadow;
};

// The rectangle left inside an outer bevel, a border and an inner bevel, as the frames shrink it.
TRect KestoFrameInterior(TRect r, TPanelBevel outer, TPanelBevel inner, int bevelWidth, int borderWidth);

// Outer bevel, border gap and inner bevel drawn into `bmp` along `r`; returns the interior.
TRect DrawKestoFrame(TKestoBitmap& bmp, TRect r, TPanelBevel outer, TPanelBevel inner, int bevelWidth, int borderWidth,
                     TKestoBevelColors outerColors, TKestoBevelColors innerColors);

} // namespace kesto
