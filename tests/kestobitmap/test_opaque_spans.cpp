/*
 * Tests the per-row record of fully opaque pixels and the rectangle derived from it. Of scans a
 * bitmap and keeps one half-open span a row, Fits tells whether the record matches a bitmap's
 * size, and Core grows a rectangle from the middle row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kestobitmap/opaque_spans.h"

namespace kesto {
namespace {

TEST(OpaqueSpans, EachRowKeepsItsLongestRunOfFullAlpha) {
  struct Case {
    const char* alphas; // one letter a pixel: 'o' alpha 255, '.' alpha 0, 'h' alpha 254
    TKestoOpaqueSpan span;
  };
  // Alpha 254 already breaks a run. Ends are exclusive, so a lone last pixel is {5, 6}, and a row
  // without opaque pixels gives {0, 0}.
  const Case cases[] = {
      {"......", {0, 0}}, {"oooooo", {0, 6}}, {".oooo.", {1, 5}}, {"oo.ooo", {3, 6}},
      {"ooo.oo", {0, 3}}, {"hooooh", {1, 5}}, {"hhhhhh", {0, 0}}, {".....o", {5, 6}},
  };
  TKestoBitmap b(6, int(std::size(cases)));
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < 6; ++x) {
      const char c = cases[y].alphas[x];
      b.SetPixel(x, y, TKestoPixel{1, 2, 3, uint8_t(c == 'o' ? 255 : c == 'h' ? 254 : 0)});
    }
  const TKestoOpaqueSpans s = TKestoOpaqueSpans::Of(b);
  ASSERT_TRUE(s.Fits(b));
  for (int y = 0; y < b.Height(); ++y) EXPECT_EQ(s.Row(y), cases[y].span) << cases[y].alphas;
  EXPECT_FALSE(s.Fits(TKestoBitmap(6, 3)));
  EXPECT_FALSE(TKestoOpaqueSpans{}.Fits(b));
  EXPECT_TRUE(TKestoOpaqueSpans::Of(TKestoBitmap()).Fits(TKestoBitmap()));
}

TEST(OpaqueSpans, TheCoreIsTheMiddleSpanAsFarUpAndDownAsItHolds) {
  struct Case {
    std::vector<const char*> rows; // as above; the core must lie in the opaque pixels
    TRect core;
  };
  // The middle row, index height / 2, fixes the width, and the core then extends while
  // neighbouring rows contain that span. It need not be the largest rectangle: in the first case
  // the core has 6 pixels although (1, 1, 5, 4) would hold 12. An empty middle row gives an empty
  // core.
  const Case cases[] = {
      {{"..oo..", ".oooo.", "oooooo", ".oooo.", "..oo.."}, Rect(0, 2, 6, 3)},
      {{".oooo.", ".oooo.", "oooooo", "oooooo", ".ooo.."}, Rect(0, 2, 6, 4)},
      {{"oooooo", "oooooo", ".oooo.", "oooooo"}, Rect(1, 0, 5, 4)},
      {{"oooooo", "......", "oo.ooo"}, Rect(0, 0, 0, 0)},
      {{"oooooo", "oooooo"}, Rect(0, 0, 6, 2)},
  };
  for (const Case& c : cases) {
    TKestoBitmap b(6, int(c.rows.size()));
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < 6; ++x) b.SetPixel(x, y, TKestoPixel{9, 9, 9, uint8_t(c.rows[y][x] == 'o' ? 255 : 0)});
    EXPECT_EQ(TKestoOpaqueSpans::Of(b).Core(), c.core) << c.rows[0];
  }
}

} // namespace
} // namespace kesto
