/*
 * Pins the integer rounding and rectangle helpers with tables of cases. Rounding sends ties to the
 * even neighbour and clamps what an int cannot hold; the rectangle cases run in both argument
 * orders, so the operations must also be symmetric.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kestobitmap/geometry_types.h"

using namespace kesto;

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double v;
    int expected;
  };
  // The entries around 2.5 show that only an exact tie goes to the even side: 2.4999 gives 2 and
  // 2.5001 gives 3.
  constexpr Case kCases[] = {
      {0.5, 0},    {1.5, 2},    {2.5, 2},      {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {7.0, 7}, {0.0, 0},  {-0.0, 0},  {1e6 + 0.5, 1000000},
  };
  for (const Case& c : kCases) EXPECT_EQ(RoundHalfEven(c.v), c.expected) << c.v;
}

TEST(RoundHalfEven, OutOfRangeValuesSaturate) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  EXPECT_EQ(RoundHalfEven(1e300), kMax);
  EXPECT_EQ(RoundHalfEven(-1e300), kMin);
  EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(RoundHalfEven(-std::numeric_limits<double>::infinity()), kMin);
  // NaN compares false with both limits, so it needs a defined result of its own: 0.
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

TEST(Rects, IntersectAndUnion) {
  struct Case {
    TRect a, b, both, either;
  };
  const Case kCases[] = {
      {Rect(0, 0, 10, 10), Rect(5, 5, 20, 20), Rect(5, 5, 10, 10), Rect(0, 0, 20, 20)},
      {Rect(0, 0, 10, 10), Rect(10, 0, 20, 10), TRect{}, Rect(0, 0, 20, 10)}, // touching: no overlap
      {Rect(0, 0, 10, 10), TRect{}, TRect{}, Rect(0, 0, 10, 10)},             // empty adds nothing
      {Rect(2, 3, 4, 5), Rect(0, 0, 10, 10), Rect(2, 3, 4, 5), Rect(0, 0, 10, 10)},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(IntersectRect(c.a, c.b), c.both);
    EXPECT_EQ(IntersectRect(c.b, c.a), c.both);
    EXPECT_EQ(UnionRect(c.a, c.b), c.either);
    EXPECT_EQ(UnionRect(c.b, c.a), c.either);
  }
}
