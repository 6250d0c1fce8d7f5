#pragma once
// The fast path of the radial blur: boxes of radius up to 8 on premultiplied channels with two
// fractional bits (0..1020), in 16-bit SIMD lanes. Each box divides its running sum by its width
// with a multiply-high whose constants round exactly (a flat area stays exactly flat).
//
// Rows go four at a time: element x of a row line holds pixel x of each of the four rows (16 lanes).
// All boxes of a line run in one sweep (blur_fast_kernel_p.h), their sums in registers and their
// short histories in rings, so a line is read once and written once whatever the box count.
// Between the two directions the picture lives in a plane of 8-pixel blocks, each block's lanes
// grouped by channel: [8 blue][8 green][8 red][8 alpha]. A column strip is one block wide, and the
// grouping lets the unpremultiply at the end of the column sweep take one division per 8 pixels.
#include <cstddef>
#include <cstdint>

#include "kestobitmap/bitmap.h"

namespace kesto::blurfast {

constexpr int kMaxBoxRadius = 8;
constexpr int kMaxBoxes = 8;
constexpr int kMaxReach = kMaxBoxes * kMaxBoxRadius;
constexpr int kBlock = 8;       // pixels per plane block and per column strip
constexpr int kBlockLanes = 32; // lanes per plane block
constexpr int kRowLanes = 16;   // lanes per row-line element (four rows)

struct TBoxMagic {
  uint16_t m, b;
}; // sum -> ((sum + b) * m) >> 16 == round(sum / (2r + 1))

// By radius; found by exhaustive search over every sum of values 0..1020.
inline constexpr TBoxMagic kBoxMagic[kMaxBoxRadius + 1] = {{0, 0},    {21842, 2}, {13105, 3}, {9361, 4}, {7281, 5},
                                                           {5958, 5}, {5041, 7},  {4369, 8},  {3855, 9}};

// The boxes of one blur, each of radius 1..kMaxBoxRadius; reach is the sum of the radii.
struct TBoxes {
  int radius[kMaxBoxes]{};
  int count{0};
  int reach{0};
};

// The premultiplied picture between the two directions, one column strip after another, each strip
// its blocks from the top down: the column sweep reads memory in order (a plane row apart would be
// further than a page, which the processor's prefetch does not cross).
struct TPlane {
  uint16_t* data{nullptr};
  int width{0}, height{0};
  size_t RowStride() const { return kBlockLanes; } // from a block to the one below it
  size_t Lanes() const { return size_t((width + kBlock - 1) / kBlock) * size_t(height) * kBlockLanes; }
  // The block holding pixels x .. x + 7 of row y, x a multiple of kBlock.
  uint16_t* Block(int x, int y) const { return data + (size_t(x / kBlock) * size_t(height) + size_t(y)) * kBlockLanes; }
};

struct TBlurKernels {
  // Rows y0 .. y0 + 3 of src (the last row repeats below the picture) premultiplied, blurred across
  // and stored into the plane's rows that exist. scratch: kRowLanes * (2 * (width rounded up to
  // kBlock) + 2 * kMaxReach) lanes, zeroed once by the caller.
  void (*rows)(const TKestoBitmap& src, int y0, const TBoxes& boxes, uint16_t* scratch, const TPlane& plane);
  // The plane's strip of columns x0 .. x0 + 7 (x0 a multiple of kBlock) blurred down, unpremultiplied
  // into dst (the plane's size).
  void (*columns)(const TPlane& plane, int x0, const TBoxes& boxes, TKestoBitmap& dst);
  // One plane block back to its first n pixels: alpha = round(a / 4); colour = 255 * c / a rounded
  // half up, exactly; a below 2 gives a fully transparent pixel.
  void (*unpremultiply)(const uint16_t* block, int n, TKestoPixel* d);
};

TBlurKernels KernelsSse2();
TBlurKernels KernelsAvx2(); // needs AVX2 and FMA
// The best set for this processor.
const TBlurKernels& Kernels();

// Whether this path can blur with these box radii on this processor.
bool Handles(const int* radii, int count);
// The blurred copy of a non-empty bitmap (edges repeat, as in the general path); zero radii are skipped.
TKestoBitmap Blur(const TKestoBitmap& src, const int* radii, int count);
TKestoBitmap Blur(const TKestoBitmap& src, const int* radii, int count, const TBlurKernels& kernels);

} // namespace kesto::blurfast
