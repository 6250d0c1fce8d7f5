// The AVX2 build of the fast blur's box passes; chosen at run time when the processor has AVX2.
#include "kestobitmap/blur_fast_p.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#pragma GCC target("avx2")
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

uint16_t* Rows(uint16_t* a, uint16_t* b, int n, const int* radii, int R) { return Cascade<Avx2, 16>(a, b, n, radii, R); }
uint16_t* Columns(uint16_t* a, uint16_t* b, int n, const int* radii, int R) {
  return Cascade<Avx2, 64>(a, b, n, radii, R);
}

} // namespace

TCascadeKernels CascadeKernelsAvx2() { return {Rows, Columns}; }

} // namespace kesto::blurfast
#endif
