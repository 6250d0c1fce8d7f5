#pragma once
// The fast path of the radial blur: boxes of radius up to 8 on premultiplied channels with two
// fractional bits (0..1020), in 16-bit lanes, so one SIMD register holds four (SSE2: two) pixels.
// Each box divides its running sum by its width with a multiply-high whose constants round exactly
// (a flat area stays exactly flat). Rows are blurred four at a time, transposed into one line
// whose elements hold pixel x of each of the four rows; columns sixteen pixels wide at a time.
// The box kernels themselves are in blur_fast_kernel_p.h, compiled once per instruction set.
#include <cstdint>

#include "kestobitmap/bitmap.h"

namespace kesto::blurfast {

constexpr int kMaxBoxRadius = 8;

struct TBoxMagic { uint16_t m, b; }; // sum -> ((sum + b) * m) >> 16 == round(sum / (2r + 1))

// By radius; found by exhaustive search over every sum of values 0..1020.
inline constexpr TBoxMagic kBoxMagic[kMaxBoxRadius + 1] = {{0, 0},    {21842, 2}, {13105, 3}, {9361, 4}, {7281, 5},
                                                           {5958, 5}, {5041, 7},  {4369, 8},  {3855, 9}};

using TCascadeFn = uint16_t* (*)(uint16_t* a, uint16_t* b, int n, const int* radii, int count, int R);
// Premultiplied lanes (four per pixel, 0..1020) of n pixels back to pixels.
using TUnpremultiplyFn = void (*)(const uint16_t* s, int n, TKestoPixel* d);
struct TCascadeKernels {
  TCascadeFn rows, columns; // 16 and 64 lanes per element
  TUnpremultiplyFn unpremultiply;
};

TCascadeKernels CascadeKernelsSse2();
TCascadeKernels CascadeKernelsAvx2();

// Unpremultiplies four pixels (sixteen lanes) when they are all opaque or all transparent, the
// common case that needs no division; false, with nothing written, for a mixed block.
bool UnpremultiplyPlainBlock(const uint16_t* s, TKestoPixel* d);

constexpr int kMaxBoxes = 8;

// Whether this path can blur with these box radii on this processor.
bool Handles(const int* radii, int count);
// The blurred copy of a non-empty bitmap (edges repeat, as in the general path).
TKestoBitmap Blur(const TKestoBitmap& src, const int* radii, int count);

} // namespace kesto::blurfast
