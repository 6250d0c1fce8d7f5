#pragma once
// The geometry value types shared by the drawing library and the class layer: points, sizes, rectangles.
#include <cstdint>

namespace kesto {

// Integer point, in pixels.
struct TPoint {
  int X{0}, Y{0};
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};
constexpr TPoint Point(int x, int y) { return {x, y}; }

// Integer extent, in pixels.
struct TSize {
  int cx{0}, cy{0};
  friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

// A point of the shapes' float coordinates (integer values on pixel centres).
struct TPointF {
  float x{0}, y{0};
};

// A point of a path, in device coordinates.
struct TKestoPoint2D {
  double x{0}, y{0};
  friend bool operator==(const TKestoPoint2D&, const TKestoPoint2D&) = default;
};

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
