#include "tools/designdata/pictures.h"

#include <array>
#include <cmath>

#include "kestobitmap/blur.h"
#include "kestobitmap/gradient.h"
#include "kestobitmap/shapes.h"
#include "tools/designdata/paint.h"

namespace kesto::designdata {

namespace {

constexpr TKestoPixel kWhite = Hex(0xFFFFFF);
constexpr TKestoPixel kBlack = Hex(0x000000);

// Radial shading lit from the top left: `light` at the lit spot, `dark` at `reach` pixels from it.
TKestoGradientScanner LitFromTopLeft(float cx, float cy, float r, TKestoPixel light, TKestoPixel dark, float reach) {
  const TPointF spot{cx - 0.4f * r, cy - 0.45f * r};
  return TKestoGradientScanner(light, dark, gtRadial, spot, {spot.x + reach, spot.y});
}

// A soft shadow of an ellipse, blurred on its own layer and blended under what comes next.
void EllipseShadow(TKestoBitmap& bmp, float cx, float cy, float rx, float ry, uint8_t alpha, int blur) {
  TKestoBitmap layer(bmp.Width(), bmp.Height());
  FillEllipseAntialias(layer, cx, cy, rx, ry, TKestoPaint::Solid(WithAlpha(kBlack, alpha)));
  bmp.PutImage(0, 0, FastRadialBlur(layer, blur));
}

} // namespace

TKestoBitmap PaintFolderGlyph() {
  TKestoBitmap g(24, 22);
  Halo(g, {2, 4, 23, 21}, 2, WithAlpha(kBlack, 60), 1);
  // Back panel with its tab: both filled in the outline colour, then their insides, so one outline
  // runs round the pair.
  const TKestoPixel outline = Hex(0xA8741A);
  FillBox(g, {1, 2, 10, 7}, 1.5f, outline, outline);
  FillBox(g, {1, 4, 23, 20}, 2, outline, outline);
  FillBox(g, {2, 3, 9, 7}, 0.5f, Hex(0xEDBB55), Hex(0xE3AE45));
  FillBox(g, {2, 5, 22, 19}, 1, Hex(0xE3AE45), Hex(0xC98E27));
  // A sheet of paper peeking out.
  FillBox(g, {3, 6, 21, 12}, 0.5f, Hex(0xFFFFFF), Hex(0xEEEEEE));
  StrokeBox(g, {3, 6, 21, 12}, 0.5f, WithAlpha(kBlack, 30), WithAlpha(kBlack, 50));
  // Front panel, lit from the top left.
  FillBox(g, {1, 9, 23, 21}, 2, Hex(0xFFE28E), Hex(0xF1B43C));
  StrokeBox(g, {2, 10, 22, 20}, 1, WithAlpha(kWhite, 170), WithAlpha(kWhite, 0));
  StrokeBox(g, {1, 9, 23, 21}, 2, Hex(0xB8801F), Hex(0x9A6A14));
  return g;
}

TKestoBitmap PaintBouncingBall() {
  constexpr int fw = 40, fh = 43;
  constexpr float floorY = 39.5f, radius = 8.5f, lift = 22;
  // Height through the cycle: a parabola that starts on the floor and peaks at frame 4; the ball is
  // squashed where it lands and stretched while it moves fast.
  constexpr std::array<float, kSpriteFrames> squash = {0.84f, 1.06f, 1.02f, 1.0f, 1.0f, 1.0f, 1.02f, 1.06f};
  TKestoBitmap strip(fw * kSpriteFrames, fh);
  for (int k = 0; k < kSpriteFrames; ++k) {
    TKestoBitmap f(fw, fh);
    const float t = k / float(kSpriteFrames);
    const float height = 4 * lift * t * (1 - t);
    const float ry = radius * squash[size_t(k)], rx = radius / squash[size_t(k)];
    const float cx = 24, cy = floorY - 1 - ry - height;
    const float near = 1 - height / lift;
    EllipseShadow(f, cx + 1.5f, floorY, 5 + 5 * near, 1.6f + 0.6f * near, uint8_t(60 + 110 * near), 1);
    TKestoGradientScanner shade = LitFromTopLeft(cx, cy, radius, Hex(0xFF8363), Hex(0x9C1A0B), 1.7f * radius);
    FillEllipseAntialias(f, cx, cy, rx, ry, TKestoPaint::Of(shade));
    EllipseAntialias(f, cx, cy, rx - 0.4f, ry - 0.4f, TKestoPaint::Solid(Hex(0x7A1608, 120)), 0.8f);
    FillEllipseAntialias(f, cx - 0.35f * rx, cy - 0.45f * ry, 0.3f * rx, 0.2f * ry,
                         TKestoPaint::Solid(WithAlpha(kWhite, 190)));
    strip.PutImage(k * fw, 0, f, dmSet);
  }
  // Only the untouched background is keyed; soft edges keep their own colour and alpha.
  for (int y = 0; y < strip.Height(); ++y)
    for (int x = 0; x < strip.Width(); ++x)
      if (strip.GetPixel(x, y).alpha == 0) strip.SetPixel(x, y, kSpriteKey);
  return strip;
}

TKestoBitmap PaintStar() {
  TKestoBitmap s(16, 16);
  std::array<TPointF, 10> points;
  for (size_t i = 0; i < points.size(); ++i) {
    const double a = -M_PI / 2 + double(i) * M_PI / 5;
    const float r = i % 2 ? 3.1f : 7.4f;
    points[i] = {7.5f + r * float(std::cos(a)), 8.2f + r * float(std::sin(a))};
  }
  TKestoGradientScanner gold(Hex(0xFFF0A0), Hex(0xE88A00), gtLinear, {4, 2}, {12, 14});
  FillPolyAntialias(s, points, TKestoPaint::Of(gold));
  TKestoPen pen;
  pen.Width = 0.8f;
  DrawPolygonAntialias(s, points, TKestoPaint::Solid(Hex(0xA85F00, 200)), pen);
  return s;
}

TKestoBitmap PaintKnobIcon() {
  TKestoBitmap icon(48, 48);
  const TBox tile{3, 2, 45, 44};
  Halo(icon, tile.Moved(0, 1.5f), 9, WithAlpha(kBlack, 110), 2);
  FillBox(icon, tile, 9, Hex(0x62B0FF), Hex(0x2B5CC9));
  FillTopBand(icon, tile.Inset(1), 8, tile.Height() / 2 - 1, WithAlpha(kWhite, 110), WithAlpha(kWhite, 20));
  StrokeBox(icon, tile, 9, Hex(0x2451A8), Hex(0x173A80));
  // A knob: shadowed dial, lit rim, white pointer.
  const float cx = 24, cy = 24, r = 11;
  EllipseShadow(icon, cx + 0.8f, cy + 1.6f, r, r, 110, 2);
  TKestoGradientScanner dial = LitFromTopLeft(cx, cy, r, Hex(0xFFFFFF), Hex(0xB9C7DC), 1.9f * r);
  FillEllipseAntialias(icon, cx, cy, r, r, TKestoPaint::Of(dial));
  EllipseAntialias(icon, cx, cy, r - 0.5f, r - 0.5f, TKestoPaint::Solid(Hex(0x1E3F82, 150)), 1);
  const double a = -M_PI / 4;
  DrawLineAntialias(icon, cx, cy, cx + 7 * float(std::cos(a)), cy + 7 * float(std::sin(a)),
                    TKestoPaint::Solid(Hex(0x2B5CC9)), 2.4f);
  FillEllipseAntialias(icon, cx, cy, 2, 2, TKestoPaint::Solid(Hex(0x2B5CC9)));
  return icon;
}

} // namespace kesto::designdata
