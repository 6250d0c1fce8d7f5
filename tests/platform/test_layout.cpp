// Aligned strips, anchors, constraints and self-sizing children of the layout engine.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "platform/layout/layout.h"

namespace kesto {
namespace {

// Feeds plain parent and child records to LayoutChildren and PreferredClientSize and compares the
// rectangles they return, with no form or control involved. Results come back in the order of the
// children passed in, whatever order the engine placed them in, so an expectation names a child by
// its index. The tests go from aligned strips to anchors, constraints and self-sizing, and then
// ask how large a parent wants to be. The last test has no expected numbers: it runs random
// layouts twice, once mirrored, and requires mirrored answers.
TLayoutChild Child(int l, int t, int w, int h, TAlign align = alNone) {
  TLayoutChild c;
  c.Bounds = Rect(l, t, l + w, t + h);
  c.Align = align;
  return c;
}

// The client area starts at 0,0, so an expected left or top is also the distance from the parent's
// edge. Spacing and border stay at their defaults unless a test sets them.
TLayoutParent Parent(int w, int h) {
  TLayoutParent p;
  p.ClientRect = Rect(0, 0, w, h);
  return p;
}

// Strips on the same side are ordered by their designed position, not by their place in the list:
// the 33-pixel bar comes earlier in the list but lies at top 60, so it goes below the bar at top
// 0.
TEST(LayoutAlign, StripsStackInAlignOrderThenClientTakesTheRest) {
  // The all-controls window: two top bars, a bottom panel, a left and a right column, listed in a
  // shuffled order on purpose.
  std::vector<TLayoutChild> c{
      Child(0, 373, 640, 40, alBottom), Child(8, 104, 201, 250, alLeft), Child(0, 60, 640, 33, alTop),
      Child(470, 0, 170, 413, alRight), Child(0, 0, 640, 60, alTop),     Child(0, 0, 10, 10, alClient),
  };
  // Receives the room left over once the strips are placed; the client child must get exactly this
  // rectangle.
  TRect rest;
  const auto r = LayoutChildren(Parent(640, 413), c, &rest);
  // Left 201 is the left column's width, top 93 is 60 + 33, right 470 is 640 - 170 and bottom 373
  // is 413 - 40.
  EXPECT_EQ(rest, Rect(201, 93, 470, 373));
  EXPECT_EQ(r[4], Rect(0, 0, 640, 60));
  EXPECT_EQ(r[2], Rect(0, 60, 640, 93));
  EXPECT_EQ(r[0], Rect(0, 373, 640, 413));
  // A left strip keeps just its width. Its designed top of 104 and height of 250 give way to the
  // span between the top bars and the bottom panel, 93 to 373.
  EXPECT_EQ(r[1], Rect(0, 93, 201, 373));
  EXPECT_EQ(r[3], Rect(470, 93, 640, 373));
  EXPECT_EQ(r[5], Rect(201, 93, 470, 373));
}

TEST(LayoutAlign, RibbonFollowsTheWindowSize) {
  std::vector<TLayoutChild> c{Child(0, 168, 640, 312, alClient), Child(0, 35, 640, 133, alTop),
                              Child(0, 0, 640, 35, alTop)};
  auto r = LayoutChildren(Parent(800, 600), c);
  EXPECT_EQ(r[2], Rect(0, 0, 800, 35));
  EXPECT_EQ(r[1], Rect(0, 35, 800, 168));
  EXPECT_EQ(r[0], Rect(0, 168, 800, 600));
  // Smaller than the strips: the client child gets nothing, never a negative size.
  r = LayoutChildren(Parent(800, 100), c);
  // The strips want 35 + 133 = 168 pixels and the window has 100, so the room for the client child
  // would come to -68 without a floor at zero.
  EXPECT_EQ(r[0].Height(), 0);
}

TEST(LayoutAlign, TopBarWithFourPixelSpacing) {
  // The same bar, once spaced by itself and once by its parent's edge spacing.
  for (bool own : {true, false}) {
    SCOPED_TRACE(own);
    std::vector<TLayoutChild> c{Child(0, 0, 50, 30, alTop), Child(0, 0, 10, 10, alClient)};
    TLayoutParent p = Parent(300, 200);
    if (own) c[0].BorderSpacing.Around = 4;
    else p.ChildSizing.LeftRightSpacing = p.ChildSizing.TopBottomSpacing = 4;
    const auto r = LayoutChildren(p, c);
    // The bar keeps its height of 30 under a 4-pixel margin, so it ends at 34, and its width is
    // 300 less 4 on both sides. Both ways of spacing must agree on this.
    EXPECT_EQ(r[0], Rect(4, 4, 296, 34));
    // Between the bar and the client child the larger of the facing spacings counts, not their sum.
    EXPECT_EQ(r[1], own ? Rect(0, 38, 300, 200) : Rect(4, 34, 296, 196));
  }
}

TEST(LayoutAlign, HiddenAndCustomChildrenKeepTheirBoundsAndTakeNoRoom) {
  std::vector<TLayoutChild> c{Child(0, 0, 100, 20, alTop), Child(0, 20, 100, 30, alTop), Child(7, 7, 5, 5, alCustom)};
  // With the first bar hidden, the second moves up from its designed top of 20 to 0, which shows
  // that the hidden one reserves nothing.
  c[0].Visible = false;
  const auto r = LayoutChildren(Parent(200, 100), c);
  EXPECT_EQ(r[0], c[0].Bounds);
  EXPECT_EQ(r[1], Rect(0, 0, 200, 30));
  EXPECT_EQ(r[2], c[2].Bounds);
}

// The base lies 220 pixels from the right edge and 210 from the bottom edge of its parent. An
// anchored side keeps its distance, and two opposite anchors stretch the child. With no anchor on
// an axis the child moves by half the change: 100 more pixels of width shift left from 100 to 150.
// When shrinking would push the right side to 80, left of the anchored 100, the width stops at
// zero and the left side holds.
TEST(LayoutAnchors, FollowTheParentFromTheRememberedBase) {
  struct Case {
    TAnchors anchors;
    TRect grown;  // parent 400 × 300 → 500 × 350
    TRect shrunk; // parent 400 × 300 → 300 × 250
  };
  const Case cases[] = {
      {akLeft | akTop, Rect(100, 50, 180, 90), Rect(100, 50, 180, 90)},
      {akRight | akTop, Rect(200, 50, 280, 90), Rect(0, 50, 80, 90)},
      {akLeft | akRight | akTop, Rect(100, 50, 280, 90), Rect(100, 50, 100, 90)},
      {akAll, Rect(100, 50, 280, 140), Rect(100, 50, 100, 50)},
      {akRight | akBottom, Rect(200, 100, 280, 140), Rect(0, 0, 80, 40)},
      {akLeft | akBottom, Rect(100, 100, 180, 140), Rect(100, 0, 180, 40)},
      {0, Rect(150, 75, 230, 115), Rect(50, 25, 130, 65)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(int(k.anchors));
    TLayoutChild c = Child(0, 0, 1, 1);
    c.BaseBounds = Rect(100, 50, 180, 90);
    c.BaseParentWidth = 400;
    c.BaseParentHeight = 300;
    c.Anchors = k.anchors;
    c.Bounds = Rect(1, 2, 3, 4); // the current bounds do not matter, the base does
    EXPECT_EQ(LayoutChildren(Parent(500, 350), std::span(&c, 1))[0], k.grown);
    EXPECT_EQ(LayoutChildren(Parent(300, 250), std::span(&c, 1))[0], k.shrunk);
    // At the remembered parent size the base comes back exactly, even though the current bounds
    // are something else entirely.
    EXPECT_EQ(LayoutChildren(Parent(400, 300), std::span(&c, 1))[0], c.BaseBounds);
  }
}

// No parent size was remembered, so there is no distance to keep and the current bounds are
// returned, even with four anchors and a much larger parent.
TEST(LayoutAnchors, WithoutARememberedBaseNothingMoves) {
  TLayoutChild c = Child(10, 20, 30, 40);
  c.Anchors = akAll;
  EXPECT_EQ(LayoutChildren(Parent(999, 999), std::span(&c, 1))[0], c.Bounds);
}

TEST(LayoutConstraints, StopEveryKindOfResize) {
  struct Case {
    const char* name;
    TLayoutChild child;
    // The order is minimum width, minimum height, maximum width, maximum height, and zero means no
    // limit.
    TSizeConstraintValues limits;
    TRect expect; // in a 640 × 400 parent remembered as 640 × 480
  };
  // Remembers a parent 480 high while the test lays out in one 400 high. The fully anchored child
  // therefore loses 80 of its 100 pixels of height, and the minimum of 60 stops it at bottom 70
  // instead of 30.
  auto anchored = [](TAnchors a) {
    TLayoutChild c = Child(10, 10, 100, 100);
    c.Anchors = a;
    c.BaseBounds = c.Bounds;
    c.BaseParentWidth = 640;
    c.BaseParentHeight = 480;
    return c;
  };
  // Where the limits contradict each other the minimum wins: a minimum of 40 over a maximum of 20
  // gives 40. A client child held back by a maximum stays at the top left of its room.
  const Case cases[] = {
      {"client max width", Child(0, 0, 1, 1, alClient), {0, 0, 300, 0}, Rect(0, 0, 300, 400)},
      {"client max both", Child(0, 0, 1, 1, alClient), {0, 0, 300, 200}, Rect(0, 0, 300, 200)},
      {"top min height", Child(0, 0, 10, 10, alTop), {0, 25, 0, 0}, Rect(0, 0, 640, 25)},
      {"left max height", Child(0, 0, 10, 10, alLeft), {0, 0, 0, 90}, Rect(0, 0, 10, 90)},
      {"stretched min height", anchored(akAll), {0, 60, 0, 0}, Rect(10, 10, 110, 70)},
      {"max under min", Child(0, 0, 50, 50), {40, 40, 20, 20}, Rect(0, 0, 40, 40)},
      {"plain max", Child(0, 0, 50, 50), {0, 0, 20, 30}, Rect(0, 0, 20, 30)},
  };
  // Taken by copy because the limits are written into the child before the layout runs.
  for (Case k : cases) {
    SCOPED_TRACE(k.name);
    k.child.Constraints = k.limits;
    EXPECT_EQ(LayoutChildren(Parent(640, 400), std::span(&k.child, 1))[0], k.expect);
  }
}

TEST(LayoutAutoSize, TakesThePreferredSizeFromItsAnchoredSide) {
  struct Case {
    const char* name;
    TAlign align;
    TAnchors anchors;
    int prefW, prefH, inner, maxW;
    TRect expect; // child at 300, 10, 50 × 20 in a 400 × 100 parent
  };
  // The inner border counts on both sides, so 120 × 30 becomes 124 × 34. A right-anchored child
  // keeps its right side at 350 and moves its left to 350 - 80 = 270. A strip takes the preferred
  // size across its edge and ignores the other one, so the right strip is 131 wide but 100 high,
  // not 5. The free child may reach past the parent, to 420 in a width of 400.
  const Case cases[] = {
      {"left", alNone, akDefault, 120, 30, 0, 0, Rect(300, 10, 420, 40)},
      {"inner border", alNone, akDefault, 120, 30, 2, 0, Rect(300, 10, 424, 44)},
      {"right grows leftwards", alNone, akRight | akTop, 80, 20, 0, 0, Rect(270, 10, 350, 30)},
      {"no preference keeps size", alNone, akDefault, 0, 0, 0, 0, Rect(300, 10, 350, 30)},
      {"clamped", alNone, akDefault, 120, 30, 0, 100, Rect(300, 10, 400, 40)},
      {"top strip height", alTop, akDefault, 120, 33, 0, 0, Rect(0, 0, 400, 33)},
      {"right strip width", alRight, akDefault, 131, 5, 0, 0, Rect(269, 0, 400, 100)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TLayoutChild c = Child(300, 10, 50, 20, k.align);
    c.Anchors = k.anchors;
    c.AutoSize = true;
    c.PreferredWidth = k.prefW;
    c.PreferredHeight = k.prefH;
    c.BorderSpacing.InnerBorder = k.inner;
    c.Constraints.MaxWidth = k.maxW;
    EXPECT_EQ(LayoutChildren(Parent(400, 100), std::span(&c, 1))[0], k.expect);
  }
}

TEST(LayoutPreferredSize, WhatAnAutoSizedParentAsksFor) {
  auto sized = [](TLayoutChild c, int w, int h) {
    c.AutoSize = true;
    c.PreferredWidth = w;
    c.PreferredHeight = h;
    return c;
  };
  // A bottom panel: a self-sizing label on the right, an effect label in the grid.
  TLayoutParent panel = Parent(640, 40);
  panel.ChildSizing.Layout = cclTopToBottomThenLeftToRight;
  std::vector<TLayoutChild> c{sized(Child(0, 0, 10, 10), 200, 36), sized(Child(509, 0, 131, 40, alRight), 131, 28)};
  // The grid's 200 and the strip's 131 add up across; downwards the taller of 36 and 28 decides.
  // The parent's present size of 640 × 40 has no influence.
  EXPECT_EQ(PreferredClientSize(panel, c), (TLayoutExtent{331, 36}));
  // The parent then fits: laid out at its preferred size, nothing overlaps.
  const auto r = LayoutChildren(Parent(331, 36), c);
  EXPECT_EQ(r[1], Rect(200, 0, 331, 36));

  // A spaced top bar alone: its height and spacing; the width it is stretched to is not asked for.
  std::vector<TLayoutChild> bar{Child(0, 0, 640, 30, alTop)};
  bar[0].BorderSpacing.Around = 4;
  TLayoutParent p = Parent(0, 0);
  p.BorderWidth = 2;
  // Width is the spacing and border alone, 2 × 4 + 2 × 2 = 12. Height adds the bar: 30 + 8 + 4 =
  // 42.
  EXPECT_EQ(PreferredClientSize(p, bar), (TLayoutExtent{12, 42}));

  // Anchored children: up to their far side and its spacing.
  std::vector<TLayoutChild> free{Child(10, 10, 50, 20), Child(100, 0, 5, 5)};
  free[0].BorderSpacing.Right = 3;
  // The first child reaches 60 + 3 = 63 across, the second 105, so the farther one sets the width.
  // Downwards the first one's 30 beats 5.
  EXPECT_EQ(PreferredClientSize(Parent(1, 1), free), (TLayoutExtent{105, 30}));

  // Top and bottom strips meeting without anything between them.
  std::vector<TLayoutChild> ends{Child(0, 0, 1, 10, alTop), Child(0, 0, 1, 20, alBottom)};
  TLayoutParent sp = Parent(0, 0);
  sp.ChildSizing.VerticalSpacing = 5;
  // The gap between the two facing strips is counted once: 10 + 5 + 20.
  EXPECT_EQ(PreferredClientSize(sp, ends).Height, 35);
  EXPECT_EQ(PreferredClientSize(Parent(0, 0), {}), (TLayoutExtent{0, 0}));
}

// The rules read the same across as down: mirroring a parent and its children in the diagonal mirrors
// every result. Strips keep to one axis, since the placing order (top, bottom, left, right) is not
// symmetric.
TEST(LayoutSymmetry, TheDiagonalMirrorOfAParentGivesTheMirroredBounds) {
  auto flip = [](const TRect& r) { return Rect(r.Top, r.Left, r.Bottom, r.Right); };
  // ControlsPerLine and BorderWidth are not exchanged, since they mean the same in both
  // directions. A new per-axis field in the parent needs its own swap here, or the test fails for
  // a layout that is right.
  auto flipParent = [&](TLayoutParent p) {
    p.ClientRect = flip(p.ClientRect);
    auto& cs = p.ChildSizing;
    if (cs.Layout != cclNone)
      cs.Layout =
          cs.Layout == cclLeftToRightThenTopToBottom ? cclTopToBottomThenLeftToRight : cclLeftToRightThenTopToBottom;
    std::swap(cs.LeftRightSpacing, cs.TopBottomSpacing);
    std::swap(cs.HorizontalSpacing, cs.VerticalSpacing);
    std::swap(cs.EnlargeHorizontal, cs.EnlargeVertical);
    std::swap(cs.ShrinkHorizontal, cs.ShrinkVertical);
    return p;
  };
  auto flipChild = [&](TLayoutChild c) {
    // Indexed by the value of the alignment, so its order has to follow the enum: none, top,
    // bottom, left, right, client, custom. Top becomes left and bottom becomes right, and the
    // reverse.
    constexpr TAlign mirrored[] = {alNone, alLeft, alRight, alTop, alBottom, alClient, alCustom};
    c.Bounds = flip(c.Bounds);
    c.BaseBounds = flip(c.BaseBounds);
    c.Align = mirrored[c.Align];
    const TAnchors a = c.Anchors;
    // Left pairs with top and right with bottom, so left and bottom anchors turn into top and
    // right ones.
    c.Anchors = TAnchors((HasAnchor(a, akTop) ? akLeft : 0) | (HasAnchor(a, akLeft) ? akTop : 0) |
                         (HasAnchor(a, akRight) ? akBottom : 0) | (HasAnchor(a, akBottom) ? akRight : 0));
    auto& bs = c.BorderSpacing;
    std::swap(bs.Left, bs.Top);
    std::swap(bs.Right, bs.Bottom);
    std::swap(bs.CellAlignHorizontal, bs.CellAlignVertical);
    auto& k = c.Constraints;
    std::swap(k.MinWidth, k.MinHeight);
    std::swap(k.MaxWidth, k.MaxHeight);
    std::swap(c.PreferredWidth, c.PreferredHeight);
    std::swap(c.BaseParentWidth, c.BaseParentHeight);
    return c;
  };
  // A fixed seed makes a failing round come back on the next run, where the traced round number
  // finds it. Other standard libraries may draw different numbers from the same seed.
  std::mt19937 rng(2718);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 400; ++round) {
    TLayoutParent p = Parent(pick(0, 200), pick(0, 200));
    p.BorderWidth = pick(0, 3);
    auto& cs = p.ChildSizing;
    cs.Layout = TControlChildrenLayout(pick(0, 2));
    cs.ControlsPerLine = pick(0, 3);
    cs.LeftRightSpacing = pick(0, 5);
    cs.TopBottomSpacing = pick(0, 5);
    cs.HorizontalSpacing = pick(0, 5);
    cs.VerticalSpacing = pick(0, 5);
    cs.EnlargeHorizontal = TChildControlResizeStyle(pick(0, 4));
    cs.EnlargeVertical = TChildControlResizeStyle(pick(0, 4));
    cs.ShrinkHorizontal = TChildControlResizeStyle(pick(0, 4));
    cs.ShrinkVertical = TChildControlResizeStyle(pick(0, 4));
    // Chosen once per round, so a round never mixes top or bottom strips with left or right ones.
    const bool stripsDown = pick(0, 1);
    std::vector<TLayoutChild> c;
    for (int i = pick(0, 6); i > 0; --i) {
      constexpr TAlign kinds[] = {alNone, alNone, alClient, alTop, alBottom};
      TLayoutChild k = Child(pick(-10, 150), pick(-10, 150), pick(0, 60), pick(0, 60), kinds[pick(0, 4)]);
      if (!stripsDown && (k.Align == alTop || k.Align == alBottom)) k.Align = k.Align == alTop ? alLeft : alRight;
      k.Visible = pick(0, 7) != 0;
      k.Anchors = TAnchors(pick(0, 15));
      k.BorderSpacing = {pick(0, 4),
                         pick(0, 4),
                         pick(0, 4),
                         pick(0, 4),
                         pick(0, 3),
                         pick(0, 2),
                         TControlCellAlign(pick(0, 3)),
                         TControlCellAlign(pick(0, 3))};
      // The first factor is zero about half the time, which leaves that limit off. A maximum can
      // also land below its minimum, so that rule is mirrored too.
      k.Constraints = {pick(0, 1) * pick(0, 30), pick(0, 1) * pick(0, 30), pick(0, 1) * pick(0, 50),
                       pick(0, 1) * pick(0, 50)};
      k.AutoSize = pick(0, 1);
      k.PreferredWidth = pick(0, 40);
      k.PreferredHeight = pick(0, 40);
      // About half the children get a remembered base. Its far sides are built from the near ones
      // plus a size, so it is never inverted, and the parent sizes start at 1.
      if (pick(0, 1)) {
        k.BaseBounds = Rect(pick(-10, 150), pick(-10, 150), 0, 0);
        k.BaseBounds.Right = k.BaseBounds.Left + pick(0, 60);
        k.BaseBounds.Bottom = k.BaseBounds.Top + pick(0, 60);
        k.BaseParentWidth = pick(1, 200);
        k.BaseParentHeight = pick(1, 200);
      }
      c.push_back(k);
    }
    std::vector<TLayoutChild> mirrored;
    for (const TLayoutChild& k : c) mirrored.push_back(flipChild(k));
    const TLayoutParent mp = flipParent(p);
    SCOPED_TRACE(testing::Message() << "round " << round);
    TRect rest, mirroredRest;
    const auto r = LayoutChildren(p, c, &rest);
    const auto mr = LayoutChildren(mp, mirrored, &mirroredRest);
    // Both lists keep the same order, so equal indexes are mirror images; child order itself is
    // never mirrored.
    for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(flip(r[i]), mr[i]) << "child " << i;
    EXPECT_EQ(flip(rest), mirroredRest);
    const TLayoutExtent want = PreferredClientSize(p, c), mirroredWant = PreferredClientSize(mp, mirrored);
    EXPECT_EQ((TLayoutExtent{want.Height, want.Width}), mirroredWant);
  }
}

} // namespace
} // namespace kesto
