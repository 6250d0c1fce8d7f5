/*
 * Turns boxes given in pixel-edge coordinates into calls to the antialiased shape functions, which
 * count from pixel centres. Fills, bands and outlines share one vertical gradient helper, and the
 * halo is a plain fill blurred on a separate layer.
 */
#include "tools/designdata/paint.h"

#include <algorithm>
#include <cmath>

#include "kestobitmap/blur.h"
#include "kestobitmap/gradient.h"
#include "kestobitmap/shapes.h"

namespace kesto::designdata {

TKestoPixel Mix(TKestoPixel a, TKestoPixel b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  // The difference is taken as int and may be negative: from 200 to 100 at 0.25 gives 175.
  auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
  return {m(a.blue, b.blue), m(a.green, b.green), m(a.red, b.red), m(a.alpha, b.alpha)};
}

TKestoPixel WithAlpha(TKestoPixel c, uint8_t a) {
  c.alpha = a;
  return c;
}

namespace {
// Shapes take pixel-centre coordinates: the edge at e is the centre coordinate e − 0.5.
constexpr float kEdge = 0.5f;

// Both ends have the same x, so the colour changes only down the box.
TKestoGradientScanner Vertical(const TBox& box, TKestoPixel top, TKestoPixel bottom) {
  return TKestoGradientScanner(top, bottom, gtLinear, {0, box.Top + kEdge}, {0, box.Bottom - kEdge});
}
} // namespace

void FillBox(TKestoBitmap& bmp, const TBox& box, float radius, TKestoPixel top, TKestoPixel bottom) {
  TKestoGradientScanner paint = Vertical(box, top, bottom);
  // A box from 0 to 10 is passed as -0.5 to 9.5, which covers pixels 0 to 9 fully.
  FillRoundRectAntialias(bmp, box.Left - kEdge, box.Top - kEdge, box.Right - kEdge, box.Bottom - kEdge, radius, radius,
                         TKestoPaint::Of(paint));
}

void FillTopBand(TKestoBitmap& bmp, const TBox& box, float radius, float height, TKestoPixel top, TKestoPixel bottom) {
  // The gradient is built on the band, not the box, so `bottom` is reached where the band ends.
  const TBox band{box.Left, box.Top, box.Right, box.Top + height};
  TKestoGradientScanner paint = Vertical(band, top, bottom);
  FillRoundRectAntialias(bmp, band.Left - kEdge, band.Top - kEdge, band.Right - kEdge, band.Bottom - kEdge, radius,
                         radius, TKestoPaint::Of(paint), rrBottomLeftSquare | rrBottomRightSquare);
}

void StrokeBox(TKestoBitmap& bmp, const TBox& box, float radius, TKestoPixel top, TKestoPixel bottom) {
  TKestoGradientScanner paint = Vertical(box, top, bottom);
  // The pen's centre line runs through the middle of the outer pixel ring.
  const float r = std::max(radius - kEdge, 0.0f);
  // For a box from 3 to 45 the line runs from 3 to 44, and its half pixel either side fills the
  // box's outermost pixels.
  RoundRectAntialias(bmp, box.Left, box.Top, box.Right - 1, box.Bottom - 1, r, r, TKestoPaint::Of(paint), 1.0f);
}

void Halo(TKestoBitmap& bmp, const TBox& box, float radius, TKestoPixel color, int blur) {
  // As large as the target, so the blur can spread beyond the box and the layer goes back at 0, 0.
  TKestoBitmap layer(bmp.Width(), bmp.Height());
  FillBox(layer, box, radius, color, color);
  bmp.PutImage(0, 0, FastRadialBlur(layer, blur));
}

} // namespace kesto::designdata
