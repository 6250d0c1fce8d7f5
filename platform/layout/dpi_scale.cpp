/*
 * Rescales lengths, rectangles and fonts between DPIs; the rectangle and font functions both rely
 * on the one rounding function.
 */
#include "platform/layout/dpi_scale.h"

#include <cstdint>
#include <cstdlib>

namespace kesto {

int ScaleFromDPI(int value, int toDPI, int fromDPI) {
  if (fromDPI == 0 || toDPI == fromDPI) return value;
  const int64_t num = int64_t(value) * toDPI;
  const int64_t den = fromDPI;
  // Round |num / den| half up, then put the sign back: halves move away from zero.
  const int64_t mag = (2 * std::llabs(num) + std::llabs(den)) / (2 * std::llabs(den));
  // From 96 to 144, 5 gives mag = (1440 + 96) / 192 = 8, and -5 gives -8.
  return int((num < 0) != (den < 0) ? -mag : mag);
}

TRect ScaleBoundsFromDPI(const TRect& b, int dpiX, int dpiY, int fromDPI) {
  const int left = ScaleFromDPI(b.Left, dpiX, fromDPI), top = ScaleFromDPI(b.Top, dpiY, fromDPI);
  // Equal widths stay equal at any position: from 96 to 144, left 1 and width 1 give right 4.
  return Rect(left, top, left + ScaleFromDPI(b.Width(), dpiX, fromDPI), top + ScaleFromDPI(b.Height(), dpiY, fromDPI));
}

void ScaleFontFromDPI(TFont& font, int toDPI, int fromDPI) {
  if (toDPI < 1 || fromDPI < 1) return;
  font.BeginUpdate();
  // A zero height stays zero; a negative one keeps its sign.
  if (font.Height() != 0) font.SetHeight(ScaleFromDPI(font.Height(), toDPI, fromDPI));
  font.SetPixelsPerInch(toDPI);
  font.EndUpdate();
}

} // namespace kesto
