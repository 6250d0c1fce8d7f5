// The AVX2 build of the blend kernel; chosen at run time when the processor has AVX2.
#include "kestobitmap/pixel_span.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

// Only what follows is compiled for AVX2; the shared inline helpers above stay plain.
#pragma GCC target("avx2")

namespace kesto {
namespace {

struct Avx2 {
  using V = __m256i;
  static constexpr int N = 8;
  static V Load(const void* p) { return _mm256_loadu_si256(static_cast<const V*>(p)); }
  static void Store(void* p, V v) { _mm256_storeu_si256(static_cast<V*>(p), v); }
  static V Set32(uint32_t v) { return _mm256_set1_epi32(int(v)); }
  static V Set16(uint16_t v) { return _mm256_set1_epi16(short(v)); }
  static V Zero() { return _mm256_setzero_si256(); }
  static bool AllSet(V v, V m) { return _mm256_testc_si256(v, m); }
  static bool NoneSet(V v, V m) { return _mm256_testz_si256(v, m); }
  static V Eq32(V a, V b) { return _mm256_cmpeq_epi32(a, b); }
  static V And(V a, V b) { return _mm256_and_si256(a, b); }
  static V AndNot(V a, V b) { return _mm256_andnot_si256(a, b); }
  static V Or(V a, V b) { return _mm256_or_si256(a, b); }
  // Each pixel's alpha in both of its 16-bit lanes.
  static V AlphaBoth(V v) {
    const V m = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1,
                                 3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1);
    return _mm256_shuffle_epi8(v, m);
  }
  static V MulHi16(V a, V b) { return _mm256_mulhi_epu16(a, b); }
  static V Shl16(V a, int n) { return _mm256_slli_epi16(a, n); }
  static V Add16(V a, V b) { return _mm256_add_epi16(a, b); }
  static V Sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
  static V Mul16(V a, V b) { return _mm256_mullo_epi16(a, b); }
  static V Shr16(V a, int n) { return _mm256_srli_epi16(a, n); }
};

} // namespace
} // namespace kesto

#include "kestobitmap/blend_span_p.h"

namespace kesto {
void BlendSpanAvx2(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity) {
  BlendSpanVec<Avx2>(d, s, count, opacity);
}
} // namespace kesto
#endif
