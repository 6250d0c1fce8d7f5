/*
 * Checks the shape control at two levels: the geometry behind it, which is the figure box and the
 * polygon corners fitted into it, and the pixels it renders. The box is the control's area less
 * half the border width on each side, optionally narrowed to a width-to-height ratio, and polygons
 * and ellipses are both drawn within it. The pixel tests set properties, call RenderSurface and
 * then read Surface, in that order, since the setters alone are not relied on to redraw. No window
 * is needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pack/KestoShape.h"
#include "platform/paint/color.h"
#include "platform/stream/class_registry.h"

namespace kesto {
namespace {

// With a null owner the unique_ptr is the only thing that deletes the shape.
std::unique_ptr<TKestoShape> Shape(int w, int h) {
  auto s = std::make_unique<TKestoShape>(nullptr);
  s->SetBounds(0, 0, w, h);
  return s;
}

// Counts pixels with any coverage, so a faint antialiased edge pixel weighs as much as a solid
// one. An empty bitmap gives 0.
int CountAlpha(const TKestoBitmap& b) {
  int n = 0;
  for (int i = 0; i < b.PixelCount(); ++i) n += b.Data()[i].alpha != 0;
  return n;
}

TEST(KestoShape, NewShapeIsAWindowColouredDiamondWithAOnePixelBorder) {
  auto s = Shape(75, 50);
  EXPECT_EQ(s->SideCount(), 4);
  EXPECT_EQ(s->BorderWidth(), 1);
  EXPECT_EQ(s->BorderColor(), clWindowText);
  EXPECT_EQ(s->FillColor(), clWindow);
  EXPECT_EQ(s->BorderGradient().StartColor(), clWhite);
  EXPECT_EQ(s->BorderGradient().EndColor(), TColor(0));
  EXPECT_EQ(s->BorderGradient().Point2XPercent(), 100.0f);
  // The one-pixel border moves the box in by half a pixel on each side: half of 75 less 0.5 gives
  // a horizontal radius of 37 around 37.5, so the side corners lie at 0.5 and 74.5.
  const std::vector<TKestoPoint2D> p = RegularPolygonCorners(4, 0, s->FigureBox());
  ASSERT_EQ(p.size(), 4u);
  const TKestoPoint2D top{37.5, 0.5}, right{74.5, 25}, bottom{37.5, 49.5}, left{0.5, 25};
  for (auto [got, want] : {std::pair{p[0], top}, {p[1], right}, {p[2], bottom}, {p[3], left}}) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
  }
  s->RenderSurface();
  const TKestoBitmap& b = s->Surface();
  EXPECT_EQ(b.GetPixel(37, 25), ColorToKestoPixel(clWindow));
  EXPECT_EQ(b.GetPixel(0, 0), KestoTransparent);
  EXPECT_EQ(b.GetPixel(74, 49), KestoTransparent);
  // Half way along the upper-left edge the outline is the window-text colour.
  const TKestoPixel edge = b.GetPixel(18, 12);
  const TKestoPixel ink = ColorToKestoPixel(clWindowText);
  // The outline passes about half a pixel from the centre of this pixel and covers it only in
  // part, hence the wide margins on alpha and colour here and below.
  EXPECT_GT(edge.alpha, 100);
  EXPECT_LT(std::abs(int(edge.red) - int(ink.red)), 110);
}

TEST(KestoShape, CornersFillTheBoxWhateverTheSideCountAndAngle) {
  // The corners are stretched until they touch all four sides of the box. At 45 degrees the
  // corners of a square on a unit circle reach only 0.707 along each axis, and scaling brings them
  // out to the full 40 and 20. In the same way the triangle's base drops to the bottom of the box.
  const TKestoShapeBox box{50, 30, 40, 20}; // x 10..90, y 10..50
  struct Case {
    int n;
    float angle;
    std::vector<TKestoPoint2D> corners;
  } cases[] = {
      {4, 0, {{50, 10}, {90, 30}, {50, 50}, {10, 30}}},  // diamond
      {4, 45, {{90, 10}, {90, 50}, {10, 50}, {10, 10}}}, // axis-aligned rectangle
      {3, 0, {{50, 10}, {90, 50}, {10, 50}}},            // apex up, as wide as the box
      {2, 0, {{50, 10}, {90, 50}, {10, 50}}},            // below 3 sides: a triangle
      {4, 90, {{90, 30}, {50, 50}, {10, 30}, {50, 10}}}, // a quarter turn moves each corner on
  };
  for (const Case& c : cases) {
    const std::vector<TKestoPoint2D> p = RegularPolygonCorners(c.n, c.angle, box);
    ASSERT_EQ(p.size(), c.corners.size()) << c.n;
    // Corners are compared by index, so their order counts too: clockwise on the screen, starting
    // from the top at angle 0.
    for (size_t i = 0; i < p.size(); ++i) {
      EXPECT_NEAR(p[i].x, c.corners[i].x, 1e-3) << c.n << " sides at " << c.angle << ", corner " << i;
      EXPECT_NEAR(p[i].y, c.corners[i].y, 1e-3) << c.n << " sides at " << c.angle << ", corner " << i;
    }
  }
}

TEST(KestoShape, SettersClampAndIgnoreEqualValues) {
  struct Case {
    void (TKestoShape::*set)(int);
    int (TKestoShape::*get)() const;
    int given, stored;
  } cases[] = {{&TKestoShape::SetSideCount, &TKestoShape::SideCount, 2, 3},
               {&TKestoShape::SetSideCount, &TKestoShape::SideCount, -7, 3},
               {&TKestoShape::SetSideCount, &TKestoShape::SideCount, 9, 9},
               {&TKestoShape::SetBorderWidth, &TKestoShape::BorderWidth, -3, 0},
               {&TKestoShape::SetBorderWidth, &TKestoShape::BorderWidth, 4, 4},
               {&TKestoShape::SetRoundRadius, &TKestoShape::RoundRadius, -1, 0},
               {&TKestoShape::SetRoundRadius, &TKestoShape::RoundRadius, 8, 8}};
  // One shape goes through the whole table, so a row starts from the value the row before it
  // stored. The side count, for instance, goes from 4 to 3, stays at 3 and then becomes 9.
  auto s = Shape(75, 50);
  for (const Case& c : cases) {
    ((*s).*c.set)(c.given);
    EXPECT_EQ(((*s).*c.get)(), c.stored) << c.given;
  }
  TKestoGradient other(nullptr);
  other.SetStartColor(0x00123456);
  s->SetFillGradient(&other);
  EXPECT_EQ(s->FillGradient().StartColor(), TColor(0x00123456));
  s->SetFillGradient(&s->FillGradient()); // its own object: nothing to copy
  // A null gradient is ignored, so the colour assigned earlier must still be there.
  s->SetFillGradient(nullptr);
  EXPECT_EQ(s->FillGradient().StartColor(), TColor(0x00123456));
  RegisterKestoShape();
  // The class has to be registered before the registry can check it; an empty list means that no
  // property was reported.
  EXPECT_EQ(TClassRegistry::Global().CheckConstructionValues("TKestoShape"), std::vector<std::string>{});
}

TEST(KestoShape, RatioShrinksOnlyTheLargerDimension) {
  // The ratio is width over height, and only the side that is too long gives way. At 100 x 100
  // with ratio 2 the width stays and the vertical radius falls from 50 to 25. At 248 x 242 with
  // border 10 the radii are 238 / 2 = 119 and 232 / 2 = 116, and ratio 1 reduces the first to 116.
  struct Case {
    int w, h, border;
    bool use;
    float ratio;
    TKestoShapeBox box;
  } cases[] = {
      {200, 100, 0, true, 1.0f, {100, 50, 50, 50}},      // a circle of radius 50
      {100, 100, 0, true, 2.0f, {50, 50, 50, 25}},       // 100 wide, 50 high
      {200, 100, 0, true, 0.0f, {100, 50, 100, 50}},     // ratio 0: no constraint
      {200, 100, 0, false, 1.0f, {100, 50, 100, 50}},    // not used
      {248, 242, 10, false, 1.0f, {124, 121, 119, 116}}, // half the border left on each side
      {248, 242, 10, true, 1.0f, {124, 121, 116, 116}},
      {100, 10, 10, true, 1.0f, {50, 5, 45, 0}}, // no height left: no constraint
  };
  for (const Case& c : cases) {
    auto s = Shape(c.w, c.h);
    s->SetBorderWidth(c.border);
    s->SetUseRatioXY(c.use);
    s->SetRatioXY(c.ratio);
    const TKestoShapeBox b = s->FigureBox();
    EXPECT_FLOAT_EQ(b.cx, c.box.cx) << c.w << "x" << c.h << " ratio " << c.ratio;
    EXPECT_FLOAT_EQ(b.cy, c.box.cy) << c.w << "x" << c.h << " ratio " << c.ratio;
    EXPECT_FLOAT_EQ(b.rx, c.box.rx) << c.w << "x" << c.h << " ratio " << c.ratio;
    EXPECT_FLOAT_EQ(b.ry, c.box.ry) << c.w << "x" << c.h << " ratio " << c.ratio;
  }
}

TEST(KestoShape, EllipseBorderIsUniformAndStaysInside) {
  auto s = Shape(248, 242);
  s->SetShapeType(stEllipse);
  s->SetBorderWidth(10);
  s->SetBorderColor(clBlack);
  s->SetFillColor(clWhite);
  s->RenderSurface();
  const TKestoBitmap& b = s->Surface();
  // Border 10 wide centred on radii 119 x 116 around (124, 121): black from x 0 to 10 on the middle row,
  // from y 0 to 10 on the middle column; white inside; nothing outside.
  for (int x : {1, 5, 9}) EXPECT_EQ(b.GetPixel(x, 121), KestoBlack) << x;
  // Positions 1, 5 and 9 stay clear of the antialiased pixels at both edges of the ring.
  for (int y : {1, 5, 9}) EXPECT_EQ(b.GetPixel(124, y), KestoBlack) << y;
  EXPECT_EQ(b.GetPixel(12, 121), KestoWhite);
  EXPECT_EQ(b.GetPixel(124, 12), KestoWhite);
  EXPECT_EQ(b.GetPixel(3, 3), KestoTransparent);
  // The count is stored as a number before the next render, because b refers to the shape's own
  // surface.
  const int solid = CountAlpha(b);
  s->SetRoundRadius(8);
  s->RenderSurface();
  EXPECT_EQ(CountAlpha(s->Surface()), solid) << "corner rounding does not touch ellipses";
}

TEST(KestoShape, RoundRadiusCutsEachCornerWithATangentArc) {
  auto s = Shape(100, 100);
  // The turn makes the diamond an axis-aligned rectangle, and with no border it fills the whole
  // control, so its corner lies exactly at pixel (0, 0).
  s->SetAngle(45);
  s->SetBorderWidth(0);
  s->SetFillColor(clBlack);
  s->RenderSurface();
  EXPECT_EQ(s->Surface().GetPixel(0, 0), KestoBlack) << "square corner";
  s->SetRoundRadius(8);
  s->RenderSurface();
  const TKestoBitmap& b = s->Surface();
  for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {99, 0}, {98, 98}, {0, 99}})
    EXPECT_EQ(b.GetPixel(x, y).alpha, 0) << x << "," << y;
  // Past the arc's tangent points (8 pixels from the corner) the edges are straight and full.
  for (auto [x, y] : {std::pair{0, 9}, {9, 0}, {90, 0}, {99, 90}, {50, 99}})
    EXPECT_EQ(b.GetPixel(x, y), KestoBlack) << x << "," << y;
  // On the diagonal the arc passes 8 (sqrt 2 - 1) = 3.3 pixels in from the corner.
  EXPECT_EQ(b.GetPixel(4, 4), KestoBlack);
  // Measured along x and y, the arc crosses the diagonal at 8 - 8 / sqrt 2 = 2.34, inside this
  // pixel, so it is partly covered. Pixel (1, 1) ends at 2 and stays empty.
  EXPECT_GT(b.GetPixel(2, 2).alpha, 0);
  EXPECT_LT(b.GetPixel(2, 2).alpha, 255);
}

TEST(KestoShape, ZeroBorderDrawsNoStrokeEvenWithAGradientBorder) {
  auto s = Shape(80, 60);
  // With an invisible fill, whatever is counted must come from the border.
  s->SetFillOpacity(0);
  s->SetUseBorderGradient(true);
  s->SetBorderWidth(0);
  s->RenderSurface();
  EXPECT_EQ(CountAlpha(s->Surface()), 0);
  // The same settings with a real width must leave ink, which shows that the zero above came from
  // the width and not from the gradient.
  s->SetBorderWidth(3);
  s->RenderSurface();
  EXPECT_GT(CountAlpha(s->Surface()), 0);
  // The border gradient runs from white at the top left to black at the bottom right of the control.
  const TKestoPixel left = s->Surface().GetPixel(3, 30), right = s->Surface().GetPixel(76, 30);
  EXPECT_GT(int(left.red), int(right.red) + 60);
}

TEST(KestoShape, FillGradientSpansTheControlNotTheFigure) {
  auto s = Shape(100, 200);
  s->SetShapeType(stEllipse);
  s->SetBorderWidth(0);
  s->SetUseRatioXY(true); // a circle of radius 50 in the middle third
  s->FillGradient().SetStartColor(clBlack);
  s->FillGradient().SetEndColor(clWhite);
  s->SetUseFillGradient(true);
  s->RenderSurface();
  const TKestoBitmap& b = s->Surface();
  EXPECT_EQ(b.GetPixel(50, 20).alpha, 0) << "the gradient shows through the figure only";
  // The reference scanner is built for the whole 100 x 200 control. A gradient fitted to the
  // circle, which spans y 50 to 150, would give other colours at the same points.
  const auto scanner = s->FillGradient().CreateGradientScanner(TRect{0, 0, 100, 200});
  for (int y : {55, 100, 145}) EXPECT_EQ(b.GetPixel(50, y), scanner->ScanAt(50, y)) << y;
  // Row 55 is just over a quarter of the way down the control but only about 5 percent down the
  // circle, where a gradient fitted to the circle would still be almost black.
  EXPECT_GT(b.GetPixel(50, 55).red, 40) << "the circle's top is already a quarter of the way down the gradient";
}

TEST(KestoShape, DashStylesLeaveGapsInTheBorder) {
  auto s = Shape(120, 120);
  s->SetShapeType(stEllipse);
  s->SetFillOpacity(0);
  s->SetBorderWidth(3);
  std::vector<int> ink;
  // The order matters to the checks below: the solid line comes first as the measure for the
  // others, and psClear comes last because it must leave nothing.
  for (TPenStyle style : {psSolid, psDash, psDot, psDashDot, psClear}) {
    s->SetBorderStyle(style);
    s->RenderSurface();
    ink.push_back(CountAlpha(s->Surface()));
  }
  // The bound skips the last entry, so only the three dashed styles are compared. They must lose
  // at least a tenth of the solid line's pixels but keep more than a fifth of them.
  for (size_t i = 1; i + 1 < ink.size(); ++i) {
    EXPECT_LT(ink[i], ink[0] * 9 / 10) << "style " << i;
    EXPECT_GT(ink[i], ink[0] / 5) << "style " << i;
  }
  EXPECT_EQ(ink.back(), 0) << "psClear draws no border";
}

TEST(KestoShape, BorderWiderThanTheControlLeavesItEmpty) {
  for (auto type : {stRegularPolygon, stEllipse}) {
    auto s = Shape(30, 20);
    s->SetShapeType(type);
    // Taking half of 100 from each side of a 30 x 20 control leaves no room for a figure. The
    // surface still has its pixels, all transparent, whereas the zero-sized control further down
    // has none.
    s->SetBorderWidth(100);
    s->RenderSurface();
    EXPECT_EQ(CountAlpha(s->Surface()), 0) << int(type);
    s->SetBounds(0, 0, 0, 0);
    s->RenderSurface();
    EXPECT_TRUE(s->Surface().Empty());
  }
}

} // namespace
} // namespace kesto
