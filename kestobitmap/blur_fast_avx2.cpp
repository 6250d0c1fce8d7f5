// The AVX2 build of the fast blur's box passes; chosen at run time when the processor has AVX2.
#include "kestobitmap/blur_fast_p.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <cstring>

// Everything below, the kernel template included, is built for AVX2.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC target("avx2")
#endif
#include "kestobitmap/blur_fast_kernel_p.h"

namespace kesto::blurfast {
namespace {

struct Avx2 {
  using V = __m256i;
  static constexpr int N = 16;
  static V Load(const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const V*>(p)); }
  static void Store(uint16_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
  static V Zero() { return _mm256_setzero_si256(); }
  static V Set(uint16_t v) { return _mm256_set1_epi16(short(v)); }
  static V Add(V a, V b) { return _mm256_add_epi16(a, b); }
  static V Sub(V a, V b) { return _mm256_sub_epi16(a, b); }
  static V MulHi(V a, V b) { return _mm256_mulhi_epu16(a, b); }
};

uint16_t* Rows(uint16_t* a, uint16_t* b, int n, const int* radii, int count, int R) {
  return Cascade<Avx2, 16>(a, b, n, radii, count, R);
}
uint16_t* Columns(uint16_t* a, uint16_t* b, int n, const int* radii, int count, int R) {
  return Cascade<Avx2, 64>(a, b, n, radii, count, R);
}

// As UnpremultiplyPlainBlock in blur_fast.cpp: four opaque or four transparent pixels.
inline bool PlainBlock(const uint16_t* s, TKestoPixel* d) {
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
  const __m256i a = _mm256_and_si256(v, _mm256_set1_epi64x(int64_t(0xFFFF000000000000ull)));
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi16(a, _mm256_set1_epi64x(int64_t(1020ull << 48)))) == -1) {
    const __m256i c = _mm256_srli_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(2)), 2);
    const __m128i p = _mm_packus_epi16(_mm256_castsi256_si128(c), _mm256_extracti128_si256(c, 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), p);
    return true;
  }
  if (_mm256_testz_si256(_mm256_srli_epi16(a, 1), _mm256_srli_epi16(a, 1))) { // alpha below 2 rounds to 0
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_setzero_si128());
    return true;
  }
  return false;
}

// As the SSE2 version in blur_fast.cpp, two pixels per register.
void Unpremultiply(const uint16_t* s, int n, TKestoPixel* d) {
  const __m256i one = _mm256_set1_epi32(1);
  const __m256 colourMask = _mm256_castsi256_ps(_mm256_setr_epi32(-1, -1, -1, 0, -1, -1, -1, 0));
  const __m256 quarter = _mm256_setr_ps(0, 0, 0, 0.25f, 0, 0, 0, 0.25f), half = _mm256_set1_ps(0.5f);
  const __m256 k255 = _mm256_set1_ps(255.0f);
  auto pixels = [&](const uint16_t* p) { // two pixels as eight 32-bit lanes
    const __m256i lanes = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    const __m256 f = _mm256_cvtepi32_ps(lanes);
    const __m256 a = _mm256_shuffle_ps(f, f, 0xFF);
    const __m256 scale = _mm256_or_ps(_mm256_and_ps(_mm256_mul_ps(_mm256_rcp_ps(a), k255), colourMask), quarter);
    const __m256i v = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(f, scale), half));
    return _mm256_and_si256(v, _mm256_cmpgt_epi32(_mm256_shuffle_epi32(lanes, 0xFF), one)); // alpha >= 2
  };
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    if (PlainBlock(s + i * 4, d + i)) continue;
    const __m256i a = pixels(s + i * 4), b = pixels(s + i * 4 + 8);
    // Per 128-bit half: (p0, p2) and (p1, p3); the byte pack then the permute put them in order.
    const __m256i p = _mm256_packus_epi16(_mm256_packs_epi32(a, b), _mm256_setzero_si256());
    const __m256i q = _mm256_permutevar8x32_epi32(p, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm256_castsi256_si128(q));
  }
  for (; i < n; ++i) {
    uint16_t two[8] = {s[i * 4], s[i * 4 + 1], s[i * 4 + 2], s[i * 4 + 3], 0, 0, 0, 0};
    const __m256i a = pixels(two);
    const __m128i p = _mm_packus_epi16(_mm_packs_epi32(_mm256_castsi256_si128(a), _mm_setzero_si128()),
                                       _mm_setzero_si128());
    const int32_t bits = _mm_cvtsi128_si32(p);
    std::memcpy(static_cast<void*>(d + i), &bits, 4);
  }
}

} // namespace

TCascadeKernels CascadeKernelsAvx2() { return {Rows, Columns, Unpremultiply}; }

} // namespace kesto::blurfast

#if defined(__clang__)
#pragma clang attribute pop
#endif
#endif
