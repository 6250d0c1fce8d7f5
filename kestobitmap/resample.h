#pragma once
// Resizing a bitmap. Nearest-pixel stretch for pixel art and speed; filtered resampling for
// everything else: separable, on premultiplied values (transparent pixels lend no colour), with the
// filter widened by the scale factor when shrinking so every source pixel counts. An axis whose
// size does not change is copied untouched.
#include "kestobitmap/bitmap.h"
#include "kestobitmap/resample_types.h"

namespace kesto {

// A new newWidth x newHeight bitmap; sizes <= 0 give an empty bitmap, an empty source a transparent one.
TKestoBitmap Resample(const TKestoBitmap& src, int newWidth, int newHeight, TResampleMode mode = rmFineResample,
                      TResampleFilter filter = rfBestQuality);

// The kernel weight at distance x (in source pixels at scale 1), and how far it reaches.
double ResampleKernel(TResampleFilter filter, double x);
double ResampleKernelRadius(TResampleFilter filter);

} // namespace kesto
