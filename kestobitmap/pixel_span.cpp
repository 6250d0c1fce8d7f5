#include "kestobitmap/pixel_span.h"

#include <algorithm>
#include <cstring>

namespace kesto {

void CombineSpanSolid(TKestoPixel* d, int count, TKestoPixel c, TDrawMode mode) {
  if (count <= 0) return;
  switch (mode) {
    case dmSet: std::fill_n(d, count, c); return;
    case dmSetExceptTransparent:
      if (c.alpha != 0) std::fill_n(d, count, c);
      return;
    case dmDrawWithTransparency:
      if (c.alpha == 0) return;
      if (c.alpha == 255) {
        std::fill_n(d, count, c);
        return;
      }
      if (count < 16) {
        for (int i = 0; i < count; ++i) BlendPixel(d[i], c);
        return;
      }
      {
        // Through the vector row blend, a stripe of the colour at a time.
        TKestoPixel stripe[64];
        std::fill_n(stripe, 64, c);
        for (int i = 0; i < count; i += 64) BlendSpan(d + i, stripe, std::min(64, count - i));
      }
      return;
    default:
      for (int i = 0; i < count; ++i) CombinePixel(d[i], c, mode);
      return;
  }
}

void CombineSpan(TKestoPixel* d, const TKestoPixel* s, int count, TDrawMode mode, uint8_t opacity) {
  if (count <= 0) return;
  if (mode == dmDrawWithTransparency) {
    BlendSpan(d, s, count, opacity);
    return;
  }
  if (opacity == 255) {
    if (mode == dmSet) {
      if (d != s) std::memcpy(d, s, size_t(count) * sizeof(TKestoPixel));
      return;
    }
    for (int i = 0; i < count; ++i) CombinePixel(d[i], s[i], mode);
    return;
  }
  for (int i = 0; i < count; ++i) CombinePixel(d[i], WithCoverage(s[i], opacity), mode);
}

} // namespace kesto
