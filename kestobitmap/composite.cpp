#include "kestobitmap/composite.h"
#include "kestobitmap/pixel_span.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kesto {
namespace {

inline uint8_t ScaleAlpha(uint8_t alpha, uint8_t cov) { return uint8_t(KestoDiv255(uint32_t(alpha) * cov + 127)); }

// Length of the run of 255 bytes starting at p, at most n; eight bytes at a time.
inline int FullRun(const uint8_t* p, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t v;
    std::memcpy(&v, p + i, 8);
    if (v != ~uint64_t(0)) break;
  }
  while (i < n && p[i] == 255) ++i;
  return i;
}

inline int ZeroRun(const uint8_t* p, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t v;
    std::memcpy(&v, p + i, 8);
    if (v != 0) break;
  }
  while (i < n && p[i] == 0) ++i;
  return i;
}

// Replace under partial coverage: mix source and destination by coverage in premultiplied terms, so a
// translucent colour fades out at the edge instead of jumping to a blend.
inline void LerpPixel(TKestoPixel& d, TKestoPixel s, uint8_t c) {
  const uint32_t sw = uint32_t(s.alpha) * c, dw = uint32_t(d.alpha) * (255u - c); // weights scaled by 255
  const uint32_t aw = sw + dw;
  if (aw == 0) {
    d = KestoTransparent;
    return;
  }
  d.blue = uint8_t((s.blue * sw + d.blue * dw + aw / 2) / aw);
  d.green = uint8_t((s.green * sw + d.green * dw + aw / 2) / aw);
  d.red = uint8_t((s.red * sw + d.red * dw + aw / 2) / aw);
  d.alpha = uint8_t(KestoDiv255(aw + 127));
  if (d.alpha == 0) d = KestoTransparent;
}

// One covered pixel with the mode's rule. Replace modes mix by coverage at the anti-aliased fringe; xor
// applies only where at least half covered, so drawing the same shape twice still restores the pixels.
[[gnu::always_inline]] inline void ApplyCovered(TKestoPixel& d, TKestoPixel s, uint8_t c, TDrawMode mode) {
  switch (mode) {
    case dmDrawWithTransparency:
      if (c != 255) s.alpha = ScaleAlpha(s.alpha, c);
      BlendPixel(d, s);
      break;
    case dmLinearBlend: CombinePixel(d, WithCoverage(s, c), mode); break;
    case dmXor:
      if (c >= 128) CombinePixel(d, s, mode);
      break;
    case dmSetExceptTransparent:
      if (s.alpha == 0) break;
      [[fallthrough]];
    case dmSet:
      if (c == 255) d = s;
      else LerpPixel(d, s, c);
      break;
  }
}

// Solid colour: no per-pixel paint lookup, full-coverage runs of an opaque colour become plain fills.
void SolidSpan(TKestoPixel* d, int n, const uint8_t* cov, TKestoPixel color, TDrawMode mode) {
  const bool fills = mode == dmSet || (color.alpha == 255 && mode != dmXor && mode != dmLinearBlend) ||
                     (mode == dmSetExceptTransparent && color.alpha != 0);
  if ((mode == dmDrawWithTransparency || mode == dmSetExceptTransparent) && color.alpha == 0) return;
  if (!cov) {
    if (fills) FillPixels(d, size_t(n), color);
    else
      for (int i = 0; i < n; ++i) ApplyCovered(d[i], color, 255, mode);
    return;
  }
  int i = 0;
  if (fills) {
    // Eight coverage bytes at a time: whole blocks of full or no coverage take one test each.
    unsigned char pattern[16];
    for (int k = 0; k < 4; ++k) std::memcpy(pattern + 4 * k, &color, 4);
    for (; i + 8 <= n; i += 8) {
      uint64_t v;
      std::memcpy(&v, cov + i, 8);
      if (v == ~uint64_t(0)) {
        std::memcpy(d + i, pattern, 16);
        std::memcpy(d + i + 4, pattern, 16);
      } else if (v != 0) {
        for (int k = i; k < i + 8; ++k) {
          if (cov[k] == 255) d[k] = color;
          else if (cov[k]) ApplyCovered(d[k], color, cov[k], mode);
        }
      }
    }
    for (; i < n; ++i) {
      if (cov[i] == 255) d[i] = color;
      else if (cov[i]) ApplyCovered(d[i], color, cov[i], mode);
    }
    return;
  }
  while (i < n) {
    i += ZeroRun(cov + i, n - i);
    if (i >= n) break;
    const int full = FullRun(cov + i, n - i);
    if (full) {
      for (int k = i; k < i + full; ++k) ApplyCovered(d[k], color, 255, mode);
      i += full;
      continue;
    }
    ApplyCovered(d[i], color, cov[i], mode);
    ++i;
  }
}

} // namespace

void CompositeSpan(TKestoBitmap& dst, int x, int y, int count, const uint8_t* cov, const TKestoPaint& paint,
                   TDrawMode mode) {
  if (y < 0 || y >= dst.Height() || count <= 0) return;
  const int skip = std::max(0, -x);
  int x0 = x + skip;
  int x1 = int(std::min<long long>((long long)x + count, dst.Width()));
  if (x0 >= x1) return;
  if (cov) {
    cov += skip;
    // Trim uncovered ends so a scanner is asked only for pixels that show.
    const int lead = ZeroRun(cov, x1 - x0);
    cov += lead;
    x0 += lead;
    while (x1 > x0 && cov[x1 - x0 - 1] == 0) --x1;
    if (x0 >= x1) return;
  }
  const int n = x1 - x0;
  TKestoPixel* d = dst.ScanLine(y) + x0;

  if (!paint.Scanner) {
    SolidSpan(d, n, cov, paint.Color, mode);
    return;
  }
  thread_local std::vector<TKestoPixel> colors;
  if (colors.size() < size_t(n)) colors.resize(size_t(n));
  paint.Scanner->ScanLine(x0, y, n, colors.data());
  const TKestoPixel* src = colors.data();
  if (!cov && mode == dmSet) {
    std::copy_n(src, n, d);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const uint8_t c = cov ? cov[i] : 255;
    if (c) ApplyCovered(d[i], src[i], c, mode);
  }
}

void CompositeMask(TKestoBitmap& dst, int x, int y, const uint8_t* mask, int maskWidth, int maskHeight, int stride,
                   const TKestoPaint& paint, TDrawMode mode) {
  if (!mask || maskWidth <= 0 || maskHeight <= 0) return;
  const int row0 = std::max(0, -y);
  const int row1 = std::min(maskHeight, dst.Height() - y);
  for (int row = row0; row < row1; ++row)
    CompositeSpan(dst, x, y + row, maskWidth, mask + size_t(row) * size_t(stride), paint, mode);
}

} // namespace kesto
