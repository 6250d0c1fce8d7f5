// The AVX2 build of the fast blur's kernels; CMake compiles this file with the AVX2 and FMA options and
// the kernel table (cpu_kernels_p.h) takes it where the processor has both.
// A row element is one register, a column strip element two: [blue | green] and [red | alpha].
#include "kestobitmap/blur_fast_p.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include <cstring>
#include <vector>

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

__m128i Load128(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
__m256i Load256(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
void Store256(void* p, __m256i v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }

// As in the SSE2 build: x = value * alpha (alpha * 255 for the alpha lane), (x + (x >> 8) + 1) >> 6.
__m256i Premultiply(__m128i pixels) { // four pixels, one of each row
  const __m256i v = _mm256_cvtepu8_epi16(pixels);
  const __m256i alphas =
      _mm256_shuffle_epi8(v, _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7,
                                              6, 7, 14, 15, 14, 15, 14, 15, 14, 15));
  const __m256i x = _mm256_mullo_epi16(v, _mm256_blend_epi16(alphas, _mm256_set1_epi16(255), 0x88));
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), _mm256_set1_epi16(1)), 6);
}

// Four pixels of each row (one row's pixel per lane group) into four line elements.
[[gnu::always_inline]] inline void PremultiplyQuad(const __m128i* a, uint16_t* o) {
  const __m128i t0 = _mm_unpacklo_epi32(a[0], a[1]), t1 = _mm_unpacklo_epi32(a[2], a[3]);
  const __m128i t2 = _mm_unpackhi_epi32(a[0], a[1]), t3 = _mm_unpackhi_epi32(a[2], a[3]);
  Store256(o, Premultiply(_mm_unpacklo_epi64(t0, t1)));
  Store256(o + kRowLanes, Premultiply(_mm_unpackhi_epi64(t0, t1)));
  Store256(o + 2 * kRowLanes, Premultiply(_mm_unpacklo_epi64(t2, t3)));
  Store256(o + 3 * kRowLanes, Premultiply(_mm_unpackhi_epi64(t2, t3)));
}

void PremultiplyRows(const TKestoPixel* const* rows, int w, uint16_t* line) {
  int x = 0;
  for (; x + 4 <= w; x += 4) {
    const __m128i a[4] = {Load128(rows[0] + x), Load128(rows[1] + x), Load128(rows[2] + x), Load128(rows[3] + x)};
    PremultiplyQuad(a, line + size_t(x) * kRowLanes);
  }
  if (x < w) {
    __m128i a[4];
    for (int q = 0; q < 4; ++q) {
      TKestoPixel tail[4]{};
      std::memcpy(static_cast<void*>(tail), rows[q] + x, size_t(w - x) * 4);
      a[q] = Load128(tail);
    }
    PremultiplyQuad(a, line + size_t(x) * kRowLanes);
  }
}

// Eight line elements into plane blocks: an 8 x 8 transpose in each 128-bit half (rows 0, 1 in the
// low half, rows 2, 3 in the high), lane q * 4 + c of element j to row q, channel c, slot j.
void StoreBlocks(const uint16_t* line, int w, int y0, const TPlane& p) {
  const size_t stride = p.RowStride();
  const int rows = std::min(4, p.height - y0);
  for (int x = 0; x < w; x += kBlock) {
    __m256i r[8], u[8], v[8];
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) r[j] = Load256(line + size_t(x + j) * kRowLanes);
#pragma GCC unroll 8
    for (int i = 0; i < 4; ++i) {
      u[2 * i] = _mm256_unpacklo_epi16(r[2 * i], r[2 * i + 1]);
      u[2 * i + 1] = _mm256_unpackhi_epi16(r[2 * i], r[2 * i + 1]);
    }
#pragma GCC unroll 8
    for (int i = 0; i < 2; ++i) {
      v[4 * i] = _mm256_unpacklo_epi32(u[4 * i], u[4 * i + 2]);
      v[4 * i + 1] = _mm256_unpackhi_epi32(u[4 * i], u[4 * i + 2]);
      v[4 * i + 2] = _mm256_unpacklo_epi32(u[4 * i + 1], u[4 * i + 3]);
      v[4 * i + 3] = _mm256_unpackhi_epi32(u[4 * i + 1], u[4 * i + 3]);
    }
#pragma GCC unroll 8
    for (int i = 0; i < 4; ++i) {
      r[2 * i] = _mm256_unpacklo_epi64(v[i], v[i + 4]);
      r[2 * i + 1] = _mm256_unpackhi_epi64(v[i], v[i + 4]);
    }
    uint16_t* block = p.Block(x, y0);
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) {
      const int q = j / 4;
      uint16_t* o = block + (j % 4) * kBlock;
      if (q < rows) _mm_storeu_si128(reinterpret_cast<__m128i*>(o + size_t(q) * stride), _mm256_castsi256_si128(r[j]));
      if (q + 2 < rows)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + size_t(q + 2) * stride), _mm256_extracti128_si256(r[j], 1));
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
  const __m256i first = Load256(line), last = Load256(line + size_t(w - 1) * kRowLanes);
  for (int i = 1; i <= kLead; ++i) Store256(line - ptrdiff_t(i) * kRowLanes, first);
  for (int i = 0; i < R; ++i) Store256(line + size_t(w + i) * kRowLanes, last);
  WithBoxCount(boxes.count, [&](auto n) {
    Sweep<Avx2, 1, decltype(n)::value>(
        w, boxes, [&](int u) { return line + ptrdiff_t(u) * kRowLanes; },
        [&](int i, const __m256i* v) { Store256(out + size_t(i) * kRowLanes, v[0]); });
  });
  StoreBlocks(out, w, y0, p);
}

// See TBlurKernels::unpremultiply and the SSE2 build for the rounding; opaque and transparent blocks
// take shortcuts that give the same values.
[[gnu::always_inline]] inline void UnpremultiplyBlock(__m256i bg, __m256i ra, int n, TKestoPixel* d) {
  const __m128i a16 = _mm256_extracti128_si256(ra, 1);
  const __m256i a = _mm256_cvtepu16_epi32(a16);
  const __m256i b = _mm256_cvtepu16_epi32(_mm256_castsi256_si128(bg));
  const __m256i g = _mm256_cvtepu16_epi32(_mm256_extracti128_si256(bg, 1));
  const __m256i r = _mm256_cvtepu16_epi32(_mm256_castsi256_si128(ra));
  const __m256i two = _mm256_set1_epi32(2);
  __m256i px;
  if (_mm_movemask_epi8(_mm_cmpeq_epi16(a16, _mm_set1_epi16(1020))) == 0xFFFF) {
    px = _mm256_or_si256(_mm256_or_si256(_mm256_srli_epi32(_mm256_add_epi32(b, two), 2),
                                         _mm256_slli_epi32(_mm256_srli_epi32(_mm256_add_epi32(g, two), 2), 8)),
                         _mm256_or_si256(_mm256_slli_epi32(_mm256_srli_epi32(_mm256_add_epi32(r, two), 2), 16),
                                         _mm256_set1_epi32(int32_t(0xFF000000u))));
  } else if (_mm_testz_si128(a16, _mm_set1_epi16(-2))) { // every alpha below 2
    px = _mm256_setzero_si256();
  } else {
    // 255 / a: the estimate and one Newton step, well inside the SSE2 build's error bound.
    const __m256 af = _mm256_cvtepi32_ps(a), r0 = _mm256_rcp_ps(af);
    const __m256 rec =
        _mm256_mul_ps(_mm256_mul_ps(r0, _mm256_set1_ps(255.0f)), _mm256_fnmadd_ps(af, r0, _mm256_set1_ps(2.0f)));
    const __m256 bias = _mm256_set1_ps(0.5f + 1.0f / 4096.0f);
    auto level = [&](__m256i c) { return _mm256_cvttps_epi32(_mm256_fmadd_ps(_mm256_cvtepi32_ps(c), rec, bias)); };
    const __m256i a8 = _mm256_srli_epi32(_mm256_add_epi32(a, two), 2);
    px = _mm256_or_si256(_mm256_or_si256(level(b), _mm256_slli_epi32(level(g), 8)),
                         _mm256_or_si256(_mm256_slli_epi32(level(r), 16), _mm256_slli_epi32(a8, 24)));
    px = _mm256_and_si256(px, _mm256_cmpgt_epi32(a, _mm256_set1_epi32(1)));
  }
  if (n == kBlock) {
    Store256(d, px);
  } else { // a masked store, not a call: a call would cost the loop its constants in registers
    const __m256i keep = _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    _mm256_maskstore_epi32(reinterpret_cast<int*>(d), keep, px);
  }
}

// Column results are unpremultiplied a chunk at a time, out of the sweep's loop: the division's
// constants would otherwise push the sums of the wider blurs out of registers.
constexpr int kChunk = 64;

[[gnu::noinline]] void UnpremultiplyChunk(const uint16_t* chunk, int rows, int n, TKestoPixel* d, size_t stride) {
  for (int i = 0; i < rows; ++i, chunk += kBlockLanes, d += stride)
    UnpremultiplyBlock(Load256(chunk), Load256(chunk + 16), n, d);
}

void Columns(const TPlane& p, int x0, const TBoxes& boxes, TKestoBitmap& dst) {
  const int h = p.height, n = std::min(kBlock, p.width - x0);
  const uint16_t* strip = p.Block(x0, 0);
  TKestoPixel* d = dst.ScanLine(0) + x0;
  const size_t stride = size_t(dst.Width());
  alignas(32) uint16_t chunk[kChunk * kBlockLanes];
  WithBoxCount(boxes.count, [&](auto count) {
    Sweep<Avx2, 2, decltype(count)::value>(
        h, boxes, [&](int u) { return strip + size_t(std::clamp(u, 0, h - 1)) * p.RowStride(); },
        [&](int y, const __m256i* v) {
          const int i = y % kChunk;
          Store256(chunk + i * kBlockLanes, v[0]);
          Store256(chunk + i * kBlockLanes + 16, v[1]);
          if (i == kChunk - 1 || y == h - 1) UnpremultiplyChunk(chunk, i + 1, n, d + size_t(y - i) * stride, stride);
        });
  });
}

void Unpremultiply(const uint16_t* block, int n, TKestoPixel* d) {
  UnpremultiplyBlock(Load256(block), Load256(block + 16), n, d);
}

} // namespace

TBlurKernels KernelsAvx2() { return {Rows, Columns, Unpremultiply}; }

} // namespace kesto::blurfast

#else

namespace kesto::blurfast {
TBlurKernels KernelsAvx2() { return {nullptr, nullptr, nullptr}; }
} // namespace kesto::blurfast

#endif
