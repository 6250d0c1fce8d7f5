#include "kestobitmap/resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kesto {

namespace {

constexpr double kPi = std::numbers::pi;

double Cubic(double x, double b, double c) {
  x = std::fabs(x);
  if (x < 1) return ((12 - 9 * b - 6 * c) * x * x * x + (-18 + 12 * b + 6 * c) * x * x + (6 - 2 * b)) / 6;
  if (x < 2) return ((-b - 6 * c) * x * x * x + (6 * b + 30 * c) * x * x + (-12 * b - 48 * c) * x + (8 * b + 24 * c)) / 6;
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
    for (int i = 0; i < dstN; ++i) { t.start[size_t(i)] = i; t.count[size_t(i)] = 1; t.offset[size_t(i)] = size_t(i); }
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

void PremultiplyRow(const TKestoPixel* s, int n, float* d) {
  for (int i = 0; i < n; ++i, d += 4) {
    const float a = s[i].alpha * (1.0f / 255.0f);
    d[0] = s[i].blue * a;
    d[1] = s[i].green * a;
    d[2] = s[i].red * a;
    d[3] = s[i].alpha;
  }
}

void HorizontalRow(const float* in, const Taps& t, int dstW, float* out) {
  for (int i = 0; i < dstW; ++i) {
    const float* w = t.weight.data() + t.offset[size_t(i)];
    const float* p = in + size_t(t.start[size_t(i)]) * 4;
    float acc[4] = {0, 0, 0, 0};
    for (int k = 0, n = t.count[size_t(i)]; k < n; ++k, p += 4)
      for (int c = 0; c < 4; ++c) acc[c] += w[k] * p[c];
    for (int c = 0; c < 4; ++c) out[i * 4 + c] = acc[c];
  }
}

void StoreRow(const float* in, int n, TKestoPixel* d) {
  for (int i = 0; i < n; ++i, in += 4) {
    // Negative lobes may overshoot: clamp alpha, then each colour to what that alpha allows.
    const float a = std::clamp(in[3], 0.0f, 255.0f);
    const long a8 = std::lrint(a);
    if (a8 == 0) { d[i] = KestoTransparent; continue; }
    const float k = 255.0f / a;
    auto ch = [&](float v) { return uint8_t(std::lrint(std::clamp(v * k, 0.0f, 255.0f))); };
    d[i] = {ch(in[0]), ch(in[1]), ch(in[2]), uint8_t(a8)};
  }
}

TKestoBitmap FineResample(const TKestoBitmap& src, int newW, int newH, TResampleFilter filter) {
  const int sw = src.Width(), sh = src.Height();
  const Taps tx = MakeTaps(sw, newW, filter);
  const Taps ty = MakeTaps(sh, newH, filter);
  TKestoBitmap dst(newW, newH);
  const size_t rowLen = size_t(newW) * 4;
  // Horizontally filtered source rows, kept in a ring as the vertical window slides down.
  const int ringSize = ty.maxCount + 1;
  std::vector<float> ring(rowLen * size_t(ringSize));
  std::vector<int> ringRow(size_t(ringSize), -1);
  std::vector<float> srcRow(size_t(sw) * 4), acc(rowLen);
  auto filtered = [&](int y) -> const float* {
    const size_t slot = size_t(y % ringSize);
    float* r = ring.data() + slot * rowLen;
    if (ringRow[slot] != y) {
      PremultiplyRow(src.ScanLine(y), sw, srcRow.data());
      HorizontalRow(srcRow.data(), tx, newW, r);
      ringRow[slot] = y;
    }
    return r;
  };
  for (int y = 0; y < newH; ++y) {
    const float* w = ty.weight.data() + ty.offset[size_t(y)];
    const int y0 = ty.start[size_t(y)];
    std::fill(acc.begin(), acc.end(), 0.0f);
    for (int k = 0, n = ty.count[size_t(y)]; k < n; ++k) {
      const float* r = filtered(y0 + k);
      const float wk = w[k];
      for (size_t j = 0; j < rowLen; ++j) acc[j] += wk * r[j];
    }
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

double ResampleKernelRadius(TResampleFilter filter) {
  switch (filter) {
    case rfLinear: case rfHalfCosine: return 1;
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

TKestoBitmap Resample(const TKestoBitmap& src, int newWidth, int newHeight, TResampleMode mode, TResampleFilter filter) {
  if (newWidth <= 0 || newHeight <= 0) return {};
  if (src.Empty()) return TKestoBitmap(newWidth, newHeight);
  if (newWidth == src.Width() && newHeight == src.Height()) return src;
  if (mode == rmSimpleStretch) return SimpleStretch(src, newWidth, newHeight);
  return FineResample(src, newWidth, newHeight, filter);
}

} // namespace kesto
