/*
 * Draws a panel-style frame as nested bands and computes the rectangle left inside it. Both paths
 * shrink the rectangle by the same steps and share one test for whether a bevel takes up space; if
 * they diverged, contents would no longer line up with the drawn frame.
 */
#include "pack/KestoBevelFrame.h"

namespace kesto {

namespace {
bool Draws(TPanelBevel kind, int width) { return kind != bvNone && width > 0; }
TRect Inset(const TRect& r, int d) { return Rect(r.Left + d, r.Top + d, r.Right - d, r.Bottom - d); }
} // namespace

void DrawKestoBevel(TKestoBitmap& bmp, TRect& r, TPanelBevel kind, int width, TKestoPixel light, TKestoPixel shadow) {
  if (!Draws(kind, width)) return;
  DrawFrame3D(bmp, r, width, kind, light, shadow);
}

// With both bevels 2 wide and a border of 3, a 100 x 40 rectangle loses 7 per side and becomes (7,
// 7, 93, 33).
TRect KestoFrameInterior(TRect r, TPanelBevel outer, TPanelBevel inner, int bevelWidth, int borderWidth) {
  if (Draws(outer, bevelWidth)) r = Inset(r, bevelWidth);
  r = Inset(r, borderWidth);
  if (Draws(inner, bevelWidth)) r = Inset(r, bevelWidth);
  return r;
}

TRect DrawKestoFrame(TKestoBitmap& bmp, TRect r, TPanelBevel outer, TPanelBevel inner, int bevelWidth, int borderWidth,
                     TKestoBevelColors outerColors, TKestoBevelColors innerColors) {
  DrawKestoBevel(bmp, r, outer, bevelWidth, outerColors.light, outerColors.shadow);
  r = Inset(r, borderWidth);
  DrawKestoBevel(bmp, r, inner, bevelWidth, innerColors.light, innerColors.shadow);
  return r;
}

} // namespace kesto
