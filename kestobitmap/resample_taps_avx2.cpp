// The AVX2 build of the fine resampling's tap loops; CMake compiles this file with the AVX2 options.
#include "kestobitmap/resample_taps_p.h"

namespace kesto {

void ResampleRowAvx2(const TKestoVec4f* in, const TResampleRowTaps& taps, int dstW, TKestoVec4f* out) {
  HorizontalTaps(in, taps, dstW, out);
}

void ResampleColumnsAvx2(const TKestoVec4f* const* rows, const float* w, int n, int count, TKestoVec4f* out) {
  VerticalTaps(rows, w, n, count, out);
}

} // namespace kesto
