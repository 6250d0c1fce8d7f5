#pragma once
// The two tap loops of the fine resampling, written once and built twice: by resample.cpp for every
// processor and by resample_taps_avx2.cpp for AVX2 (cpu_kernels_p.h chooses). Internal linkage only.
#include <cstring>

#include "kestobitmap/cpu_kernels_p.h"

namespace kesto {
namespace {

// See TKestoKernels::ResampleRow.
inline void HorizontalTaps(const TKestoVec4f* in, const TResampleRowTaps& t, int dstW, TKestoVec4f* out) {
  for (int i = 0; i < dstW; ++i) {
    const float* w = t.pairs + size_t(t.offset[i]) * 8;
    const TKestoVec4f* p = in + t.start[i];
    TKestoVec8f acc{};
    for (int k = 0, n = t.count[i]; k < n; ++k) {
      TKestoVec8f wk, v;
      std::memcpy(&wk, w + 8 * k, sizeof wk);
      std::memcpy(&v, p + 2 * k, sizeof v);
      acc += wk * v;
    }
    out[i] = TKestoVec4f{acc[0] + acc[4], acc[1] + acc[5], acc[2] + acc[6], acc[3] + acc[7]};
  }
}

// Weighted sum of n rows of `count` pixels. Two pixels per vector, sixteen per block, so the sums
// stay in registers across the taps.
inline void VerticalTaps(const TKestoVec4f* const* rows, const float* w, int n, int count, TKestoVec4f* out) {
  int j = 0;
  for (; j + 16 <= count; j += 16) {
    TKestoVec8f a[8]{};
    for (int k = 0; k < n; ++k) {
      const TKestoVec4f* r = rows[k] + j;
      const float wk = w[k];
      for (int t = 0; t < 8; ++t) {
        TKestoVec8f v;
        std::memcpy(&v, r + 2 * t, sizeof v);
        a[t] += wk * v;
      }
    }
    std::memcpy(out + j, a, sizeof a);
  }
  for (; j < count; ++j) {
    TKestoVec4f a{};
    for (int k = 0; k < n; ++k) a += w[k] * rows[k][j];
    out[j] = a;
  }
}

} // namespace
} // namespace kesto
