// Exact rows and edges of the bar painters, and the element kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "pack/kestosamples_painters.h"

namespace kesto {
namespace {

// Paints small bitmaps with the bar, panel and element painters and compares chosen pixels, or
// whole bitmaps, with expected colours. Where a painter blends a frame, the expected colour comes
// from the same BlendPixel call on a by-value copy, so rounding agrees exactly. Element kinds are
// compared with a direct call of the matching routine, and bitmaps without pixels must stay empty.
TKestoPixel Over(TKestoPixel under, TKestoPixel top) {
  BlendPixel(under, top);
  return under;
}

TEST(SamplePainterRows, BarsEndInTheirLines) {
  struct Row {
    int y; // from the top when >= 0, from the bottom when < 0
    TKestoPixel colour;
  };
  struct Case {
    const char* name;
    std::function<void(TKestoBitmap&)> paint;
    std::vector<Row> rows;
  };
  // Only rows at a fixed distance from the top or bottom edge are listed, so the same colours must
  // hold at both tested heights.
  const Case cases[] = {
      {"iOS bar",
       PaintiOSBarBackground,
       {{0, KestoRGBA(238, 245, 248)},
        {-4, KestoRGBA(190, 198, 202)},
        {-3, KestoRGBA(201, 209, 213)},
        {-2, KestoRGBA(134, 142, 147)},
        {-1, KestoRGBA(177, 180, 182)}}},
      {"iOS toolbar",
       [](TKestoBitmap& b) { PaintiOSToolBarBackground(b, false); },
       {{0, KestoRGBA(201, 210, 221)},
        {1, KestoRGBA(173, 184, 200)},
        {2, KestoRGBA(179, 190, 205)},
        {3, KestoRGBA(172, 185, 201)},
        {-3, KestoRGBA(107, 129, 158)},
        {-2, KestoRGBA(116, 139, 170)},
        {-1, KestoRGBA(48, 54, 62)}}},
      {"silver",
       PaintSilverBackground,
       {{0, KestoRGBA(191, 195, 199)}, {1, KestoRGBA(253, 254, 254)}, {-1, KestoRGBA(191, 195, 199)}}},
  };
  for (const Case& c : cases)
    for (int h : {10, 24}) {
      TKestoBitmap b(30, h);
      c.paint(b);
      for (const Row& r : c.rows) {
        // With h = 24, row -3 becomes 24 - 3 = 21; with h = 10 it becomes 7.
        const int y = r.y >= 0 ? r.y : h + r.y;
        // The first, middle and last columns show that a line runs the full width.
        for (int x : {0, 15, 29}) EXPECT_EQ(b.GetPixel(x, y), r.colour) << c.name << " h " << h << " row " << y;
      }
    }
}

TEST(SamplePainterRows, InstallerPanelIsFramedOnThreeSides) {
  const TKestoPixel frame = KestoRGBA(0, 0, 0, 215);
  TKestoBitmap b(40, 20);
  PaintFlashPlayerPanel(b);
  EXPECT_EQ(b.GetPixel(20, 0), Over(KestoRGBA(203, 19, 23), frame));
  for (int y : {1, 10, 19}) {
    // The pixel one step inwards has no frame, so it supplies the colour that lies under the side
    // frame in that row.
    EXPECT_EQ(b.GetPixel(0, y), Over(b.GetPixel(1, y), frame)) << y;
    EXPECT_EQ(b.GetPixel(39, y), Over(b.GetPixel(38, y), frame)) << y;
  }
  // No frame along the bottom: the last row is the gradient, close to its end colour.
  const TKestoPixel last = b.GetPixel(20, 19);
  EXPECT_EQ(last.alpha, 255);
  EXPECT_NEAR(last.red, 110, 8);
  // Top and side frames meet here; blending both would give a darker pixel than one blend over the
  // start colour.
  EXPECT_EQ(b.GetPixel(0, 0), Over(KestoRGBA(203, 19, 23), frame)) << "the corner is blended once";
}

TEST(SamplePainterRows, ElementKindsPaintTheirRoutine) {
  struct Case {
    int kind;
    std::function<void(TKestoBitmap&)> paint; // empty: nothing painted
  };
  // The kinds -1 and 3 lie just outside the known range 0 to 2.
  const Case cases[] = {
      {0, PaintiOSBarBackground},
      {1, [](TKestoBitmap& b) { PaintiOSToolBarBackground(b, true); }},
      {2, PaintiOSStripes},
      {-1, {}},
      {3, {}},
  };
  for (const Case& c : cases) {
    const TKestoBitmap made = CreateiOSElement(33, 14, c.kind);
    // The sizes are asserted first because the comparison below walks both pixel arrays by the
    // made bitmap's count.
    ASSERT_EQ(made.Width(), 33);
    ASSERT_EQ(made.Height(), 14);
    TKestoBitmap want(33, 14);
    // An empty function tests false, so the expected bitmap stays as constructed for an unknown
    // kind.
    if (c.paint) c.paint(want);
    EXPECT_TRUE(std::equal(made.Data(), made.Data() + made.PixelCount(), want.Data())) << c.kind;
    TKestoBitmap painted(33, 14);
    PaintiOSElement(painted, c.kind);
    EXPECT_TRUE(std::equal(painted.Data(), painted.Data() + painted.PixelCount(), want.Data())) << c.kind;
  }
}

TEST(SamplePainterRows, EmptyBitmapsGetNothing) {
  for (int kind = 0; kind < 3; ++kind) {
    TKestoBitmap empty;
    PaintiOSElement(empty, kind);
    EXPECT_TRUE(empty.Empty());
  }
  // The second bitmap has a width but no height, and it must count as empty too.
  TKestoBitmap empty, wide(5, 0);
  PaintFlashPlayerPanel(empty);
  PaintFlashPlayerButtonPanel(wide);
  PaintSilverBackground(empty);
  for (TAlign a : {alTop, alRight, alBottom, alLeft, alNone}) PaintWin7ToolBarBackground(wide, a, false);
  EXPECT_TRUE(empty.Empty());
  EXPECT_TRUE(wide.Empty());
}

} // namespace
} // namespace kesto
