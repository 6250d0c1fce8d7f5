/*
 * Fills spans and single pixels from a repeating bitmap, widening coordinates to long long so that
 * subtracting the origin cannot overflow an int.
 */
#include "kestobitmap/texture.h"

#include <algorithm>

namespace kesto {

void TKestoTextureScanner::ScanLine(int x, int y, int count, TKestoPixel* out) {
  if (count <= 0) return;
  const TKestoBitmap& t = *m_texture;
  if (t.Empty()) {
    std::fill_n(out, count, KestoTransparent);
    return;
  }
  const TKestoPixel* row = t.ScanLine(WrapCoordinate((long long)y - m_originY, t.Height()));
  // Only the first run may start inside the row: width 8, tx 6 and count 12 copy 2, 8 and 2
  // pixels.
  for (int tx = WrapCoordinate((long long)x - m_originX, t.Width()); count > 0; tx = 0) {
    const int run = std::min(count, t.Width() - tx);
    out = std::copy_n(row + tx, run, out);
    count -= run;
  }
}

TKestoPixel TKestoTextureScanner::ScanAt(int x, int y) {
  const TKestoBitmap& t = *m_texture;
  if (t.Empty()) return KestoTransparent;
  const int tx = WrapCoordinate((long long)x - m_originX, t.Width());
  return t.ScanLine(WrapCoordinate((long long)y - m_originY, t.Height()))[tx];
}

} // namespace kesto
