#include "pack/KestoFocusRing.h"

#include <algorithm>
#include <cmath>

#include "pack/KestoControlsTypes.h"
#include "platform/forms/screen.h"

namespace kesto {

int FocusRingWidth() { return std::max(1, int(std::lround(Screen.PixelsPerInch() / 96.0))); }

TKestoPixel FocusRingColor(TColor text) { return ColorToPixelWithAlpha(ResolveDefaultColor(text, clWindowText), 255); }

void DrawFocusRing(TKestoBitmap& b, const TRect& r, int inset, float rx, float ry, TRoundRectangleOptions corners,
                   TKestoPixel color) {
  const int w = FocusRingWidth();
  // Integer coordinates are pixel centres: the pen's middle lies on a centre for an odd width and between
  // two pixels for an even one, so either way it covers whole pixels.
  const float d = float(inset) + float(w - 1) / 2.0f;
  const float x1 = float(r.Left) + d, y1 = float(r.Top) + d, x2 = float(r.Right) - d, y2 = float(r.Bottom) - d;
  if (x2 - x1 < 2 * w || y2 - y1 < 2 * w) return; // no room inside the body
  RoundRectAntialias(b, x1, y1, x2, y2, std::max(0.0f, rx - d), std::max(0.0f, ry - d), TKestoPaint::Solid(color),
                     float(w), corners);
}

void DrawFocusRingEllipse(TKestoBitmap& b, const TRect& r, int inset, TKestoPixel color) {
  const int w = FocusRingWidth();
  const float d = float(inset) + float(w - 1) / 2.0f;
  const float rx = float(r.Right - r.Left) / 2.0f - d, ry = float(r.Bottom - r.Top) / 2.0f - d;
  if (rx < 2 * w || ry < 2 * w) return;
  EllipseAntialias(b, float(r.Left + r.Right) / 2.0f, float(r.Top + r.Bottom) / 2.0f, rx, ry, TKestoPaint::Solid(color),
                   float(w));
}

} // namespace kesto
