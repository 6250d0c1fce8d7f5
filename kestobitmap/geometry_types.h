#pragma once
// Small value types shared by the drawing routines.
#include <cstdint>

namespace kesto {

struct TPointF { float x{0}, y{0}; };

// Integer rectangle, right and bottom exclusive.
struct TRect {
  int Left{0}, Top{0}, Right{0}, Bottom{0};
  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  constexpr bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

constexpr TRect Rect(int l, int t, int r, int b) { return {l, t, r, b}; }
TRect IntersectRect(const TRect& a, const TRect& b);
TRect UnionRect(const TRect& a, const TRect& b);

// Halves to the even neighbour, as every pixel position of the pack is rounded.
int RoundHalfEven(double v);

} // namespace kesto
