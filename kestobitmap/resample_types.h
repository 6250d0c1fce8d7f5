#pragma once
// The resampling modes and filters, apart from resample.h so that a bitmap can name its defaults.
#include <cstdint>

namespace kesto {

enum TResampleMode : uint8_t { rmSimpleStretch, rmFineResample };

// Filters, each a kernel over source pixel distances (radius in brackets):
//   rfLinear     triangle (1)                 rfHalfCosine  (1 + cos(pi x)) / 2 (1)
//   rfCosine     (1 + cos(pi x / 2)) / 2 (2)  rfBicubic     Catmull-Rom cubic (2)
//   rfMitchell   Mitchell-Netravali 1/3 (2)   rfSpline      cubic B-spline, the smoothest (2)
//   rfBestQuality  Lanczos, three lobes (3): the sharpest
enum TResampleFilter : uint8_t { rfLinear, rfHalfCosine, rfCosine, rfBicubic, rfMitchell, rfSpline, rfBestQuality };

} // namespace kesto
