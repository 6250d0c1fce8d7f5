/*
 * Rectangle and rounding helpers that give a defined result for empty, disjoint and out-of-range
 * input.
 */
#include "kestobitmap/geometry_types.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kesto {

TRect IntersectRect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  // Disjoint inputs would leave a negative width or height; they become the all-zero rectangle
  // instead.
  return r.IsEmpty() ? TRect{} : r;
}

TRect UnionRect(const TRect& a, const TRect& b) {
  // An empty rectangle's corners must not stretch the result.
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

int RoundHalfEven(double v) {
  // Saturate instead of the undefined conversion of NaN or values beyond int.
  if (std::isnan(v)) return 0;
  // Follows the current rounding mode, by default half to even: 2.5 gives 2, 3.5 gives 4.
  const double r = std::nearbyint(v);
  if (r >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (r <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(r);
}

} // namespace kesto
