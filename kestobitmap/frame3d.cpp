/*
 * Paints bevel frames as nested one-pixel rings. DrawFrame3D walks from the outer ring inwards and
 * hands each edge to Row or Column, which clip to the bitmap, so the rectangle may reach past it.
 */
#include "kestobitmap/frame3d.h"

#include <algorithm>

namespace kesto {
namespace {

void Row(TKestoBitmap& bmp, int x1, int x2, int y, TKestoPixel c) { // x1..x2 inclusive
  if (y < 0 || y >= bmp.Height()) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, bmp.Width() - 1);
  TKestoPixel* p = bmp.ScanLine(y);
  for (int x = x1; x <= x2; ++x) BlendPixel(p[x], c);
}

void Column(TKestoBitmap& bmp, int x, int y1, int y2, TKestoPixel c) { // y1..y2 inclusive
  if (x < 0 || x >= bmp.Width()) return;
  y1 = std::max(y1, 0);
  y2 = std::min(y2, bmp.Height() - 1);
  for (int y = y1; y <= y2; ++y) BlendPixel(bmp.ScanLine(y)[x], c);
}

} // namespace

void DrawFrame3D(TKestoBitmap& bmp, TRect& rect, int width, TGraphicsBevelCut kind, TKestoPixel light,
                 TKestoPixel shadow) {
  if (kind == bvNone || width <= 0) return;
  if (kind != bvSpace) {
    const TKestoPixel topLeft = kind == bvRaised ? light : shadow;
    const TKestoPixel bottomRight = kind == bvRaised ? shadow : light;
    for (int i = 0; i < width; ++i) {
      const int l = rect.Left + i, t = rect.Top + i, r = rect.Right - 1 - i, b = rect.Bottom - 1 - i;
      if (l > r || t > b) break;
      // With t == b the top and bottom rows would cover the same pixels and blend them twice.
      if (l == r || t == b) { // a ring one pixel thin: a single line, in the shadow side's colour
        for (int y = t; y <= b; ++y) Row(bmp, l, r, y, bottomRight);
        break;
      }
      // A 4 by 3 ring takes 3 pixels on top, 1 left, 3 right and 3 at the bottom: 10, none shared.
      Row(bmp, l, r - 1, t, topLeft);
      Column(bmp, l, t + 1, b - 1, topLeft);
      Column(bmp, r, t, b, bottomRight);
      Row(bmp, l, r - 1, b, bottomRight);
    }
  }
  // Also runs after an early break, so a width past half the rectangle inverts it: 3 on 4 pixels
  // leaves Width() at -2.
  rect = {rect.Left + width, rect.Top + width, rect.Right - width, rect.Bottom - width};
}

} // namespace kesto
