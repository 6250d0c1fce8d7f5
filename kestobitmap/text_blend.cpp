// The hot path of caption drawing: a solid colour through an 8-bit mask onto opaque pixels, four pixels
// at a time. Bit-identical to CompositeMask (the tests compare the two); every other case goes there.
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KESTO_TEXT_AVX2 1
#endif

#include "kestobitmap/composite.h"
#include "kestobitmap/pixel_span.h"
#include "kestobitmap/text_raster_p.h"

namespace kesto {
namespace {

// One pixel as CompositeMask's source-over does it.
inline void BlendOne(TKestoPixel& d, TKestoPixel s, uint8_t c) {
  if (c == 0) return;
  if (c != 255) s.alpha = uint8_t(KestoDiv255(uint32_t(s.alpha) * c + 127));
  BlendPixelFast(d, s);
}

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// Four opaque destination pixels; the alpha lane mixes 255 with 255 and stays 255.
inline void BlendFourOpaque(TKestoPixel* d, uint32_t cov4, __m128i src16, uint8_t srcAlpha) {
  const __m128i zero = _mm_setzero_si128();
  __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(cov4)), zero);  // c0..c3 as 16-bit
  c = _mm_unpacklo_epi16(c, c);                                         // c0 c0 c1 c1 c2 c2 c3 c3
  __m128i alo = _mm_unpacklo_epi32(c, c), ahi = _mm_unpackhi_epi32(c, c);
  if (srcAlpha != 255) {
    const __m128i sa = _mm_set1_epi16(srcAlpha), r = _mm_set1_epi16(127);
    alo = Div255x8(_mm_add_epi16(_mm_mullo_epi16(alo, sa), r));
    ahi = Div255x8(_mm_add_epi16(_mm_mullo_epi16(ahi, sa), r));
  }
  const __m128i full = _mm_set1_epi16(255), r127 = _mm_set1_epi16(127);
  const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  const __m128i dlo = _mm_unpacklo_epi8(px, zero), dhi = _mm_unpackhi_epi8(px, zero);
  auto mix = [&](__m128i dv, __m128i a) {
    const __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(src16, a), _mm_mullo_epi16(dv, _mm_sub_epi16(full, a))), r127);
    return Div255x8(x);
  };
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(mix(dlo, alo), mix(dhi, ahi)));
}
#endif

#if KESTO_TEXT_AVX2
#pragma GCC push_options
#pragma GCC target("avx2")
inline __m256i Div255x16(__m256i x) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// Eight pixels at a time where the CPU has AVX2; returns how many pixels it handled.
int SolidRowAvx2(TKestoPixel* d, const uint8_t* cov, int n, TKestoPixel s) {
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255), r127 = _mm256_set1_epi16(127);
  const __m256i opaque = _mm256_set1_epi32(int32_t(0xFF000000u));
  const __m256i src16 = _mm256_setr_epi16(s.blue, s.green, s.red, 255, s.blue, s.green, s.red, 255, s.blue, s.green,
                                          s.red, 255, s.blue, s.green, s.red, 255);
  // Unpacking works per 128-bit lane: the low half holds pixels 0, 1 | 4, 5 and the high half 2, 3 | 6, 7.
  const __m256i pickLo = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1,
                                          4, -1, 4, -1, 4, -1, 4, -1, 5, -1, 5, -1, 5, -1, 5, -1);
  const __m256i pickHi = _mm256_setr_epi8(2, -1, 2, -1, 2, -1, 2, -1, 3, -1, 3, -1, 3, -1, 3, -1,
                                          6, -1, 6, -1, 6, -1, 6, -1, 7, -1, 7, -1, 7, -1, 7, -1);
  const __m256i sa = _mm256_set1_epi16(s.alpha);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t c8;
    std::memcpy(&c8, cov + i, 8);
    if (c8 == 0) continue;
    const __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    if (!_mm256_testc_si256(px, opaque)) {
      for (int k = i; k < i + 8; ++k) BlendOne(d[k], s, cov[k]);
      continue;
    }
    const __m256i cv = _mm256_set1_epi64x(int64_t(c8));
    __m256i alo = _mm256_shuffle_epi8(cv, pickLo), ahi = _mm256_shuffle_epi8(cv, pickHi);
    if (s.alpha != 255) {
      alo = Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(alo, sa), r127));
      ahi = Div255x16(_mm256_add_epi16(_mm256_mullo_epi16(ahi, sa), r127));
    }
    auto mix = [&](__m256i dv, __m256i a) {
      return Div255x16(_mm256_add_epi16(
          _mm256_add_epi16(_mm256_mullo_epi16(src16, a), _mm256_mullo_epi16(dv, _mm256_sub_epi16(full, a))), r127));
    };
    const __m256i lo = mix(_mm256_unpacklo_epi8(px, zero), alo), hi = mix(_mm256_unpackhi_epi8(px, zero), ahi);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
  }
  return i;
}
#pragma GCC pop_options
#endif

void SolidRow(TKestoPixel* d, const uint8_t* cov, int n, TKestoPixel s) {
  int i = 0;
#if KESTO_TEXT_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) i = SolidRowAvx2(d, cov, n, s);
#endif
#if defined(__SSE2__)
  const __m128i src16 = _mm_setr_epi16(s.blue, s.green, s.red, 255, s.blue, s.green, s.red, 255);
  for (; i + 4 <= n; i += 4) {
    uint32_t c4;
    std::memcpy(&c4, cov + i, 4);
    if (c4 == 0) continue;
    uint32_t a0, a1, a2, a3;
    std::memcpy(&a0, &d[i], 4); std::memcpy(&a1, &d[i + 1], 4);
    std::memcpy(&a2, &d[i + 2], 4); std::memcpy(&a3, &d[i + 3], 4);
    if ((a0 & a1 & a2 & a3) >> 24 == 0xFF) {
      BlendFourOpaque(d + i, c4, src16, s.alpha);
      continue;
    }
    for (int k = i; k < i + 4; ++k) BlendOne(d[k], s, cov[k]);
  }
#endif
  for (; i < n; ++i) BlendOne(d[i], s, cov[i]);
}

} // namespace

void CompositeTextMask(TKestoBitmap& dst, int x, int y, const uint8_t* mask, int w, int h, int stride,
                       const TKestoPaint& paint, TDrawMode mode) {
  const bool fast = !paint.Scanner && mode == dmDrawWithTransparency && x >= 0 && y >= 0 &&
                    x + w <= dst.Width() && y + h <= dst.Height();
  if (!fast) { CompositeMask(dst, x, y, mask, w, h, stride, paint, mode); return; }
  if (paint.Color.alpha == 0) return;
  for (int row = 0; row < h; ++row)
    SolidRow(dst.ScanLine(y + row) + x, mask + size_t(row) * size_t(stride), w, paint.Color);
}

} // namespace kesto
