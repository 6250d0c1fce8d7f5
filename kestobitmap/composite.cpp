#include "kestobitmap/composite.h"
#include "kestobitmap/pixel_span.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kesto {
namespace {

inline uint8_t ScaleAlpha(uint8_t alpha, uint8_t cov) { return uint8_t(KestoDiv255(uint32_t(alpha) * cov + 127)); }

// Length of the run of bytes equal to `B` starting at p, at most n; eight bytes at a time.
template <uint8_t B>
inline int RunOf(const uint8_t* p, int n) {
  constexpr uint64_t kWord = uint64_t(B) * 0x0101010101010101ull;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t v;
    std::memcpy(&v, p + i, 8);
    if (v != kWord) break;
  }
  while (i < n && p[i] == B) ++i;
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

// Alpha blending of an opaque colour under coverage, eight coverage bytes at a time: whole blocks of
// full or no coverage are stores or skips, a lone edge block goes pixel by pixel, and a run of edge
// blocks (a row cut by a fractional top or bottom) through the vector mask blend. A translucent colour
// goes through the mask blend whole.
void BlendSolidSpan(TKestoPixel* d, int n, const uint8_t* cov, TKestoPixel color) {
  if (color.alpha != 255) {
    BlendMaskSpan(d, cov, n, color);
    return;
  }
  auto block = [cov](int i) {
    uint64_t v;
    std::memcpy(&v, cov + i, 8);
    return v;
  };
  auto pixel = [&](int k) {
    if (cov[k] == 255) d[k] = color;
    else if (cov[k]) BlendPixel(d[k], {color.blue, color.green, color.red, ScaleAlpha(255, cov[k])});
  };
  unsigned char pattern[16];
  for (int k = 0; k < 4; ++k) std::memcpy(pattern + 4 * k, &color, 4);
  int i = 0;
  while (i + 8 <= n) {
    const uint64_t v = block(i);
    if (v == ~uint64_t(0)) {
      std::memcpy(d + i, pattern, 16);
      std::memcpy(d + i + 4, pattern, 16);
      i += 8;
    } else if (v == 0) {
      i += 8;
    } else {
      int j = i + 8;
      while (j + 8 <= n && block(j) != 0 && block(j) != ~uint64_t(0)) j += 8;
      if (j - i == 8)
        for (int k = i; k < j; ++k) pixel(k);
      else BlendMaskSpan(d + i, cov + i, j - i, color);
      i = j;
    }
  }
  for (; i < n; ++i) pixel(i);
}

// Solid colour: no per-pixel paint lookup, full-coverage runs of an opaque colour become plain fills.
void SolidSpan(TKestoPixel* d, int n, const uint8_t* cov, TKestoPixel color, TDrawMode mode) {
  const bool fills = mode == dmSet || (color.alpha == 255 && mode != dmXor && mode != dmLinearBlend) ||
                     (mode == dmSetExceptTransparent && color.alpha != 0);
  if ((mode == dmDrawWithTransparency || mode == dmSetExceptTransparent) && color.alpha == 0) return;
  if (cov && mode == dmDrawWithTransparency) {
    BlendSolidSpan(d, n, cov, color);
    return;
  }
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
    i += RunOf<0>(cov + i, n - i);
    if (i >= n) break;
    const int full = RunOf<255>(cov + i, n - i);
    if (full) {
      for (int k = i; k < i + full; ++k) ApplyCovered(d[k], color, 255, mode);
      i += full;
      continue;
    }
    ApplyCovered(d[i], color, cov[i], mode);
    ++i;
  }
}

// Scaled by coverage, as ApplyCovered does for alpha blending: alpha := round(alpha * c / 255).
void ScaleAlphas(const TKestoPixel* s, const uint8_t* cov, int n, TKestoPixel* out) {
  for (int i = 0; i < n; ++i) {
    uint32_t p;
    std::memcpy(&p, s + i, 4);
    const uint32_t x = (p >> 24) * cov[i] + 127;
    p = (p & 0xFFFFFFu) | ((x + 1 + (x >> 8)) >> 8) << 24;
    std::memcpy(static_cast<void*>(out + i), &p, 4);
  }
}

// A row of paint colours under coverage (or none).
void ColorSpan(TKestoPixel* d, int n, const uint8_t* cov, const TKestoPixel* src, TDrawMode mode) {
  if (!cov && mode == dmSet) {
    std::copy_n(src, n, d);
    return;
  }
  if (mode == dmDrawWithTransparency) {
    // Coverage folded into the alphas, then the vector row blend: no division per pixel, whatever
    // the destination.
    if (!cov) {
      BlendSpan(d, src, n);
      return;
    }
    thread_local std::vector<TKestoPixel> scaled;
    if (scaled.size() < size_t(n)) scaled.resize(size_t(n));
    ScaleAlphas(src, cov, n, scaled.data());
    BlendSpan(d, scaled.data(), n);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const uint8_t c = cov ? cov[i] : 255;
    if (c) ApplyCovered(d[i], src[i], c, mode);
  }
}

// The part of a span that lies in the bitmap and, under coverage, between its first and last covered
// pixels: pixels x0 .. x0 + n - 1, which are pixels skip .. skip + n - 1 of the span.
struct TSpanPart {
  int x0{0}, n{0}, skip{0};
};

TSpanPart ClipSpan(const TKestoBitmap& dst, int x, int y, int count, const uint8_t* cov) {
  if (y < 0 || y >= dst.Height() || count <= 0) return {};
  int skip = std::max(0, -x);
  int x0 = x + skip;
  int x1 = int(std::min<long long>((long long)x + count, dst.Width()));
  if (x0 >= x1) return {};
  if (cov) {
    // Trim uncovered ends so a scanner is asked only for pixels that show.
    const int lead = RunOf<0>(cov + skip, x1 - x0);
    skip += lead;
    x0 += lead;
    while (x1 > x0 && cov[skip + (x1 - x0) - 1] == 0) --x1;
    if (x0 >= x1) return {};
  }
  return {x0, x1 - x0, skip};
}

} // namespace

void CompositeSpan(TKestoBitmap& dst, int x, int y, int count, const uint8_t* cov, const TKestoPaint& paint,
                   TDrawMode mode) {
  const TSpanPart part = ClipSpan(dst, x, y, count, cov);
  if (part.n <= 0) return;
  const int n = part.n;
  if (cov) cov += part.skip;
  TKestoPixel* d = dst.ScanLine(y) + part.x0;
  if (!paint.Scanner) {
    SolidSpan(d, n, cov, paint.Color, mode);
    return;
  }
  thread_local std::vector<TKestoPixel> colors;
  if (colors.size() < size_t(n)) colors.resize(size_t(n));
  paint.Scanner->ScanLine(part.x0, y, n, colors.data());
  ColorSpan(d, n, cov, colors.data(), mode);
}

void CompositeSpanColors(TKestoBitmap& dst, int x, int y, int count, const uint8_t* cov, const TKestoPixel* colors,
                         TDrawMode mode) {
  const TSpanPart part = ClipSpan(dst, x, y, count, cov);
  if (part.n <= 0) return;
  ColorSpan(dst.ScanLine(y) + part.x0, part.n, cov ? cov + part.skip : nullptr, colors + part.skip, mode);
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
