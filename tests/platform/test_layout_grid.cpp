// Child-sizing grids: the launcher's column, the tile windows' two-per-line grid, the toolbar's row.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "platform/layout/layout.h"
#include "platform/layout/layout_p.h"

namespace kesto {
namespace {

// Lays out child-sizing grids as plain data and checks cell positions, cell sizes and how spare or
// missing room is shared. The named settings, launcher and tiles, go through Parent into
// LayoutChildren, and the column tests then walk the results from top to bottom. Small cases with
// worked numbers come first, then random columns that check rules instead of fixed rectangles. The
// last test calls the internal Distribute directly, the integer split that must not lose a pixel.
TLayoutChild Child(int l, int t, int w, int h) {
  TLayoutChild c;
  c.Bounds = Rect(l, t, l + w, t + h);
  return c;
}

TLayoutParent Parent(int w, int h, TChildSizingValues cs) {
  TLayoutParent p;
  p.ClientRect = Rect(0, 0, w, h);
  p.ChildSizing = cs;
  return p;
}

TChildSizingValues LauncherSizing() {
  // One control per line makes a column. Growing adds the same amount to every cell, shrinking
  // takes from each in proportion to its size.
  TChildSizingValues cs;
  cs.Layout = cclLeftToRightThenTopToBottom;
  cs.ControlsPerLine = 1;
  cs.LeftRightSpacing = cs.TopBottomSpacing = cs.HorizontalSpacing = cs.VerticalSpacing = 6;
  cs.EnlargeHorizontal = cs.EnlargeVertical = crsHomogenousChildResize;
  cs.ShrinkHorizontal = cs.ShrinkVertical = crsScaleChilds;
  return cs;
}

// Style button, list, then twelve buttons as designed (the last one a pixel higher).
std::vector<TLayoutChild> LauncherChildren() {
  std::vector<TLayoutChild> c;
  c.push_back(Child(6, 6, 708, 25));
  c.push_back(Child(6, 37, 708, 64));
  // Eleven buttons of 25 and one of 26, with the style button's 25 and the list's 64, come to 390.
  // The 15 spacings of 6 add 90, so the design fits 480 without a spare pixel.
  for (int i = 0; i < 12; ++i) c.push_back(Child(6, 107 + 31 * i, 708, i == 11 ? 26 : 25));
  for (auto& k : c) { // remembered as given by the designed window
    k.BaseBounds = k.Bounds;
    k.BaseParentWidth = 720;
    k.BaseParentHeight = 480;
  }
  return c;
}

// Every visible child spans the column, the column fills the client area with 6-pixel gaps.
void ExpectFilledColumn(const std::vector<TRect>& r, const std::vector<TLayoutChild>& c, int w, int h) {
  int y = 6;
  for (size_t i = 0; i < r.size(); ++i) {
    if (!c[i].Visible) continue;
    SCOPED_TRACE(i);
    EXPECT_EQ(r[i].Left, 6);
    EXPECT_EQ(r[i].Right, w - 6);
    EXPECT_EQ(r[i].Top, y);
    EXPECT_GT(r[i].Height(), 0);
    y = r[i].Bottom + 6;
  }
  EXPECT_EQ(y, h);
}

TEST(LayoutGrid, LauncherColumnReproducesTheDesignedBounds) {
  const auto c = LauncherChildren();
  const auto r = LayoutChildren(Parent(720, 480, LauncherSizing()), c);
  for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(r[i], c[i].Bounds) << i;
}

TEST(LayoutGrid, LauncherColumnFillsEverySize) {
  const auto c = LauncherChildren();
  struct Case {
    int w, h;
  };
  // A height of 481 leaves one pixel to give away and 479 is one short, where rounding errors
  // would show first. At 240 the cells share 150 pixels instead of 390.
  for (Case k : {Case{900, 600}, Case{1000, 481}, Case{320, 240}, Case{720, 479}}) {
    SCOPED_TRACE(testing::Message() << k.w << "x" << k.h);
    const auto r = LayoutChildren(Parent(k.w, k.h, LauncherSizing()), c);
    ExpectFilledColumn(r, c, k.w, k.h);
  }
}

TEST(LayoutGrid, GrowingShareIsEqualAndShrinkingIsProportional) {
  const auto c = LauncherChildren();
  // 140 more pixels over 14 cells: ten each.
  auto r = LayoutChildren(Parent(720, 620, LauncherSizing()), c);
  for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(r[i].Height(), c[i].Bounds.Height() + 10) << i;
  // Half the room for the cells: every cell keeps about half its height, the list stays biggest.
  r = LayoutChildren(Parent(720, 90 + 195, LauncherSizing()), c);
  for (size_t i = 0; i < c.size(); ++i) EXPECT_NEAR(r[i].Height(), c[i].Bounds.Height() / 2.0, 1.0) << i;
  EXPECT_EQ(r[1].Height(), 32);
}

TEST(LayoutGrid, HidingTheListClosesTheGapAndShowingItRestoresTheColumn) {
  auto c = LauncherChildren();
  c[1].Visible = false;
  const auto r = LayoutChildren(Parent(720, 480, LauncherSizing()), c);
  EXPECT_EQ(r[1], c[1].Bounds); // a hidden child keeps its bounds
  ExpectFilledColumn(r, c, 720, 480);
  EXPECT_EQ(r[2].Top, r[0].Bottom + 6);
  // 70 spare pixels over 13 buttons: 5 or 6 more each, spread evenly.
  for (size_t i = 0; i < c.size(); ++i) {
    if (i == 1) continue;
    // Hiding the list leaves 14 spacings of 6 and 326 pixels of buttons, so 480 - 84 - 326 = 70
    // remain. As 13 × 5 is 65, five buttons get a sixth pixel.
    const int grown = r[i].Height() - c[i].Bounds.Height();
    EXPECT_TRUE(grown == 5 || grown == 6) << i;
  }
  c[1].Visible = true;
  EXPECT_EQ(LayoutChildren(Parent(720, 480, LauncherSizing()), c)[1], c[1].Bounds);
}

TChildSizingValues TileSizing() {
  TChildSizingValues cs;
  cs.Layout = cclLeftToRightThenTopToBottom;
  cs.ControlsPerLine = 2;
  cs.LeftRightSpacing = cs.TopBottomSpacing = cs.HorizontalSpacing = cs.VerticalSpacing = 10;
  cs.EnlargeHorizontal = cs.EnlargeVertical = crsHomogenousChildResize;
  cs.ShrinkHorizontal = cs.ShrinkVertical = crsScaleChilds;
  return cs;
}

TEST(LayoutGrid, TwoPerLineHomogeneousTiles) {
  std::vector<TLayoutChild> c;
  for (int i = 0; i < 10; ++i) c.push_back(Child(i * 3, i * 7, 75, 50)); // positions do not matter
  const auto r = LayoutChildren(Parent(720, 480, TileSizing()), c);
  for (int i = 0; i < 10; ++i) {
    // Cells fill line by line, left to right, so the child's index gives both its column and its
    // row.
    const int col = i % 2, row = i / 2;
    // Across, 720 less three spacings of 10 leaves 690, or 345 per tile and a step of 355. Down,
    // 480 less six spacings leaves 420 for five rows, 84 each and a step of 94.
    EXPECT_EQ(r[size_t(i)], Rect(10 + col * 355, 10 + row * 94, 10 + col * 355 + 345, 10 + row * 94 + 84)) << i;
  }
  // Shrunk below what the tiles want: proportional, still inside the margins.
  const auto s = LayoutChildren(Parent(120, 200, TileSizing()), c);
  // Two columns share 120 - 30 = 90 pixels, 45 each, and five rows share 200 - 60 = 140, 28 each.
  // The tile therefore ends at 55 and 38.
  EXPECT_EQ(s[0], Rect(10, 10, 55, 38));
  EXPECT_EQ(s[9].Right, 110);
  EXPECT_EQ(s[9].Bottom, 190);
}

TEST(LayoutGrid, ToolbarRowAndColumnAfterCycling) {
  const int widths[] = {62, 69, 48, 87, 65, 126, 79};
  std::vector<TLayoutChild> c;
  for (int w : widths) c.push_back(Child(0, 0, w, 33));
  TChildSizingValues cs;
  cs.Layout = cclTopToBottomThenLeftToRight; // ControlsPerLine 0: one per column, a row
  cs.LeftRightSpacing = cs.TopBottomSpacing = 4;
  // The row needs 544 of the 641 pixels. No enlarge style is set, so the rest stays empty at the
  // right and the buttons keep their widths.
  auto r = LayoutChildren(Parent(641, 41, cs), c);
  int x = 4;
  for (size_t i = 0; i < c.size(); ++i) {
    EXPECT_EQ(r[i], Rect(x, 4, x + widths[i], 37)) << i;
    x += widths[i];
  }
  const TLayoutExtent pref = PreferredClientSize(Parent(641, 41, cs), c);
  // The widths add up to 536 and the edges to 8. The height is one button and two edges, 33 + 8.
  EXPECT_EQ(pref, (TLayoutExtent{4 + 536 + 4, 41}));

  cs.Layout = cclLeftToRightThenTopToBottom; // one per row: a column, each as wide as the widest
  r = LayoutChildren(Parent(134, 270, cs), c);
  // The widest button, 126, sets the column's width, so each one runs from 4 to 130 and the next
  // starts 33 lower.
  for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(r[i], Rect(4, 4 + 33 * int(i), 130, 37 + 33 * int(i))) << i;
}

TEST(LayoutGrid, EnlargeStylesAlongOneAxis) {
  struct Case {
    TChildControlResizeStyle style;
    int left[3], width[3];
  };
  // Three cells wanting 10, 20, 30 with 2-pixel edges and gaps, 30 spare pixels.
  const Case cases[] = {
      {crsAnchorAligning, {2, 14, 36}, {10, 20, 30}},
      {crsScaleChilds, {2, 19, 51}, {15, 30, 45}},
      {crsHomogenousChildResize, {2, 24, 56}, {20, 30, 40}},
      {crsHomogenousSpaceResize, {9, 29, 58}, {10, 20, 30}},
      {crsSameSize, {2, 34, 66}, {30, 30, 30}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(int(k.style));
    TChildSizingValues cs;
    cs.Layout = cclTopToBottomThenLeftToRight;
    cs.LeftRightSpacing = cs.HorizontalSpacing = 2;
    cs.EnlargeHorizontal = k.style;
    std::vector<TLayoutChild> c{Child(0, 0, 10, 5), Child(0, 0, 20, 5), Child(0, 0, 30, 5)};
    const auto r = LayoutChildren(Parent(98, 5, cs), c);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(r[size_t(i)].Left, k.left[i]) << i;
      EXPECT_EQ(r[size_t(i)].Width(), k.width[i]) << i;
    }
  }
}

TEST(LayoutGrid, CellAlignmentAndConstraintsInsideACell) {
  TChildSizingValues cs;
  cs.Layout = cclLeftToRightThenTopToBottom;
  cs.EnlargeHorizontal = cs.EnlargeVertical = crsHomogenousChildResize;
  struct Case {
    TControlCellAlign align;
    int maxWidth;
    TRect expect;
  };
  // One 100 × 20 cell (the second child makes the column 100 wide); the first child wants 40.
  const Case cases[] = {
      {ccaFill, 0, Rect(0, 0, 100, 20)},   {ccaFill, 60, Rect(0, 0, 60, 20)},
      {ccaLeftTop, 0, Rect(0, 0, 40, 20)}, {ccaRightBottom, 0, Rect(60, 0, 100, 20)},
      {ccaCenter, 0, Rect(30, 0, 70, 20)}, {ccaCenter, 30, Rect(35, 0, 65, 20)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(int(k.align));
    // ControlsPerLine is left at 0, which puts one child on each line. The two rows of 20 exactly
    // use the height of 40, so the enlarge styles have nothing to add.
    std::vector<TLayoutChild> c{Child(0, 0, 40, 20), Child(0, 0, 100, 20)};
    c[0].BorderSpacing.CellAlignHorizontal = k.align;
    c[0].Constraints.MaxWidth = k.maxWidth;
    EXPECT_EQ(LayoutChildren(Parent(100, 40, cs), c)[0], k.expect);
  }
}

TEST(LayoutGrid, ShrinkStopsAtMinimumAndOthersGiveMore) {
  TChildSizingValues cs;
  cs.Layout = cclLeftToRightThenTopToBottom;
  cs.ControlsPerLine = 1;
  cs.ShrinkVertical = crsHomogenousChildResize;
  std::vector<TLayoutChild> c{Child(0, 0, 10, 40), Child(0, 0, 10, 40), Child(0, 0, 10, 40)};
  c[0].Constraints.MinHeight = 35;
  // The three want 120 and get 75, so 45 must go, 15 from each. The first can give just 5 before
  // it reaches 35, and the other two give up the remaining 40 between them.
  const auto r = LayoutChildren(Parent(10, 75, cs), c);
  EXPECT_EQ(r[0].Height(), 35);
  EXPECT_EQ(r[1].Height() + r[2].Height(), 40);
  EXPECT_EQ(r[2].Bottom, 75);
}

TEST(LayoutGrid, BorderSpacingWidensTheGapsToTheLargestSpacing) {
  TChildSizingValues cs;
  cs.Layout = cclTopToBottomThenLeftToRight;
  cs.LeftRightSpacing = 3;
  cs.HorizontalSpacing = 4;
  std::vector<TLayoutChild> c{Child(0, 0, 10, 5), Child(0, 0, 10, 5)};
  c[0].BorderSpacing.Left = 1;   // smaller than the edge spacing: the edge wins
  c[0].BorderSpacing.Around = 2; // right side 2 < 4: the parent's gap wins...
  c[1].BorderSpacing.Left = 7;   // ...but the neighbour's 7 is larger still
  const auto r = LayoutChildren(Parent(100, 5, cs), c);
  EXPECT_EQ(r[0].Left, 3);
  // The facing spacings 2 and 7 and the parent's 4 are not added up; the largest one alone is the
  // gap. A sum would put the second child at 26 instead of 20.
  EXPECT_EQ(r[1].Left, 3 + 10 + 7);
}

TEST(LayoutGrid, DegenerateRoomNeverGivesNegativeSizes) {
  struct Case {
    const char* name;
    int w, h, perLine, spacing;
    TChildControlResizeStyle shrink;
  };
  // These sizes cannot hold the spacings or the children, or have more columns per line than
  // children. In the third case three columns need 40 pixels of spacing in a width of 15.
  const Case cases[] = {
      {"no room", 0, 0, 2, 10, crsScaleChilds},
      {"inverted client", -50, -20, 1, 0, crsHomogenousChildResize},
      {"spacing only", 15, 15, 3, 10, crsSameSize},
      {"more per line than children", 100, 100, 1000, 1, crsScaleChilds},
      {"spaces cannot shrink below zero", 5, 5, 2, 4, crsHomogenousSpaceResize},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TChildSizingValues cs = TileSizing();
    cs.ControlsPerLine = k.perLine;
    cs.LeftRightSpacing = cs.TopBottomSpacing = cs.HorizontalSpacing = cs.VerticalSpacing = k.spacing;
    cs.ShrinkHorizontal = cs.ShrinkVertical = k.shrink;
    // Includes a child of no size, which has no share of its own when shrinking goes by
    // proportion.
    std::vector<TLayoutChild> c{Child(0, 0, 40, 30), Child(0, 0, 0, 0), Child(0, 0, 70, 10), Child(0, 0, 5, 90)};
    // Positions are not checked, since children may have to leave a client area this small; the
    // rule is that no size turns negative.
    for (const TRect& r : LayoutChildren(Parent(k.w, k.h, cs), c)) {
      EXPECT_GE(r.Width(), 0);
      EXPECT_GE(r.Height(), 0);
    }
  }
}

// Sets spacing and style along the column alone. The seed is fixed, and the trace names the round
// and height of a failure.
TEST(LayoutGrid, RandomColumnsKeepOrderAndFillWhenTheStyleSaysSo) {
  std::mt19937 rng(12345);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 300; ++round) {
    TChildSizingValues cs;
    cs.Layout = cclLeftToRightThenTopToBottom;
    cs.ControlsPerLine = 1;
    cs.TopBottomSpacing = pick(0, 8);
    cs.VerticalSpacing = pick(0, 8);
    cs.EnlargeVertical = TChildControlResizeStyle(pick(0, 4));
    cs.ShrinkVertical = TChildControlResizeStyle(pick(0, 4));
    std::vector<TLayoutChild> c;
    int wanted = 0;
    for (int i = pick(1, 20); i > 0; --i) {
      c.push_back(Child(0, 0, 10, pick(0, 100)));
      wanted += c.back().Bounds.Height();
    }
    // Two edges and one gap fewer than there are children. At least one child is always drawn, so
    // the count never goes below zero.
    const int gaps = 2 * cs.TopBottomSpacing + int(c.size() - 1) * cs.VerticalSpacing;
    const int h = pick(0, 1500);
    SCOPED_TRACE(testing::Message() << "round " << round << " height " << h);
    const auto r = LayoutChildren(Parent(10, h, cs), c);
    // An exact fit counts as shrinking, which is harmless because there is nothing to take away.
    const bool grows = h > wanted + gaps;
    const TChildControlResizeStyle style = grows ? cs.EnlargeVertical : cs.ShrinkVertical;
    for (size_t i = 0; i < r.size(); ++i) {
      EXPECT_GE(r[i].Height(), 0);
      if (i > 0) { EXPECT_GE(r[i].Top, r[i - 1].Bottom); }
      // These two styles leave the cells at the height they want, so a column that is too tall
      // runs past the bottom instead of being squeezed.
      if (style == crsAnchorAligning || style == crsHomogenousSpaceResize) {
        EXPECT_EQ(r[i].Height(), c[i].Bounds.Height());
      }
    }
    if (style == crsHomogenousSpaceResize) {
      // The spare room (or the missing room, down to nothing) is shared by all gaps, edges included.
      EXPECT_GE(r.front().Top, 0);
      if (grows) {
        // The top and bottom edges take equal shares of the spare room and may differ by the one
        // pixel left over in the division.
        EXPECT_NEAR(h - r.back().Bottom, r.front().Top, 1);
        EXPECT_GE(r.front().Top, cs.TopBottomSpacing);
      }
    } else {
      EXPECT_EQ(r.front().Top, cs.TopBottomSpacing);
      // Every other style but anchor aligning fills the room exactly while the gaps fit.
      if (style != crsAnchorAligning && h >= gaps) { EXPECT_EQ(r.back().Bottom + cs.TopBottomSpacing, h); }
    }
  }
}

TEST(LayoutDistribute, SplitsExactlyAndSpreadsLeftovers) {
  struct Case {
    std::vector<int> weights;
    int amount;
    std::vector<int> parts;
  };
  // Every part is the difference between two running totals rounded toward zero. With weights 5,
  // 0, 5 and 7 to split, the totals are 3, 3 and 7, so the parts are 3, 0 and 4. A negative amount
  // works the same way, -2 over three giving 0, -1, -1. When all weights are zero they count as
  // equal: 3 over two is 1 and 2.
  const Case cases[] = {
      {{1, 1, 1, 1}, 2, {0, 1, 0, 1}}, {{1, 1, 1}, 1, {0, 0, 1}}, {{1, 2, 3}, 12, {2, 4, 6}},
      {{1, 1, 1}, -2, {0, -1, -1}},    {{0, 0}, 3, {1, 2}},       {{5, 0, 5}, 7, {3, 0, 4}},
  };
  for (const Case& k : cases) {
    // Starts from zeros, so what is in the list afterwards is the split alone.
    std::vector<int> sizes(k.weights.size(), 0);
    layout_detail::Distribute(sizes, k.weights, k.amount);
    EXPECT_EQ(sizes, k.parts);
    // The sum must match the amount to the pixel, which is what lets a column end exactly at the
    // client's edge.
    EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), k.amount);
  }
}

} // namespace
} // namespace kesto
