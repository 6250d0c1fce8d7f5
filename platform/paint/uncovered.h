#pragma once
// What a paint still has to draw when children will cover parts of it with opaque pixels: a rectangle
// less a few others, as disjoint rectangles in bands from top to bottom.
#include <vector>

#include "kestobitmap/geometry_types.h"

namespace kesto {

std::vector<TRect> Uncovered(const TRect& r, const std::vector<TRect>& covered);

} // namespace kesto
