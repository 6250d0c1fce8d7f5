#include "kestobitmap/blur_fast_p.h"
#include "kestobitmap/blur_fast_kernel_p.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kesto::blurfast {

#if defined(__SSE2__)

namespace {

struct Sse2 {
  using V = __m128i;
  static constexpr int N = 8;
  static V Load(const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
  static void Store(uint16_t* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
  static V Zero() { return _mm_setzero_si128(); }
  static V Set(uint16_t v) { return _mm_set1_epi16(short(v)); }
  static V Add(V a, V b) { return _mm_add_epi16(a, b); }
  static V Sub(V a, V b) { return _mm_sub_epi16(a, b); }
  static V MulHi(V a, V b) { return _mm_mulhi_epu16(a, b); }
};

uint16_t* Rows(uint16_t* a, uint16_t* b, int n, const int* radii, int count, int R) {
  return Cascade<Sse2, 16>(a, b, n, radii, count, R);
}
uint16_t* Columns(uint16_t* a, uint16_t* b, int n, const int* radii, int count, int R) {
  return Cascade<Sse2, 64>(a, b, n, radii, count, R);
}

const TCascadeKernels& Kernels() {
  static const TCascadeKernels k = __builtin_cpu_supports("avx2") ? CascadeKernelsAvx2() : CascadeKernelsSse2();
  return k;
}

// Premultiplies a row into every `stride`-th group of four lanes: p = (x + (x >> 8) + 1) >> 6 with
// x = value * alpha is x * 4 / 255 rounded, and exactly 4 * value for opaque pixels.
void PremultiplyRow(const TKestoPixel* s, int n, uint16_t* d, int stride) {
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i keepColour = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  const __m128i alphaTimes255 = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  auto premultiply = [&](__m128i v) { // two pixels as eight 16-bit lanes
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF);
    const __m128i x = _mm_mullo_epi16(v, _mm_or_si128(_mm_and_si128(a, keepColour), alphaTimes255));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), one), 6);
  };
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    const __m128i p = premultiply(_mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + i)), zero));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i * stride), p);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + (i + 1) * stride), _mm_unpackhi_epi64(p, p));
  }
  if (i < n) {
    int32_t bits;
    std::memcpy(&bits, s + i, 4);
    const __m128i p = premultiply(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bits), zero));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i * stride), p);
  }
}

// Four pixels that are all opaque or all transparent need no division: opaque colour is p / 4
// rounded, transparent is all zeros. Returns false for a mixed block.
} // namespace

bool UnpremultiplyPlainBlock(const uint16_t* s, TKestoPixel* d) {
  const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
  const __m128i a0 = _mm_and_si128(v0, alphaLanes), a1 = _mm_and_si128(v1, alphaLanes);
  const __m128i full = _mm_setr_epi16(0, 0, 0, 1020, 0, 0, 0, 1020);
  if (_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a0, full), _mm_cmpeq_epi16(a1, full))) == 0xFFFF) {
    const __m128i two = _mm_set1_epi16(2);
    const __m128i c0 = _mm_srli_epi16(_mm_add_epi16(v0, two), 2), c1 = _mm_srli_epi16(_mm_add_epi16(v1, two), 2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(c0, c1));
    return true;
  }
  const __m128i zero = _mm_setzero_si128(); // alpha below 2 rounds to 0
  if (_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(_mm_srli_epi16(a0, 1), zero),
                                      _mm_cmpeq_epi16(_mm_srli_epi16(a1, 1), zero))) == 0xFFFF) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), zero);
    return true;
  }
  return false;
}

namespace {

// Premultiplied 0..1020 lanes back to pixels: colour = 255 * p / alpha (through the processor's
// reciprocal estimate, well inside half a level), alpha = round(p / 4); alpha 0 gives all zeros.
void UnpremultiplyRow(const uint16_t* s, int n, TKestoPixel* d) {
  const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi32(1);
  const __m128 colourMask = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
  const __m128 quarter = _mm_setr_ps(0, 0, 0, 0.25f), half = _mm_set1_ps(0.5f), k255 = _mm_set1_ps(255.0f);
  auto pixel = [&](__m128i lanes) { // one pixel as four 32-bit lanes
    const __m128 f = _mm_cvtepi32_ps(lanes);
    const __m128 a = _mm_shuffle_ps(f, f, 0xFF);
    const __m128 scale = _mm_or_ps(_mm_and_ps(_mm_mul_ps(_mm_rcp_ps(a), k255), colourMask), quarter);
    const __m128i v = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(f, scale), half));
    const __m128i visible = _mm_cmpgt_epi32(_mm_shuffle_epi32(lanes, 0xFF), two); // alpha lanes >= 2
    return _mm_and_si128(v, visible);
  };
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    if ((i & 3) == 0 && i + 4 <= n && UnpremultiplyPlainBlock(s + i * 4, d + i)) {
      i += 2;
      continue;
    }
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i * 4));
    const __m128i p = _mm_packs_epi32(pixel(_mm_unpacklo_epi16(v, zero)), pixel(_mm_unpackhi_epi16(v, zero)));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(p, p));
  }
  if (i < n) {
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + i * 4));
    const __m128i p = _mm_packs_epi32(pixel(_mm_unpacklo_epi16(v, zero)), zero);
    const int32_t bits = _mm_cvtsi128_si32(_mm_packus_epi16(p, p));
    std::memcpy(static_cast<void*>(d + i), &bits, 4);
  }
}

// Back from the four-row line to four rows of the plane: a transpose of 8-byte pixels, two at a time.
void ScatterRows(const uint16_t* line, int w, uint16_t* row0, size_t rowStride) {
  auto load = [](const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
  auto store = [](uint16_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); };
  int x = 0;
  for (; x + 2 <= w; x += 2) {
    const uint16_t* e = line + size_t(x) * 16; // elements x and x + 1: rows 0..3 of each
    const __m128i a01 = load(e), a23 = load(e + 8), b01 = load(e + 16), b23 = load(e + 24);
    store(row0 + x * 4, _mm_unpacklo_epi64(a01, b01));
    store(row0 + rowStride + x * 4, _mm_unpackhi_epi64(a01, b01));
    store(row0 + 2 * rowStride + x * 4, _mm_unpacklo_epi64(a23, b23));
    store(row0 + 3 * rowStride + x * 4, _mm_unpackhi_epi64(a23, b23));
  }
  for (; x < w; ++x)
    for (int q = 0; q < 4; ++q) std::memcpy(row0 + q * rowStride + x * 4, line + size_t(x) * 16 + q * 4, 8);
}

} // namespace

TCascadeKernels CascadeKernelsSse2() { return {Rows, Columns, UnpremultiplyRow}; }

bool Handles(const int* radii, int count) {
  if (count > kMaxBoxes) return false;
  for (int i = 0; i < count; ++i)
    if (radii[i] > kMaxBoxRadius) return false;
  return true;
}

TKestoBitmap Blur(const TKestoBitmap& src, const int* radii, int count) {
  const int w = src.Width(), h = src.Height();
  int R = 0;
  for (int i = 0; i < count; ++i) R += std::max(radii[i], 0);
  const TCascadeKernels& k = Kernels();
  // Every value is written before it is read, so the plane is left uninitialised.
  const std::unique_ptr<uint16_t[]> plane(new uint16_t[size_t(w) * size_t(h) * 4]);
  {
    // Rows, four at a time: element x holds pixel x of each of the four rows.
    constexpr int L = 16;
    const int len = w + 2 * R + 1;
    std::vector<uint16_t> a(size_t(len) * L), b(size_t(len) * L);
    for (int y0 = 0; y0 < h; y0 += 4) {
      for (int q = 0; q < 4; ++q)
        PremultiplyRow(src.ScanLine(std::min(y0 + q, h - 1)), w, a.data() + size_t(R) * L + q * 4, L);
      for (int i = 0; i < R; ++i) { // the edge pixels repeat
        std::memcpy(a.data() + size_t(i) * L, a.data() + size_t(R) * L, L * 2);
        std::memcpy(a.data() + size_t(R + w + i) * L, a.data() + size_t(R + w - 1) * L, L * 2);
      }
      const uint16_t* r = k.rows(a.data(), b.data(), w, radii, count, R) + size_t(R) * L;
      if (y0 + 4 <= h) {
        ScatterRows(r, w, plane.get() + size_t(y0) * size_t(w) * 4, size_t(w) * 4);
      } else {
        for (int q = 0; q < 4 && y0 + q < h; ++q) {
          uint16_t* o = plane.get() + size_t(y0 + q) * size_t(w) * 4;
          for (int x = 0; x < w; ++x) std::memcpy(o + x * 4, r + size_t(x) * L + q * 4, 8);
        }
      }
    }
  }
  TKestoBitmap dst(w, h);
  {
    // Columns, sixteen pixels wide at a time.
    constexpr int L = 64;
    const int len = h + 2 * R + 1;
    std::vector<uint16_t> a(size_t(len) * L), b(size_t(len) * L);
    for (int x0 = 0; x0 < w; x0 += L / 4) {
      const int cols = std::min(L / 4, w - x0);
      for (int i = 0; i < len - 1; ++i) {
        const int y = std::clamp(i - R, 0, h - 1);
        const uint16_t* from = plane.get() + (size_t(y) * size_t(w) + size_t(x0)) * 4;
        if (cols == L / 4) std::memcpy(a.data() + size_t(i) * L, from, L * 2); // fixed size: plain vector moves
        else std::memcpy(a.data() + size_t(i) * L, from, size_t(cols) * 8);
      }
      const uint16_t* r = k.columns(a.data(), b.data(), h, radii, count, R) + size_t(R) * L;
      for (int y = 0; y < h; ++y) k.unpremultiply(r + size_t(y) * L, cols, dst.ScanLine(y) + x0);
    }
  }
  return dst;
}

#else

TCascadeKernels CascadeKernelsSse2() { return {nullptr, nullptr, nullptr}; }
bool Handles(const int*, int) { return false; }
TKestoBitmap Blur(const TKestoBitmap& src, const int*, int) { return src; }

#endif

} // namespace kesto::blurfast
