/*
 * Checks the splitting of a rectangle around covered areas pixel by pixel instead of against a
 * fixed list of parts, so the way the remainder is cut up may change as long as the parts neither
 * overlap nor leave gaps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/paint/uncovered.h"

namespace kesto {
namespace {

TEST(Uncovered, ThePartsAreDisjointAndLeaveOutExactlyTheCoveredPixels) {
  struct Case {
    const char* what;
    TRect r;
    std::vector<TRect> covered;
  };
  const Case cases[] = {
      {"nothing covered", Rect(1, 1, 9, 7), {}},
      {"a hole inside", Rect(0, 0, 10, 8), {Rect(3, 2, 6, 5)}},
      {"all covered", Rect(2, 2, 6, 6), {Rect(0, 0, 10, 10)}},
      {"overlapping holes", Rect(0, 0, 12, 9), {Rect(1, 1, 6, 6), Rect(4, 3, 10, 8), Rect(5, 0, 7, 9)}},
      {"holes across the edges", Rect(2, 2, 10, 8), {Rect(0, 0, 4, 12), Rect(8, 5, 20, 6)}},
      {"a hole outside, an empty one", Rect(0, 0, 5, 5), {Rect(7, 7, 9, 9), Rect(2, 2, 2, 4)}},
      {"an empty rectangle", Rect(3, 3, 3, 9), {Rect(0, 0, 2, 2)}},
  };
  for (const Case& c : cases) {
    const std::vector<TRect> parts = Uncovered(c.r, c.covered);
    // The grid reaches past the split rectangles, which end at x 12 and y 9 at most, so parts
    // sticking out are caught too.
    for (int y = -1; y < 13; ++y)
      for (int x = -1; x < 21; ++x) {
        bool hole = false;
        for (const TRect& h : c.covered) hole = hole || h.Contains(x, y);
        int in = 0;
        for (const TRect& p : parts) in += p.Contains(x, y) ? 1 : 0;
        ASSERT_EQ(in, c.r.Contains(x, y) && !hole ? 1 : 0) << c.what << " at " << x << "," << y;
      }
  }
}

} // namespace
} // namespace kesto
