// The SSE2 build of the fast blur's kernels: every x86-64 processor has it. Rows take two
// registers per element, column strips four: one per channel.
#include "kestobitmap/blur_fast_p.h"
#include "kestobitmap/blur_fast_kernel_p.h"

#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace kesto::blurfast {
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

__m128i Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
void Store(void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }

// p = (x + (x >> 8) + 1) >> 6 with x = value * alpha: x * 4 / 255 rounded, exactly 4 * value when opaque.
__m128i Premultiply(__m128i v) { // two pixels as eight 16-bit lanes
  const __m128i keepColour = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
  const __m128i alphaTimes255 = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xFF), 0xFF);
  const __m128i x = _mm_mullo_epi16(v, _mm_or_si128(_mm_and_si128(a, keepColour), alphaTimes255));
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), _mm_set1_epi16(1)), 6);
}

// Four rows to line elements, four pixels at a time: a 4 x 4 transpose of the pixels, then widening.
void PremultiplyRows(const TKestoPixel* const* rows, int w, uint16_t* line) {
  const __m128i zero = _mm_setzero_si128();
  for (int x = 0; x < w; x += 4) {
    __m128i a[4];
    for (int q = 0; q < 4; ++q) {
      if (x + 4 <= w) {
        a[q] = Load(rows[q] + x);
      } else {
        TKestoPixel tail[4]{};
        std::memcpy(static_cast<void*>(tail), rows[q] + x, size_t(w - x) * 4);
        a[q] = Load(tail);
      }
    }
    const __m128i t0 = _mm_unpacklo_epi32(a[0], a[1]), t1 = _mm_unpacklo_epi32(a[2], a[3]);
    const __m128i t2 = _mm_unpackhi_epi32(a[0], a[1]), t3 = _mm_unpackhi_epi32(a[2], a[3]);
    const __m128i e[4] = {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1), _mm_unpacklo_epi64(t2, t3),
                          _mm_unpackhi_epi64(t2, t3)};
    for (int j = 0; j < 4; ++j) {
      uint16_t* o = line + size_t(x + j) * kRowLanes;
      Store(o, Premultiply(_mm_unpacklo_epi8(e[j], zero)));
      Store(o + 8, Premultiply(_mm_unpackhi_epi8(e[j], zero)));
    }
  }
}

// 8 x 8 transpose of 16-bit lanes: r[j] becomes lane j of the eight inputs.
void Transpose8x8(__m128i* r) {
  __m128i u[8], v[8];
  for (int i = 0; i < 4; ++i) {
    u[2 * i] = _mm_unpacklo_epi16(r[2 * i], r[2 * i + 1]);
    u[2 * i + 1] = _mm_unpackhi_epi16(r[2 * i], r[2 * i + 1]);
  }
  for (int i = 0; i < 2; ++i) {
    v[4 * i] = _mm_unpacklo_epi32(u[4 * i], u[4 * i + 2]);
    v[4 * i + 1] = _mm_unpackhi_epi32(u[4 * i], u[4 * i + 2]);
    v[4 * i + 2] = _mm_unpacklo_epi32(u[4 * i + 1], u[4 * i + 3]);
    v[4 * i + 3] = _mm_unpackhi_epi32(u[4 * i + 1], u[4 * i + 3]);
  }
  for (int i = 0; i < 4; ++i) {
    r[2 * i] = _mm_unpacklo_epi64(v[i], v[i + 4]);
    r[2 * i + 1] = _mm_unpackhi_epi64(v[i], v[i + 4]);
  }
}

// Line elements (pixel x of four rows) into plane blocks: lane q * 4 + c of element x goes to row
// y0 + q, block x / 8, channel c, slot x % 8.
void StoreBlocks(const uint16_t* line, int w, int y0, const TPlane& p) {
  const size_t stride = p.RowStride();
  const int rows = std::min(4, p.height - y0);
  for (int x = 0; x < w; x += kBlock) {
    uint16_t* block = p.Block(x, y0);
    for (int half = 0; half < 2; ++half) { // rows 0, 1 then rows 2, 3
      __m128i r[8];
      for (int j = 0; j < 8; ++j) r[j] = Load(line + size_t(x + j) * kRowLanes + half * 8);
      Transpose8x8(r);
      for (int j = 0; j < 8; ++j) {
        const int q = half * 2 + j / 4;
        if (q < rows) Store(block + size_t(q) * stride + (j % 4) * kBlock, r[j]);
      }
    }
  }
}

void Rows(const TKestoBitmap& src, int y0, const TBoxes& boxes, uint16_t* scratch, const TPlane& p) {
  const int w = src.Width(), h = src.Height(), R = boxes.reach;
  const size_t wb = size_t((w + kBlock - 1) / kBlock * kBlock);
  // The line's element 0 follows kLead elements of the left edge; R of the right edge follow it.
  uint16_t* line = scratch + size_t(kLead) * kRowLanes;
  uint16_t* out = scratch + (wb + 2 * size_t(kMaxReach)) * kRowLanes;
  const TKestoPixel* rows[4];
  for (int q = 0; q < 4; ++q) rows[q] = src.ScanLine(std::min(y0 + q, h - 1));
  PremultiplyRows(rows, w, line);
  for (int i = 1; i <= kLead; ++i) std::memcpy(line - ptrdiff_t(i) * kRowLanes, line, kRowLanes * 2);
  for (int i = 0; i < R; ++i)
    std::memcpy(line + size_t(w + i) * kRowLanes, line + size_t(w - 1) * kRowLanes, kRowLanes * 2);
  WithBoxCount(boxes.count, [&](auto n) {
    Sweep<Sse2, 2, decltype(n)::value>(
        w, boxes, [&](int u) { return line + ptrdiff_t(u) * kRowLanes; },
        [&](int i, const __m128i* v) {
          Store(out + size_t(i) * kRowLanes, v[0]);
          Store(out + size_t(i) * kRowLanes + 8, v[1]);
        });
  });
  StoreBlocks(out, w, y0, p);
}

// Four pixels' channels (32-bit lanes) back to bytes; see TBlurKernels::unpremultiply.
[[gnu::always_inline]] inline __m128i Unpremultiply4(__m128i b, __m128i g, __m128i r, __m128i a) {
  // 255 / a from the processor's estimate (relative error below 1.5 * 2^-12) and one Newton step:
  // relative error below 4e-7, so with the product and the sum the level is off by under 1.2e-4.
  // Levels lie at least 1 / 2040 from a half; the bias of 2^-12 lifts exact halves over that error
  // without reaching any other value.
  const __m128 af = _mm_cvtepi32_ps(a), r0 = _mm_rcp_ps(af);
  const __m128 rec = _mm_mul_ps(_mm_mul_ps(r0, _mm_set1_ps(255.0f)), _mm_sub_ps(_mm_set1_ps(2.0f), _mm_mul_ps(af, r0)));
  const __m128 bias = _mm_set1_ps(0.5f + 1.0f / 4096.0f);
  auto level = [&](__m128i c) { return _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(c), rec), bias)); };
  const __m128i a8 = _mm_srli_epi32(_mm_add_epi32(a, _mm_set1_epi32(2)), 2);
  const __m128i px = _mm_or_si128(_mm_or_si128(level(b), _mm_slli_epi32(level(g), 8)),
                                  _mm_or_si128(_mm_slli_epi32(level(r), 16), _mm_slli_epi32(a8, 24)));
  return _mm_and_si128(px, _mm_cmpgt_epi32(a, _mm_set1_epi32(1)));
}

[[gnu::always_inline]] inline void UnpremultiplyBlock(const __m128i* v, int n, TKestoPixel* d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo = Unpremultiply4(_mm_unpacklo_epi16(v[0], zero), _mm_unpacklo_epi16(v[1], zero),
                                    _mm_unpacklo_epi16(v[2], zero), _mm_unpacklo_epi16(v[3], zero));
  const __m128i hi = Unpremultiply4(_mm_unpackhi_epi16(v[0], zero), _mm_unpackhi_epi16(v[1], zero),
                                    _mm_unpackhi_epi16(v[2], zero), _mm_unpackhi_epi16(v[3], zero));
  if (n == kBlock) {
    Store(d, lo);
    Store(d + 4, hi);
  } else {
    TKestoPixel tmp[kBlock];
    Store(tmp, lo);
    Store(tmp + 4, hi);
    std::memcpy(static_cast<void*>(d), tmp, size_t(n) * 4);
  }
}

void Columns(const TPlane& p, int x0, const TBoxes& boxes, TKestoBitmap& dst) {
  const int h = p.height, R = boxes.reach, n = std::min(kBlock, p.width - x0);
  const size_t stride = p.RowStride();
  const uint16_t* base = p.Block(x0, 0);
  std::vector<const uint16_t*> at(size_t(kLead + h + R)); // rows of the padded column
  for (int u = -kLead; u < h + R; ++u) at[size_t(kLead + u)] = base + size_t(std::clamp(u, 0, h - 1)) * stride;
  WithBoxCount(boxes.count, [&](auto count) {
    Sweep<Sse2, 4, decltype(count)::value>(
        h, boxes, [&](int u) { return at[size_t(kLead + u)]; },
        [&](int y, const __m128i* v) { UnpremultiplyBlock(v, n, dst.ScanLine(y) + x0); });
  });
}

void Unpremultiply(const uint16_t* block, int n, TKestoPixel* d) {
  const __m128i v[4] = {Load(block), Load(block + 8), Load(block + 16), Load(block + 24)};
  UnpremultiplyBlock(v, n, d);
}

} // namespace

TBlurKernels KernelsSse2() { return {Rows, Columns, Unpremultiply}; }

} // namespace kesto::blurfast

#else

namespace kesto::blurfast {
TBlurKernels KernelsSse2() { return {nullptr, nullptr, nullptr}; }
} // namespace kesto::blurfast

#endif
