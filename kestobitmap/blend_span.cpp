// Alpha-blended rows, four (SSE2, here) or eight (AVX2, blend_span_avx2.cpp) pixels at a time. A group whose destination is
// opaque needs no division: every channel is floor((s a + d (255 - a) + 127) / 255), the same bytes as
// BlendPixel; groups of opaque or transparent sources are copies or skips; a transparent destination
// takes the source. Any other group (destination partly transparent) goes pixel by pixel.
#include "kestobitmap/pixel_span.h"

#include "kestobitmap/cpu_kernels_p.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KESTO_X86 1
#endif

namespace kesto {

void BlendSpanReference(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity) {
  for (int i = 0; i < count; ++i) BlendPixel(d[i], opacity == 255 ? s[i] : WithCoverage(s[i], opacity));
}

} // namespace kesto

#ifdef KESTO_X86
namespace kesto {
namespace {
// The traits of the SSE2 kernel; blend_span_avx2.cpp has the AVX2 ones.
struct Sse2 {
  using V = __m128i;
  static constexpr int N = 4;
  static V Load(const void* p) { return _mm_loadu_si128(static_cast<const V*>(p)); }
  static void Store(void* p, V v) { _mm_storeu_si128(static_cast<V*>(p), v); }
  static V Set32(uint32_t v) { return _mm_set1_epi32(int(v)); }
  static V Set16(uint16_t v) { return _mm_set1_epi16(short(v)); }
  static V Zero() { return _mm_setzero_si128(); }
  // Whether every (no) 32-bit lane has all the bits of mask m set.
  static bool AllSet(V v, V m) { return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, m), m)) == 0xFFFF; }
  static bool NoneSet(V v, V m) { return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, m), Zero())) == 0xFFFF; }
  static V Eq32(V a, V b) { return _mm_cmpeq_epi32(a, b); }
  static V And(V a, V b) { return _mm_and_si128(a, b); }
  static V AndNot(V a, V b) { return _mm_andnot_si128(a, b); }
  static V Or(V a, V b) { return _mm_or_si128(a, b); }
  // Each pixel's alpha in both of its 16-bit lanes.
  static V AlphaBoth(V v) {
    const V a = _mm_srli_epi32(v, 24);
    return _mm_or_si128(a, _mm_slli_epi32(a, 16));
  }
  static V MulHi16(V a, V b) { return _mm_mulhi_epu16(a, b); }
  static V Shl16(V a, int n) { return _mm_slli_epi16(a, n); }
  static V Add16(V a, V b) { return _mm_add_epi16(a, b); }
  static V Sub16(V a, V b) { return _mm_sub_epi16(a, b); }
  static V Mul16(V a, V b) { return _mm_mullo_epi16(a, b); }
  static V Shr16(V a, int n) { return _mm_srli_epi16(a, n); }
  static V Add32(V a, V b) { return _mm_add_epi32(a, b); }
  static V Shl32(V a, int n) { return _mm_slli_epi32(a, n); }
  static V Shr32(V a, int n) { return _mm_srli_epi32(a, n); }
  // N bytes, one per 32-bit lane.
  static V LoadBytes32(const uint8_t* p) {
    uint32_t b;
    std::memcpy(&b, p, 4);
    const V v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(b)), Zero());
    return _mm_unpacklo_epi16(v, Zero());
  }
};

} // namespace
} // namespace kesto

#include "kestobitmap/blend_span_p.h"
#endif

namespace kesto {

// The baseline builds: SSE2 on x86-64, one pixel at a time elsewhere.
void BlendSpanBaselineKernel(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity) {
#ifdef KESTO_X86
  BlendSpanVec<Sse2>(d, s, count, opacity);
#else
  BlendSpanReference(d, s, count, opacity);
#endif
}

void BlendMaskSpanBaselineKernel(TKestoPixel* d, const uint8_t* cov, int count, TKestoPixel color) {
#ifdef KESTO_X86
  BlendMaskVec<Sse2>(d, cov, count, color);
#else
  for (int i = 0; i < count; ++i) BlendPixel(d[i], WithCoverage(color, cov[i]));
#endif
}

void BlendSpanBaseline(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity) {
  if (count > 0 && opacity > 0) BlendSpanBaselineKernel(d, s, count, opacity);
}

void BlendSpan(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity) {
  static const auto kernel = KestoKernels().BlendSpan; // rows are short: one load per call, not a lookup
  if (count > 0 && opacity > 0) kernel(d, s, count, opacity);
}

void BlendMaskSpan(TKestoPixel* d, const uint8_t* cov, int count, TKestoPixel color) {
  static const auto kernel = KestoKernels().BlendMaskSpan;
  if (count > 0 && color.alpha > 0) kernel(d, cov, count, color);
}

} // namespace kesto
