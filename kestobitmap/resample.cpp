#include "kestobitmap/resample.h"

#include "kestobitmap/resample_taps_p.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kesto {

namespace {

constexpr double kPi = std::numbers::pi;

double Cubic(double x, double b, double c) {
  x = std::fabs(x);
  if (x < 1) return ((12 - 9 * b - 6 * c) * x * x * x + (-18 + 12 * b + 6 * c) * x * x + (6 - 2 * b)) / 6;
  if (x < 2)
    return ((-b - 6 * c) * x * x * x + (6 * b + 30 * c) * x * x + (-12 * b - 48 * c) * x + (8 * b + 24 * c)) / 6;
  return 0;
}

double Sinc(double x) { return x == 0 ? 1.0 : std::sin(kPi * x) / (kPi * x); }

// Which source pixels feed each destination pixel, and how much.
struct Taps {
  std::vector<int> start, count;
  std::vector<size_t> offset;
  std::vector<float> weight;
  int maxCount{1};
};

Taps MakeTaps(int srcN, int dstN, TResampleFilter filter) {
  Taps t;
  t.start.resize(size_t(dstN));
  t.count.resize(size_t(dstN));
  t.offset.resize(size_t(dstN));
  if (srcN == dstN) {
    for (int i = 0; i < dstN; ++i) {
      t.start[size_t(i)] = i;
      t.count[size_t(i)] = 1;
      t.offset[size_t(i)] = size_t(i);
    }
    t.weight.assign(size_t(dstN), 1.0f);
    return t;
  }
  const double scale = double(srcN) / dstN;
  const double widen = std::max(1.0, scale);
  const double reach = ResampleKernelRadius(filter) * widen;
  std::vector<double> local;
  for (int i = 0; i < dstN; ++i) {
    const double centre = (i + 0.5) * scale - 0.5;
    const int j0 = int(std::ceil(centre - reach)), j1 = int(std::floor(centre + reach));
    const int lo = std::clamp(j0, 0, srcN - 1), hi = std::clamp(j1, 0, srcN - 1);
    local.assign(size_t(hi - lo + 1), 0.0);
    double sum = 0;
    for (int j = j0; j <= j1; ++j) {
      const double w = ResampleKernel(filter, (j - centre) / widen);
      local[size_t(std::clamp(j, 0, srcN - 1) - lo)] += w; // beyond the edge: the edge pixel repeats
      sum += w;
    }
    if (std::fabs(sum) < 1e-9) { // kernel zero at every tap: fall back to the nearest pixel
      local.assign(local.size(), 0.0);
      local[size_t(std::clamp(int(std::lround(centre)), lo, hi) - lo)] = 1.0;
      sum = 1.0;
    }
    t.start[size_t(i)] = lo;
    t.count[size_t(i)] = hi - lo + 1;
    t.offset[size_t(i)] = t.weight.size();
    for (double w : local) t.weight.push_back(float(w / sum));
    t.maxCount = std::max(t.maxCount, hi - lo + 1);
  }
  return t;
}

// One pixel's four channels as a vector; the compiler maps these onto SIMD registers.
typedef TKestoVec4f TVec4f;
typedef int32_t TVec4i __attribute__((vector_size(16)));
typedef uint8_t TVec4b __attribute__((vector_size(4)));
// Loads of two pixels go through memcpy: the arrays are only 16-byte aligned.

// A pixel's bytes as four floats.
inline TVec4f PixelToVec(const TKestoPixel* p) {
#if defined(__SSE2__)
  int32_t bits;
  std::memcpy(&bits, p, 4);
  const __m128i zero = _mm_setzero_si128();
  const __m128i v = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bits), zero), zero);
  return TVec4f(_mm_cvtepi32_ps(v));
#else
  TVec4b b;
  std::memcpy(&b, p, 4);
  return __builtin_convertvector(b, TVec4f);
#endif
}

[[gnu::always_inline]] inline void PremultiplyPixel(const TKestoPixel* s, TVec4f* d) {
  const TVec4f f = PixelToVec(s);
  if (s->alpha == 255) {
    *d = f;
    return;
  }
  const float a = f[3] * (1.0f / 255.0f);
  *d = f * TVec4f{a, a, a, 1.0f};
}

[[gnu::always_inline]] inline void PremultiplyRow(const TKestoPixel* s, int n, TVec4f* d) {
  int i = 0;
#if defined(__SSE2__)
  // Four opaque pixels at a time need no multiply at all.
  const __m128i zero = _mm_setzero_si128(), alphaBytes = _mm_set1_epi32(int32_t(0xFF000000u));
  for (; i + 4 <= n; i += 4) {
    __m128i px;
    std::memcpy(&px, s + i, 16);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(px, alphaBytes), alphaBytes)) != 0xFFFF) {
      for (int k = 0; k < 4; ++k) PremultiplyPixel(s + i + k, d + i + k);
      continue;
    }
    const __m128i lo = _mm_unpacklo_epi8(px, zero), hi = _mm_unpackhi_epi8(px, zero);
    d[i] = TVec4f(_mm_cvtepi32_ps(_mm_unpacklo_epi16(lo, zero)));
    d[i + 1] = TVec4f(_mm_cvtepi32_ps(_mm_unpackhi_epi16(lo, zero)));
    d[i + 2] = TVec4f(_mm_cvtepi32_ps(_mm_unpacklo_epi16(hi, zero)));
    d[i + 3] = TVec4f(_mm_cvtepi32_ps(_mm_unpackhi_epi16(hi, zero)));
  }
#endif
  for (; i < n; ++i) PremultiplyPixel(s + i, d + i);
}

// Across a row, two taps per vector: pairs[i] holds weights k and k + 1 of an output, each repeated
// over the four channels of its pixel. An odd tap count gets a zero weight on the pixel past the
// last, so `in` has one spare pixel at its end.
struct TPairTaps {
  std::vector<int> start, offset, count; // count in pairs
  std::vector<float> pairs;              // eight per pair
};

TPairTaps MakePairTaps(const Taps& t, int dstN) {
  TPairTaps p;
  for (int i = 0; i < dstN; ++i) {
    const float* w = t.weight.data() + t.offset[size_t(i)];
    const int n = t.count[size_t(i)];
    p.start.push_back(t.start[size_t(i)]);
    p.offset.push_back(int(p.pairs.size() / 8));
    p.count.push_back((n + 1) / 2);
    for (int k = 0; k < n; k += 2) {
      const float w0 = w[k], w1 = k + 1 < n ? w[k + 1] : 0.0f;
      p.pairs.insert(p.pairs.end(), {w0, w0, w0, w0, w1, w1, w1, w1});
    }
  }
  return p;
}

// One filtered, premultiplied pixel back to bytes.
[[gnu::always_inline]] inline void StorePixel(TVec4f in, TKestoPixel* d) {
  // Negative lobes may overshoot: clamp alpha, then each colour to what that alpha allows.
  const float a = std::clamp(in[3], 0.0f, 255.0f);
  if (a < 0.5f) {
    *d = KestoTransparent;
    return;
  }
  const float k = a > 254.99f ? 1.0f : 255.0f / a; // opaque pictures skip the division
  TVec4f v = in * TVec4f{k, k, k, 0} + TVec4f{0.5f, 0.5f, 0.5f, a + 0.5f};
#if defined(__SSE2__)
  // The saturating packs clamp to 0..255.
  const __m128i q = _mm_cvttps_epi32(__m128(v));
  const int32_t bits = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(q, q), q));
  std::memcpy(static_cast<void*>(d), &bits, 4);
#else
  v = v < 0.0f ? 0.0f : v;
  v = v > 255.0f ? 255.0f : v;
  const TVec4i q = __builtin_convertvector(v, TVec4i);
  *d = {uint8_t(q[0]), uint8_t(q[1]), uint8_t(q[2]), uint8_t(q[3])};
#endif
}

[[gnu::always_inline]] inline void StoreRow(const TVec4f* in, int n, TKestoPixel* d) {
  int i = 0;
#if defined(__SSE2__)
  // Four opaque pixels at a time: no division, and the packs clamp.
  const __m128 half = _mm_set1_ps(0.5f), opaque = _mm_set1_ps(254.99f);
  for (; i + 4 <= n; i += 4) {
    const __m128 v0 = __m128(in[i]), v1 = __m128(in[i + 1]), v2 = __m128(in[i + 2]), v3 = __m128(in[i + 3]);
    const __m128 alphas = _mm_min_ps(_mm_shuffle_ps(v0, v1, 0xFF), _mm_shuffle_ps(v2, v3, 0xFF));
    if (_mm_movemask_ps(_mm_cmpgt_ps(alphas, opaque)) != 0xF) {
      for (int k = 0; k < 4; ++k) StorePixel(in[i + k], d + i + k);
      continue;
    }
    const __m128i p01 = _mm_packs_epi32(_mm_cvttps_epi32(_mm_add_ps(v0, half)), _mm_cvttps_epi32(_mm_add_ps(v1, half)));
    const __m128i p23 = _mm_packs_epi32(_mm_cvttps_epi32(_mm_add_ps(v2, half)), _mm_cvttps_epi32(_mm_add_ps(v3, half)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(p01, p23));
  }
#endif
  for (; i < n; ++i) StorePixel(in[i], d + i);
}

// Down first, then across: the vertical taps run over whole contiguous rows, which is the cheap
// direction, so doing it on the wider source row costs less than filtering every source row across.
TKestoBitmap FineResample(const TKestoBitmap& src, int newW, int newH, TResampleFilter filter) {
  const int sw = src.Width(), sh = src.Height();
  const Taps tx = MakeTaps(sw, newW, filter);
  const Taps ty = MakeTaps(sh, newH, filter);
  TKestoBitmap dst(newW, newH);
  // Premultiplied source rows, kept in a ring as the vertical window slides down.
  const int ringSize = ty.maxCount + 1;
  std::vector<TVec4f> ring(size_t(sw) * size_t(ringSize));
  std::vector<int> ringRow(size_t(ringSize), -1);
  std::vector<TVec4f> column(size_t(sw) + 1), acc(static_cast<size_t>(newW)); // + 1: see TPairTaps
  std::vector<const TVec4f*> rows(size_t(ty.maxCount));
  const TPairTaps px = MakePairTaps(tx, newW);
  const TResampleRowTaps rowTaps{px.start.data(), px.offset.data(), px.count.data(), px.pairs.data()};
  const TKestoKernels& kernels = KestoKernels();
  auto premultiplied = [&](int y) -> const TVec4f* {
    const size_t slot = size_t(y % ringSize);
    TVec4f* r = ring.data() + slot * size_t(sw);
    if (ringRow[slot] != y) {
      PremultiplyRow(src.ScanLine(y), sw, r);
      ringRow[slot] = y;
    }
    return r;
  };
  for (int y = 0; y < newH; ++y) {
    const float* w = ty.weight.data() + ty.offset[size_t(y)];
    const int y0 = ty.start[size_t(y)], n = ty.count[size_t(y)];
    for (int k = 0; k < n; ++k) rows[size_t(k)] = premultiplied(y0 + k);
    if (n == 1) {
      std::copy(rows[0], rows[0] + sw, column.begin());
    } else {
      kernels.ResampleColumns(rows.data(), w, n, sw, column.data());
    }
    kernels.ResampleRow(column.data(), rowTaps, newW, acc.data());
    StoreRow(acc.data(), newW, dst.ScanLine(y));
  }
  return dst;
}

TKestoBitmap SimpleStretch(const TKestoBitmap& src, int newW, int newH) {
  TKestoBitmap dst(newW, newH);
  std::vector<int> sx(static_cast<size_t>(newW));
  // Nearest pixel to each destination centre.
  for (int x = 0; x < newW; ++x) sx[size_t(x)] = int((int64_t(2 * x + 1) * src.Width()) / (2 * int64_t(newW)));
  for (int y = 0; y < newH; ++y) {
    const TKestoPixel* s = src.ScanLine(int((int64_t(2 * y + 1) * src.Height()) / (2 * int64_t(newH))));
    TKestoPixel* d = dst.ScanLine(y);
    for (int x = 0; x < newW; ++x) d[x] = s[sx[size_t(x)]];
  }
  return dst;
}

} // namespace

void ResampleRowBaseline(const TKestoVec4f* in, const TResampleRowTaps& taps, int dstW, TKestoVec4f* out) {
  HorizontalTaps(in, taps, dstW, out);
}

void ResampleColumnsBaseline(const TKestoVec4f* const* rows, const float* w, int n, int count, TKestoVec4f* out) {
  VerticalTaps(rows, w, n, count, out);
}

double ResampleKernelRadius(TResampleFilter filter) {
  switch (filter) {
    case rfLinear:
    case rfHalfCosine: return 1;
    case rfBestQuality: return 3;
    default: return 2;
  }
}

double ResampleKernel(TResampleFilter filter, double x) {
  const double ax = std::fabs(x);
  if (ax >= ResampleKernelRadius(filter)) return 0;
  switch (filter) {
    case rfLinear: return 1 - ax;
    case rfHalfCosine: return (1 + std::cos(kPi * ax)) / 2;
    case rfCosine: return (1 + std::cos(kPi * ax / 2)) / 2;
    case rfBicubic: return Cubic(ax, 0, 0.5);
    case rfMitchell: return Cubic(ax, 1.0 / 3, 1.0 / 3);
    case rfSpline: return Cubic(ax, 1, 0);
    case rfBestQuality: return Sinc(ax) * Sinc(ax / 3);
  }
  return 0;
}

TKestoBitmap Resample(const TKestoBitmap& src, int newWidth, int newHeight, TResampleMode mode,
                      TResampleFilter filter) {
  if (newWidth == src.Width() && newHeight == src.Height()) return src;
  TKestoBitmap out;
  if (newWidth > 0 && newHeight > 0) {
    if (src.Empty()) out = TKestoBitmap(newWidth, newHeight);
    else if (mode == rmSimpleStretch) out = SimpleStretch(src, newWidth, newHeight);
    else out = FineResample(src, newWidth, newHeight, filter);
  }
  out.TakeSettingsOf(src);
  return out;
}

} // namespace kesto
