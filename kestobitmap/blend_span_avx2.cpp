// The AVX2 build of the blend kernel; CMake compiles this file with the AVX2 options and the kernel table
// (cpu_kernels_p.h) takes it where the processor has AVX2.
#include "kestobitmap/pixel_span.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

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
  static bool SomeSet(V v, V m) { return _mm256_testnzc_si256(v, m); }
  static V Eq32(V a, V b) { return _mm256_cmpeq_epi32(a, b); }
  static V And(V a, V b) { return _mm256_and_si256(a, b); }
  static V AndNot(V a, V b) { return _mm256_andnot_si256(a, b); }
  static V Or(V a, V b) { return _mm256_or_si256(a, b); }
  // Each pixel's alpha in both of its 16-bit lanes.
  static V AlphaBoth(V v) {
    const V m = _mm256_setr_epi8(3, -1, 3, -1, 7, -1, 7, -1, 11, -1, 11, -1, 15, -1, 15, -1, 3, -1, 3, -1, 7, -1, 7, -1,
                                 11, -1, 11, -1, 15, -1, 15, -1);
    return _mm256_shuffle_epi8(v, m);
  }
  static V MulHi16(V a, V b) { return _mm256_mulhi_epu16(a, b); }
  static V Shl16(V a, int n) { return _mm256_slli_epi16(a, n); }
  // The constants of the opaque-destination mix. They are made once per row and hidden from the
  // optimiser, which would otherwise rebuild each broadcast inside the loop when registers run short.
  struct TMix {
    V bias = _mm256_set1_epi8(char(0x80));
    V lo = _mm256_setr_epi8(3, 3, 3, 3, 3, 3, z, z, 7, 7, 7, 7, 7, 7, z, z, 3, 3, 3, 3, 3, 3, z, z, 7, 7, 7, 7, 7, 7, z,
                            z);
    V hi = _mm256_setr_epi8(11, 11, 11, 11, 11, 11, z, z, 15, 15, 15, 15, 15, 15, z, z, 11, 11, 11, 11, 11, 11, z, z,
                            15, 15, 15, 15, 15, 15, z, z);
    V flip = _mm256_set1_epi16(short(0xFF00)); // (a, a) becomes (a, 255 - a)
    V top = _mm256_set1_epi16(short(0x8000));
    V m257 = _mm256_set1_epi16(257);
    TMix() { asm("" : "+x"(bias), "+x"(lo), "+x"(hi), "+x"(flip), "+x"(top), "+x"(m257)); }
    static constexpr char z = char(0x80); // a zero byte
  };
  // Weights (a, 255 - a) against biased (s, d) byte pairs: the multiply-add gives
  // a s + (255 - a) d - 32640, so flipping its top bit gives x + 1 for x = a s + (255 - a) d + 127, and
  // floor(x / 255) is ((x + 1) * 257) >> 16, exact for every x below 65535.
  static V MixHalf(V w, V p, const TMix& c) {
    return _mm256_mulhi_epu16(_mm256_xor_si256(_mm256_maddubs_epi16(w, p), c.top), c.m257);
  }
  // The opaque-destination mix on bytes. The weights come straight from the source alpha, laid out as
  // the unpacked pairs; the alpha channel gets (0, 255), which keeps the destination's 255.
  static V MixBytes(V s, V d, const TMix& c) {
    const V sb = _mm256_xor_si256(s, c.bias), db = _mm256_xor_si256(d, c.bias);
    const V wl = _mm256_xor_si256(_mm256_shuffle_epi8(s, c.lo), c.flip);
    const V wh = _mm256_xor_si256(_mm256_shuffle_epi8(s, c.hi), c.flip);
    return _mm256_packus_epi16(MixHalf(wl, _mm256_unpacklo_epi8(sb, db), c),
                               MixHalf(wh, _mm256_unpackhi_epi8(sb, db), c));
  }
  // BlendPixel for any destination alpha, one pixel per 32-bit lane, in float. With sw = sa 255,
  // ra = sw + da (255 - sa) and h = floor(ra / 2), each colour channel is d + floor(m / ra) for
  // m = (s - d) sw + h: a whole number below 2^24 in size, so one fused multiply-add gives it exactly.
  // m / ra lies in [q, q + 1); times a reciprocal good to 2^-11 it is off by under 1/8, so rounding it
  // (adding 1.5 2^23, plus d, leaves the sum in the low bits) gives q or q + 1, and the exact remainder
  // m - q ra, negative only for q + 1, settles which. The alpha is round(ra / 255), which never ties.
  // Exact for clear and opaque alphas too: a clear source gives m = h < ra, so it keeps the
  // destination. Scaled: under the opacity in the 16-bit lanes of `opacity16`.
  template <bool Scaled>
  [[gnu::always_inline]] static V BlendAny(V s, V d, V opacity16) {
    V sa = _mm256_srli_epi32(s, 24);
    if constexpr (Scaled) {
      // Values below 2^16 in 32-bit lanes: the 16-bit multiplies give the whole products.
      const V x = _mm256_add_epi32(_mm256_mullo_epi16(sa, _mm256_and_si256(opacity16, _mm256_set1_epi32(255))),
                                   _mm256_set1_epi32(127));
      sa = _mm256_srli_epi32(_mm256_mulhi_epu16(x, _mm256_set1_epi32(32897)), 7); // x / 255
    }
    const __m256 saf = _mm256_cvtepi32_ps(sa), daf = _mm256_cvtepi32_ps(_mm256_srli_epi32(d, 24));
    const __m256 c255 = _mm256_set1_ps(255);
    const __m256 sw = _mm256_mul_ps(saf, c255);
    const __m256 ra = _mm256_fmadd_ps(daf, _mm256_sub_ps(c255, saf), sw);
    const __m256 half = _mm256_round_ps(_mm256_mul_ps(ra, _mm256_set1_ps(0.5f)), _MM_FROUND_TO_NEG_INF);
    // Both clear (ra = 0): m = 0, so with any finite reciprocal the channels stay d and the alpha 0.
    const __m256 inv = _mm256_rcp_ps(_mm256_max_ps(ra, _mm256_set1_ps(1)));
    // The channel picked by `lane`: its result in the low byte, 0x4B4000 above it.
    auto channel = [&](V lane) __attribute__((always_inline)) {
      const V e = _mm256_shuffle_epi8(d, lane);
      const __m256 m = _mm256_fmadd_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_shuffle_epi8(s, lane), e)), sw, half);
      const __m256 base = _mm256_castsi256_ps(_mm256_or_si256(e, _mm256_set1_epi32(0x4B400000))); // 1.5 2^23 + d
      const __m256 t = _mm256_fmadd_ps(m, inv, base);
      const __m256 rem = _mm256_fnmadd_ps(_mm256_sub_ps(t, base), ra, m);
      return _mm256_add_epi32(_mm256_castps_si256(t), _mm256_srai_epi32(_mm256_castps_si256(rem), 31));
    };
    constexpr char z = char(0x80); // a zero byte
    const V b = channel(_mm256_setr_epi8(0, z, z, z, 4, z, z, z, 8, z, z, z, 12, z, z, z, 0, z, z, z, 4, z, z, z, 8, z,
                                         z, z, 12, z, z, z));
    const V g = channel(_mm256_setr_epi8(1, z, z, z, 5, z, z, z, 9, z, z, z, 13, z, z, z, 1, z, z, z, 5, z, z, z, 9, z,
                                         z, z, 13, z, z, z));
    const V r = channel(_mm256_setr_epi8(2, z, z, z, 6, z, z, z, 10, z, z, z, 14, z, z, z, 2, z, z, z, 6, z, z, z, 10,
                                         z, z, z, 14, z, z, z));
    const V a = _mm256_castps_si256(_mm256_fmadd_ps(ra, _mm256_set1_ps(1.0f / 255), _mm256_set1_ps(8388608.0f)));
    // Blue and green in the low half, red and the alpha in the high half, past the bits above each.
    const V low = _mm256_or_si256(b, _mm256_slli_epi32(g, 8));
    const V high = _mm256_or_si256(_mm256_slli_epi32(r, 16), _mm256_slli_epi32(a, 24));
    return _mm256_blend_epi16(low, high, 0xAA);
  }
  static V Add16(V a, V b) { return _mm256_add_epi16(a, b); }
  static V Sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
  static V Mul16(V a, V b) { return _mm256_mullo_epi16(a, b); }
  static V Shr16(V a, int n) { return _mm256_srli_epi16(a, n); }
  static V Add32(V a, V b) { return _mm256_add_epi32(a, b); }
  static V Shl32(V a, int n) { return _mm256_slli_epi32(a, n); }
  static V Shr32(V a, int n) { return _mm256_srli_epi32(a, n); }
  // N bytes, one per 32-bit lane.
  static V LoadBytes32(const uint8_t* p) {
    return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
  }
  static V Bytes32(uint64_t bytes) { return _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(int64_t(bytes))); }
  // The first n lanes, and loads and stores of just those.
  static V FirstLanes(int n) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  }
  static V LoadFirst(const void* p, V m) { return _mm256_maskload_epi32(static_cast<const int*>(p), m); }
  static void StoreFirst(void* p, V m, V v) { _mm256_maskstore_epi32(static_cast<int*>(p), m, v); }
};

} // namespace
} // namespace kesto

#include "kestobitmap/blend_span_p.h"

namespace kesto {
void BlendSpanAvx2(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity) {
  BlendSpanVec<Avx2>(d, s, count, opacity);
}
void BlendMaskSpanAvx2(TKestoPixel* d, const uint8_t* cov, int count, TKestoPixel color) {
  BlendMaskVec<Avx2>(d, cov, count, color);
}
} // namespace kesto
#endif
