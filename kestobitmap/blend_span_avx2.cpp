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
  // Weights (a, 255 - a) against biased (s, d) byte pairs: the multiply-add gives
  // a s + (255 - a) d - 32640, so flipping its top bit gives x + 1 for x = a s + (255 - a) d + 127, and
  // floor(x / 255) is ((x + 1) * 257) >> 16, exact for every x below 65535.
  static V MixHalf(V w, V p) {
    const V u = _mm256_xor_si256(_mm256_maddubs_epi16(w, p), _mm256_set1_epi16(short(0x8000)));
    return _mm256_mulhi_epu16(u, _mm256_set1_epi16(257));
  }
  // The opaque-destination mix on bytes. The weights come straight from the source alpha, laid out as
  // the unpacked pairs; the alpha channel gets (0, 255), which keeps the destination's 255.
  static V MixBytes(V s, V d) {
    const V bias = _mm256_set1_epi8(char(0x80));
    const V sb = _mm256_xor_si256(s, bias), db = _mm256_xor_si256(d, bias);
    constexpr char z = char(0x80); // a zero byte
    const V lo = _mm256_setr_epi8(3, 3, 3, 3, 3, 3, z, z, 7, 7, 7, 7, 7, 7, z, z, 3, 3, 3, 3, 3, 3, z, z, 7, 7, 7, 7, 7,
                                  7, z, z);
    const V hi = _mm256_setr_epi8(11, 11, 11, 11, 11, 11, z, z, 15, 15, 15, 15, 15, 15, z, z, 11, 11, 11, 11, 11, 11, z,
                                  z, 15, 15, 15, 15, 15, 15, z, z);
    const V flip = _mm256_set1_epi16(short(0xFF00)); // (a, a) becomes (a, 255 - a)
    const V wl = _mm256_xor_si256(_mm256_shuffle_epi8(s, lo), flip);
    const V wh = _mm256_xor_si256(_mm256_shuffle_epi8(s, hi), flip);
    return _mm256_packus_epi16(MixHalf(wl, _mm256_unpacklo_epi8(sb, db)), MixHalf(wh, _mm256_unpackhi_epi8(sb, db)));
  }
  // BlendPixel for any destination alpha, one pixel per 32-bit lane. Each colour channel is
  // floor(N / ra) with N = s sa 255 + d da (255 - sa) + ra / 2 and ra = sa 255 + da (255 - sa): N stays
  // below 2^24 and a true quotient that is not whole lies at least 1 / 65025 below the next integer,
  // more than half a float step at 255, so one correctly rounded float division gives the exact floor.
  // `opacity16` is the opacity in 16-bit lanes, or zero for none.
  static V BlendAny(V s, V d, V opacity16) {
    const V byte = _mm256_set1_epi32(255);
    V sa = _mm256_srli_epi32(s, 24);
    if (!_mm256_testz_si256(opacity16, opacity16)) {
      const V o = _mm256_and_si256(opacity16, byte);
      sa = _mm256_mullo_epi32(_mm256_add_epi32(_mm256_mullo_epi32(sa, o), _mm256_set1_epi32(127)),
                              _mm256_set1_epi32(32897));
      sa = _mm256_srli_epi32(sa, 23);
    }
    const V da = _mm256_srli_epi32(d, 24);
    const V sw = _mm256_sub_epi32(_mm256_slli_epi32(sa, 8), sa); // sa * 255
    const V dw = _mm256_mullo_epi32(da, _mm256_sub_epi32(byte, sa));
    const V ra = _mm256_add_epi32(sw, dw);
    const V half = _mm256_srli_epi32(ra, 1);
    // Lanes with ra = 0 (both clear) divide by one and are replaced below.
    const __m256 raf = _mm256_cvtepi32_ps(_mm256_max_epi32(ra, _mm256_set1_epi32(1)));
    V out = _mm256_slli_epi32(
        _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_add_epi32(ra, _mm256_set1_epi32(127)), _mm256_set1_epi32(32897)),
                          23),
        24);
    for (int shift = 0; shift < 24; shift += 8) {
      const V sc = _mm256_and_si256(_mm256_srli_epi32(s, shift), byte);
      const V dc = _mm256_and_si256(_mm256_srli_epi32(d, shift), byte);
      const V n = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(sc, sw), _mm256_mullo_epi32(dc, dw)), half);
      const V q = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(n), raf));
      out = _mm256_or_si256(out, _mm256_slli_epi32(q, shift));
    }
    // A clear source (after the opacity) keeps the destination, as BlendPixel does.
    const V keep = _mm256_cmpeq_epi32(sa, _mm256_setzero_si256());
    return _mm256_blendv_epi8(out, d, keep);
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
