#include "kestobitmap/composite.h"

#include <algorithm>
#include <vector>

namespace kesto {

void CompositeSpan(TKestoBitmap& dst, int x, int y, int count, const uint8_t* cov, const TKestoPaint& paint,
                   TDrawMode mode) {
  if (y < 0 || y >= dst.Height()) return;
  int skip = std::max(0, -x);
  int x0 = x + skip;
  int x1 = std::min(x + count, dst.Width());
  if (x0 >= x1) return;
  if (cov) cov += skip;
  const int n = x1 - x0;
  TKestoPixel* d = dst.ScanLine(y) + x0;

  thread_local std::vector<TKestoPixel> colors;
  const TKestoPixel* src = nullptr;
  if (paint.Scanner) {
    colors.resize(size_t(n));
    paint.Scanner->ScanLine(x0, y, n, colors.data());
    src = colors.data();
  }
  for (int i = 0; i < n; ++i) {
    const uint8_t c = cov ? cov[i] : 255;
    if (c == 0) continue;
    TKestoPixel s = src ? src[i] : paint.Color;
    if (mode == dmSet || mode == dmSetExceptTransparent || mode == dmXor) {
      // Replace-style modes replace where covered and blend the anti-aliased fringe.
      if (c == 255) CombinePixel(d[i], s, mode);
      else BlendPixel(d[i], WithCoverage(s, c));
    } else {
      CombinePixel(d[i], WithCoverage(s, c), mode);
    }
  }
}

void CompositeMask(TKestoBitmap& dst, int x, int y, const uint8_t* mask, int maskWidth, int maskHeight, int stride,
                   const TKestoPaint& paint, TDrawMode mode) {
  for (int row = 0; row < maskHeight; ++row) CompositeSpan(dst, x, y + row, maskWidth, mask + size_t(row) * stride, paint, mode);
}

} // namespace kesto
