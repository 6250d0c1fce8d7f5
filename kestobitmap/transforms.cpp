// Whole-bitmap pixel transforms: colour replacement, alpha scaling, greyscale, mirrors and quarter turns.
#include <algorithm>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/gamma.h"

namespace kesto {

namespace {
// (scale + 1) * alpha div 256: exact at both ends (255 keeps, 0 clears), never above the input.
inline void ScaleAlpha(TKestoPixel& p, uint32_t scale) {
  // Scale 128 on alpha 200 gives 129 * 200 >> 8 = 100. Small products fall to 0, as scale 1 on
  // alpha 100 does, and then the colour is cleared too.
  p.alpha = uint8_t(((scale + 1) * p.alpha) >> 8);
  if (p.alpha == 0) p = KestoTransparent;
}
} // namespace

void TKestoBitmap::ReplaceColor(TKestoPixel before, TKestoPixel after) {
  for (TKestoPixel& p : m_pixels)
    if (p == before) p = after;
}

void TKestoBitmap::ApplyGlobalOpacity(uint8_t opacity) {
  // Leaves every pixel as it is, including the colour of those with alpha 0, which ScaleAlpha
  // would reset.
  if (opacity == 255) return;
  for (TKestoPixel& p : m_pixels) ScaleAlpha(p, opacity);
}

void TKestoBitmap::ApplyMask(const TKestoBitmap& mask, int x, int y) {
  // Pixels outside the mask's rectangle keep their alpha; inside it the mask's red channel is the
  // scale.
  const TRect r = IntersectRect({x, y, x + mask.Width(), y + mask.Height()}, BoundsRect());
  for (int row = r.Top; row < r.Bottom; ++row) {
    TKestoPixel* d = ScanLine(row);
    const TKestoPixel* m = mask.ScanLine(row - y);
    for (int col = r.Left; col < r.Right; ++col) ScaleAlpha(d[col], m[col - x].red);
  }
}

void TKestoBitmap::BlendMultiply(const TKestoBitmap& source, int x, int y) {
  const TRect r = IntersectRect({x, y, x + source.Width(), y + source.Height()}, BoundsRect());
  for (int row = r.Top; row < r.Bottom; ++row) {
    TKestoPixel* d = ScanLine(row);
    const TKestoPixel* s = source.ScanLine(row - y);
    for (int col = r.Left; col < r.Right; ++col) {
      TKestoPixel& p = d[col];
      const TKestoPixel g = s[col - x];
      const uint32_t a = p.alpha, na = 255 - a;
      // The product counts by the destination's alpha and the plain source by the rest. With pv
      // 200 and gv 128, alpha 255 gives 100 * 255 >> 8 = 99, while alpha 0 gives 128 * 255 >> 8 =
      // 127. The result takes the source's alpha.
      auto channel = [&](uint32_t pv, uint32_t gv) { return uint8_t(((pv * gv >> 8) * a + gv * na) >> 8); };
      p = {channel(p.blue, g.blue), channel(p.green, g.green), channel(p.red, g.red), g.alpha};
      if (p.alpha == 0) p = KestoTransparent;
    }
  }
}

TRect TKestoBitmap::GetImageBounds() const {
  // Starts with reversed extremes so that the first row with a visible pixel sets all four. right
  // and bottom are inclusive until the return adds 1, and right stays -1 when no pixel has alpha.
  int left = m_width, top = m_height, right = -1, bottom = -1;
  for (int y = 0; y < m_height; ++y) {
    const TKestoPixel* row = ScanLine(y);
    int x0 = 0;
    while (x0 < m_width && row[x0].alpha == 0) ++x0;
    if (x0 == m_width) continue;
    // Needs no lower bound: the scan from the left found a visible pixel at x0, so this one stops
    // there at the latest.
    int x1 = m_width - 1;
    while (row[x1].alpha == 0) --x1;
    left = std::min(left, x0);
    right = std::max(right, x1);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < 0) return {};
  return {left, top, right + 1, bottom + 1};
}

void TKestoBitmap::InplaceGrayscale() { InplaceGrayscale(BoundsRect()); }

void TKestoBitmap::InplaceGrayscale(const TRect& rect) {
  const TRect r = IntersectRect(rect, BoundsRect());
  const uint16_t* expand = GammaExpandTable();
  const uint8_t* compress = GammaCompressTable();
  for (int y = r.Top; y < r.Bottom; ++y) {
    TKestoPixel* row = ScanLine(y);
    for (int x = r.Left; x < r.Right; ++x) {
      TKestoPixel& p = row[x];
      // Luminance of the linear-light channels, weights of 1024.
      const uint32_t l = (306u * expand[p.red] + 601u * expand[p.green] + 117u * expand[p.blue] + 512) >> 10;
      // The weights add up to 1024, so l never exceeds the largest expanded channel, and three
      // equal channels give their own value back. Alpha is left alone.
      p.red = p.green = p.blue = compress[l];
    }
  }
}

void TKestoBitmap::FlipHorizontal() {
  for (int y = 0; y < m_height; ++y) std::reverse(ScanLine(y), ScanLine(y) + m_width);
}

void TKestoBitmap::FlipVertical() {
  // Stops where the rows meet, so the middle row of an odd height stays put and a height of 0 does
  // nothing.
  for (int y = 0, z = m_height - 1; y < z; ++y, --z) std::swap_ranges(ScanLine(y), ScanLine(y) + m_width, ScanLine(z));
}

TKestoBitmap TKestoBitmap::RotateCW() const {
  // Source (x, y) lands on (H - 1 - y, x).
  TKestoBitmap out(m_height, m_width);
  out.TakeSettingsOf(*this);
  for (int y = 0; y < m_height; ++y) {
    const TKestoPixel* s = ScanLine(y);
    // In a 3 x 2 bitmap (0, 0) goes to (1, 0) and (2, 1) to (0, 2).
    for (int x = 0; x < m_width; ++x) out.ScanLine(x)[m_height - 1 - y] = s[x];
  }
  return out;
}

TKestoBitmap TKestoBitmap::RotateCCW() const {
  // Source (x, y) lands on (y, W - 1 - x).
  TKestoBitmap out(m_height, m_width);
  out.TakeSettingsOf(*this);
  for (int y = 0; y < m_height; ++y) {
    const TKestoPixel* s = ScanLine(y);
    // In a 3 x 2 bitmap (0, 0) goes to (0, 2) and (2, 1) to (1, 0).
    for (int x = 0; x < m_width; ++x) out.ScanLine(m_width - 1 - x)[y] = s[x];
  }
  return out;
}

} // namespace kesto
