#pragma once
// The processor-specific kernels of the library, in one table of function pointers filled once from the
// processor's features. Every kernel has a baseline build that any processor of the architecture runs
// (SSE2 on x86-64, plain code elsewhere); the AVX2 builds live in the *_avx2.cpp files, which CMake
// compiles with the AVX2 options, and are taken only where the processor has them.
#include <cstdint>

#include "kestobitmap/blur_fast_p.h"
#include "kestobitmap/pixel.h"

namespace kesto {

// One pixel's four channels (or two pixels') as the compiler's vectors.
typedef float TKestoVec4f __attribute__((vector_size(16)));
typedef float TKestoVec8f __attribute__((vector_size(32)));
typedef uint32_t TKestoVec4u __attribute__((vector_size(16)));

// The horizontal taps of the fine resampling: out[i] = sum over k < count[i] of the weight pair k of
// output i (pairs + 8 * (offset[i] + k): two weights, each over four channels) times input pixels
// start[i] + 2k and start[i] + 2k + 1.
struct TResampleRowTaps {
  const int* start;
  const int* offset;
  const int* count;
  const float* pairs;
};

// The box cascade of the general blur (radii beyond the fast blur's): see blur.cpp for the layout.
struct TBoxCascade {
  int width[3]{};
  int count{0};
  int reach{0}; // the radius: how far one pixel spreads
  double product{1};
  int shift{0}; // input shifted right by this before summing, so the sums fit
};

struct TKestoKernels {
  // See BlendSpan and BlendMaskSpan (pixel_span.h); count > 0 and opacity > 0 there.
  void (*BlendSpan)(TKestoPixel* d, const TKestoPixel* s, int count, uint8_t opacity);
  void (*BlendMaskSpan)(TKestoPixel* d, const uint8_t* cov, int count, TKestoPixel color);
  blurfast::TBlurKernels BlurFast;
  void (*ResampleRow)(const TKestoVec4f* in, const TResampleRowTaps& taps, int dstW, TKestoVec4f* out);
  // out[j] = sum over k < n of w[k] * rows[k][j], for j < count.
  void (*ResampleColumns)(const TKestoVec4f* const* rows, const float* w, int n, int count, TKestoVec4f* out);
  // The general blur's two passes; the buffers are the caller's (blur.cpp sizes them).
  void (*BoxRows)(const TKestoPixel* src, int w, int h, const TBoxCascade& c, TKestoVec4u* line, TKestoVec4u* hist,
                  uint16_t* plane);
  void (*BoxColumns)(const uint16_t* plane, int w, int h, const TBoxCascade& c, uint32_t* a, uint32_t* b,
                     TKestoPixel* dst);
};

// The kernels for this processor, chosen on first use.
const TKestoKernels& KestoKernels();

// The two builds, for tests that compare them. The AVX2 set is the baseline one where this architecture
// has no AVX2 build; KestoKernelsHaveAvx2 says whether this processor can run it.
TKestoKernels KestoKernelsBaseline();
TKestoKernels KestoKernelsAvx2();
bool KestoKernelsHaveAvx2();

} // namespace kesto
