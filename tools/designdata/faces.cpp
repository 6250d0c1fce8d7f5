// The face painters behind the strip table. Light comes from the top left: faces run lighter at the top,
// carry a white line along their top edge and a soft shadow below; pressed faces lose both and take an
// inner shadow along the top instead, so they read as pushed in.
#include <algorithm>
#include <cmath>

#include "tools/designdata/paint.h"
#include "tools/designdata/strips.h"

namespace kesto::designdata {

namespace {

constexpr TKestoPixel kWhite = Hex(0xFFFFFF);
constexpr TKestoPixel kBlack = Hex(0x000000);

// A rounded button face: drop shadow, hover halo, gradient body, gloss, top light, border.
void PaintRounded(TKestoBitmap& f, const TStripDesign& s, TFaceState state) {
  const TFaceColors& c = s.Colors[state];
  const bool hover = state == fsHover, pressed = state == fsPressed, disabled = state == fsDisabled;
  const TBox body{s.Margin, s.Margin, f.Width() - s.Margin, f.Height() - s.Margin};
  const TBox inner = body.Inset(1);
  const float r = s.Radius, ri = std::max(r - 1, 0.0f);
  const bool outerGlow = s.Margin >= 2;

  // Without room for a blur the shadow is a crisp line under the face, which keeps it out of the edges.
  if (s.Shadow && !pressed && !disabled)
    Halo(f, body.Moved(0, 1), r, WithAlpha(kBlack, s.Shadow), s.Margin >= 2 ? 1 : 0);
  if (hover && s.Glow.alpha && outerGlow) Halo(f, body.Inset(-1), r + 1, s.Glow, int(s.Margin) - 1);
  FillBox(f, body, r, c.Top, c.Bottom);
  if (hover && s.Glow.alpha && !outerGlow) {
    StrokeBox(f, inner, ri, s.Glow, WithAlpha(s.Glow, s.Glow.alpha / 3));
    StrokeBox(f, inner.Inset(1), std::max(ri - 1, 0.0f), WithAlpha(s.Glow, s.Glow.alpha / 2), WithAlpha(s.Glow, 0));
  }
  if (s.Gloss && !disabled) {
    const uint8_t g = pressed ? s.Gloss / 3 : s.Gloss;
    FillTopBand(f, inner, ri, inner.Height() / 2, WithAlpha(kWhite, g), WithAlpha(kWhite, g / 2));
  }
  // A short inner shadow: windows that magnify a frame by plain stretching turn each row into a band.
  if (pressed)
    FillTopBand(f, inner, ri, std::min(4.0f, inner.Height() / 3), WithAlpha(kBlack, 55), WithAlpha(kBlack, 0));
  else if (s.Highlight)
    StrokeBox(f, inner, ri, WithAlpha(kWhite, disabled ? s.Highlight / 2 : s.Highlight), WithAlpha(kWhite, 0));
  StrokeBox(f, body, r, c.Border, Mix(c.Border, kBlack, 0.2));
  // Disabled faces also let the window through a little, so they read as out of use on any ground.
  if (disabled) f.ApplyGlobalOpacity(185);
}

// A pill-shaped switch: the track takes the state's colours, the knob sits left (off) or right (on,
// the pressed frame, which a toggling button shows while checked).
void PaintSwitch(TKestoBitmap& f, const TStripDesign& s, TFaceState state) {
  const TFaceColors& c = s.Colors[state];
  const bool on = state == fsPressed, disabled = state == fsDisabled;
  const TBox track{s.Margin, s.Margin, f.Width() - s.Margin, f.Height() - s.Margin};
  const float r = track.Height() / 2;
  if (s.Shadow && !disabled) Halo(f, track.Moved(0, 1), r, WithAlpha(kBlack, s.Shadow), 1);
  FillBox(f, track, r, c.Top, c.Bottom);
  // The track is a groove: shaded along its top.
  FillTopBand(f, track.Inset(1), r - 1, track.Height() / 2, WithAlpha(kBlack, disabled ? 20 : 45),
              WithAlpha(kBlack, 0));
  StrokeBox(f, track, r, c.Border, c.Border);

  const float d = track.Height() - 2;
  const float left = on ? track.Right - 1 - d : track.Left + 1;
  const TBox knob{left, track.Top + 1, left + d, track.Top + 1 + d};
  if (!disabled) Halo(f, knob.Moved(0, 1), d / 2, WithAlpha(kBlack, 90), 1);
  if (state == fsHover && s.Glow.alpha) Halo(f, knob.Inset(-1), d / 2 + 1, s.Glow, 2);
  FillBox(f, knob, d / 2, disabled ? Hex(0xF6F6F6) : kWhite, disabled ? Hex(0xECECEC) : Hex(0xE4E6E9));
  StrokeBox(f, knob, d / 2, WithAlpha(kBlack, disabled ? 30 : 55), WithAlpha(kBlack, disabled ? 40 : 80));
}

// Share of a pixel's area on a diagonal stripe: stripes 3 of every 8 pixels across x + y, measured on a
// 4 × 4 grid of samples. Period 8 divides the tile, so the tile repeats without a seam.
double StripeCover(int x, int y) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      const double u = x + (sx + 0.5) / 4 + y + (sy + 0.5) / 4;
      const double m = u - 8 * std::floor(u / 8);
      inside += m < 3;
    }
  return inside / 16.0;
}

// A 2-pixel frame round a centre made to be tiled: the outer ring is the border, the inner ring a bevel
// lit from the top left (reversed when pressed); Top is the centre's ground, Bottom its stripes.
void PaintPattern(TKestoBitmap& f, const TStripDesign& s, TFaceState state) {
  const TFaceColors& c = s.Colors[state];
  const int w = f.Width(), h = f.Height();
  TKestoPixel light = Mix(c.Top, kWhite, 0.75), dark = Mix(c.Top, kBlack, 0.14);
  if (state == fsPressed) std::swap(light, dark);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      TKestoPixel p;
      const bool outer = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const bool ring = x == 1 || y == 1 || x == w - 2 || y == h - 2;
      if (outer) {
        const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
        p = corner ? WithAlpha(c.Border, 90) : c.Border;
      } else if (ring) {
        const bool lit = x == 1 || y == 1, shaded = x == w - 2 || y == h - 2;
        p = lit && shaded ? Mix(light, dark, 0.5) : lit ? light : dark;
      } else {
        p = Mix(c.Top, c.Bottom, StripeCover(x - 2, y - 2));
      }
      f.SetPixel(x, y, p);
    }
}

} // namespace

TKestoBitmap PaintFace(const TStripDesign& design, TFaceState state) {
  TKestoBitmap f(design.FrameWidth, design.FrameHeight);
  switch (design.Kind) {
    case fkRounded: PaintRounded(f, design, state); break;
    case fkSwitch: PaintSwitch(f, design, state); break;
    case fkPattern: PaintPattern(f, design, state); break;
  }
  return f;
}

TKestoBitmap PaintStrip(const TStripDesign& design) {
  TKestoBitmap strip(design.FrameWidth, design.FrameHeight * kStateCount);
  for (int k = 0; k < kStateCount; ++k)
    strip.PutImage(0, k * design.FrameHeight, PaintFace(design, TFaceState(k)), dmSet);
  return strip;
}

} // namespace kesto::designdata
