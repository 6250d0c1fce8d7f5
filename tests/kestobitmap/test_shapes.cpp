/*
 * Checks the antialiased shape routines by reading pixels back. Most tests draw white on a
 * transparent bitmap, so alpha is the coverage and can be compared with values worked out by hand
 * or with areas from geometry. Integer coordinates are pixel centres, which is why shapes meant to
 * fill whole pixels run from -0.5 to N - 0.5. The border tests cover the inner outline as plain
 * numbers and then the light line drawn along it. The two random tests at the end instead compare
 * two ways of drawing the same shape, byte for byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "kestobitmap/coverage.h"
#include "kestobitmap/gradient.h"
#include "kestobitmap/shapes.h"
#include "kestobitmap/shapes_p.h"
#include "shape_test_util.h"

using namespace kesto;
using kesto::test::AlphaSum;

namespace {
const TKestoPaint kWhite = TKestoPaint::Solid(KestoWhite);
// A transparent interior, so that whatever shows up inside the outline is an error of the outline.
const TKestoPaint kNone = TKestoPaint::Solid(KestoTransparent);
} // namespace

TEST(Shapes, OnePixelOutlineCoversExactlyTheOuterRing) {
  // In the 2 by 2 case every pixel belongs to the ring; the 30 by 3 case has a single inner row,
  // where the two long sides come closest without touching.
  for (auto [w, h] : {std::pair{9, 7}, std::pair{2, 2}, std::pair{30, 3}}) {
    TKestoBitmap b(w, h);
    // The outline is centred on the outermost pixel centres, so a width of 1 reaches from -0.5 to
    // 0.5 and fills these pixels exactly, with no partial coverage.
    RoundRectAntialias(b, 0, 0, float(w - 1), float(h - 1), 0, 0, kWhite, 1, kNone);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool ring = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        ASSERT_EQ(b.GetPixel(x, y).alpha, ring ? 255 : 0) << w << "x" << h << " at " << x << "," << y;
      }
  }
}

TEST(Shapes, EdgesThroughPixelCentresAreHalfCovered) {
  TKestoBitmap b(12, 12);
  // The rectangle covers half of each pixel its sides run through and a quarter of the one at its
  // corner, hence 128 and 64. Its far side is at 9, so pixel 10, which begins at 9.5, stays
  // untouched.
  FillRoundRectAntialias(b, 0, 0, 9, 9, 0, 0, kWhite);
  struct {
    int x, y, alpha;
  } cases[] = {{0, 5, 128}, {9, 5, 128}, {5, 0, 128}, {5, 9, 128}, {0, 0, 64}, {5, 5, 255}, {10, 5, 0}, {5, 10, 0}};
  for (auto c : cases) EXPECT_NEAR(b.GetPixel(c.x, c.y).alpha, c.alpha, 2) << c.x << "," << c.y;
}

TEST(Shapes, CornerFlagValues) {
  const int values[] = {rrTopLeftSquare, rrTopRightSquare, rrBottomRightSquare, rrBottomLeftSquare,
                        rrTopLeftBevel,  rrTopRightBevel,  rrBottomRightBevel,  rrBottomLeftBevel};
  // The list is in bit order: square corners take bits 0 to 3 and bevels bits 4 to 7, both
  // clockwise from the top left. So the combination below is 0x10 + 0x04.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(values[i], 1 << i);
  EXPECT_EQ(rrTopLeftBevel | rrBottomRightSquare, 0x14);
}

// Rectangle edges on pixel edges (-0.5 .. 19.5), radius 6, one corner flagged at a time.
TEST(Shapes, CornerFlagsShapeOnlyTheirCorner) {
  const int N = 20;
  // x and y name the corner's own pixel, dx and dy the direction from it into the shape.
  struct Corner {
    uint8_t square, bevel;
    int x, y, dx, dy;
  } corners[] = {{rrTopLeftSquare, rrTopLeftBevel, 0, 0, 1, 1},
                 {rrTopRightSquare, rrTopRightBevel, N - 1, 0, -1, 1},
                 {rrBottomRightSquare, rrBottomRightBevel, N - 1, N - 1, -1, -1},
                 {rrBottomLeftSquare, rrBottomLeftBevel, 0, N - 1, 1, -1}};
  auto draw = [&](uint8_t options) {
    TKestoBitmap b(N, N);
    FillRoundRectAntialias(b, -0.5f, -0.5f, N - 0.5f, N - 0.5f, 6, 6, kWhite, options);
    return b;
  };
  for (const Corner& c : corners) {
    // Counts i and j inwards from the corner, so one set of expectations serves all four. At the
    // top right, (2, 3) is pixel (19 - 2, 3) = (17, 3).
    auto at = [&](const TKestoBitmap& b, int i, int j) { return b.GetPixel(c.x + c.dx * i, c.y + c.dy * j).alpha; };
    const TKestoBitmap round = draw(0), square = draw(c.square), bevel = draw(c.bevel);
    EXPECT_EQ(at(square, 0, 0), 255);
    // The arc's centre lies 6 in from both sides. Even the inner corner of this pixel, at (1, 1),
    // is 7.07 away from it and so beyond the radius.
    EXPECT_EQ(at(round, 0, 0), 0);
    EXPECT_EQ(at(bevel, 0, 0), 0);
    // The cut runs from 6 pixels down the side to 6 pixels along the top: pixel (2, 3) straddles it,
    // while the arc still covers it fully.
    EXPECT_NEAR(at(bevel, 2, 3), 128, 3);
    EXPECT_NEAR(at(bevel, 3, 2), 128, 3);
    // The cut is the line where the distances from both sides add up to 6. This pixel's innermost
    // point is (2, 2), with a sum of 4, so it is cut off completely.
    EXPECT_EQ(at(bevel, 1, 1), 0);
    // Its outermost point is (2, 3), which is 5 from the arc's centre and so within the radius of
    // 6.
    EXPECT_EQ(at(round, 2, 3), 255);
    // Only a sliver near (2, 2) is inside the arc, at a distance of 5.66, so the bound is loose
    // but well under half.
    EXPECT_LT(at(round, 1, 1), 40);
    // The other three corners stay round.
    for (const Corner& o : corners)
      if (&o != &c) { EXPECT_EQ(square.GetPixel(o.x, o.y).alpha, 0); }
  }
}

TEST(Shapes, TranslucentBorderOverFillAndReplaceMode) {
  TKestoBitmap b(10, 10, KestoRGBA(0, 0, 255));
  const TKestoPixel half = KestoRGBA(255, 0, 0, 128);
  // The upper half, rows 0 to 4, is filled in replace mode; the lower half uses the default mode
  // on the same blue, so one bitmap shows both results.
  FillRoundRectAntialias(b, -0.5f, -0.5f, 9.5f, 4.5f, 0, 0, TKestoPaint::Solid(half), 0, dmSet);
  EXPECT_EQ(b.GetPixel(3, 3), half); // replaced, not blended
  FillRoundRectAntialias(b, -0.5f, 4.5f, 9.5f, 9.5f, 0, 0, TKestoPaint::Solid(half));
  // Half red over opaque blue: 255 * 128 / 255 = 128 red, the remaining 127 blue, and alpha stays
  // full.
  EXPECT_EQ(b.GetPixel(3, 7), KestoRGBA(128, 0, 127, 255));
}

TEST(Shapes, EllipseAreasMatchGeometry) {
  TKestoBitmap b(64, 64);
  FillEllipseAntialias(b, 31.5f, 31.5f, 20, 12, kWhite);
  EXPECT_NEAR(AlphaSum(b), std::numbers::pi * 20 * 12, 4);
  TKestoBitmap ring(64, 64);
  EllipseAntialias(ring, 31.5f, 31.5f, 20, 20, kWhite, 4);
  // Circumference times pen width is the exact area of a ring: the pen runs from radius 18 to 22,
  // and 22 * 22 - 18 * 18 = 160 = 2 * 20 * 4.
  EXPECT_NEAR(AlphaSum(ring), 2 * std::numbers::pi * 20 * 4, 3);
  EXPECT_EQ(ring.GetPixel(31, 31).alpha, 0);
  TKestoPen dashed;
  dashed.Width = 4;
  dashed.Style = psDash;
  TKestoBitmap dash(64, 64);
  EllipseAntialias(dash, 31.5f, 31.5f, 20, 20, dashed, kWhite);
  // The bounds are wide on purpose: they tell a dashed ring from a solid or a nearly empty one
  // without fixing the dash pattern.
  EXPECT_GT(AlphaSum(dash), AlphaSum(ring) * 0.5);
  EXPECT_LT(AlphaSum(dash), AlphaSum(ring) * 0.9);
  // The width is still 4 here, so an empty bitmap can only come from the clear style.
  dashed.Style = psClear;
  TKestoBitmap clear(64, 64);
  EllipseAntialias(clear, 31.5f, 31.5f, 20, 20, dashed, kWhite);
  EXPECT_EQ(AlphaSum(clear), 0);
}

// A horizontal line from x = 5 to 15 on row 10, 4 pixels wide: its sides cut rows 8 and 12 in half, and
// each cap ends somewhere else. Cairo samples strokes on 15 sub-rows per pixel, hence the wider
// tolerance across the line than along it.
TEST(Shapes, LineCaps) {
  // A flat cap ends at x = 5, the middle of pixel 5, so that pixel is half covered and pixel 4
  // empty. A square cap reaches half the width further, to x = 3, which moves the half-covered
  // pixel to 3. The round cap also reaches 3, but curves away, so pixel 3 gets a little less than
  // half and (4, 8) only a corner. The last case looks at the line's other end.
  struct {
    TPenEndCap cap;
    int x, y, alpha, tolerance;
  } cases[] = {{pecFlat, 5, 10, 128, 3},   {pecFlat, 4, 10, 0, 0},     {pecFlat, 6, 9, 255, 0},
               {pecFlat, 6, 8, 128, 10},   {pecSquare, 3, 10, 128, 3}, {pecSquare, 4, 10, 255, 0},
               {pecSquare, 2, 10, 0, 0},   {pecSquare, 4, 8, 128, 10}, {pecRound, 4, 10, 255, 2},
               {pecRound, 3, 10, 120, 12}, {pecRound, 4, 8, 40, 15},   {pecRound, 16, 10, 255, 2}};
  for (auto c : cases) {
    TKestoBitmap b(24, 20);
    DrawLineAntialias(b, 5, 10, 15, 10, kWhite, 4, c.cap);
    EXPECT_NEAR(b.GetPixel(c.x, c.y).alpha, c.alpha, c.tolerance) << int(c.cap) << " at " << c.x << "," << c.y;
  }
}

TEST(Shapes, PolygonWindingRules) {
  std::vector<TPointF> star;
  for (int i = 0; i < 5; ++i) {
    // Steps of 144 degrees join every second corner, so the outline crosses itself and goes round
    // the centre twice. A count of 2 is filled by the non-zero rule and left open by the even-odd
    // rule; the tips are enclosed once and filled by both.
    const double a = i * 4 * std::numbers::pi / 5 - std::numbers::pi / 2;
    star.push_back({float(20 + 18 * std::cos(a)), float(20 + 18 * std::sin(a))});
  }
  TKestoBitmap nonZero(41, 41), evenOdd(41, 41);
  FillPolyAntialias(nonZero, star, kWhite);
  FillPolyAntialias(evenOdd, star, kWhite, true);
  EXPECT_EQ(nonZero.GetPixel(20, 20).alpha, 255);
  EXPECT_EQ(evenOdd.GetPixel(20, 20).alpha, 0);
  EXPECT_EQ(evenOdd.GetPixel(20, 5).alpha, 255); // a tip
}

TEST(Shapes, BadInputDrawsNothing) {
  TKestoBitmap b(10, 10);
  const float nan = std::nanf("");
  // Five calls, each with one thing wrong: a NaN coordinate, a negative width, an enormous radius,
  // a zero width, and a shape wholly outside the bitmap. One sum after them is enough, since
  // nothing may leave a mark.
  FillRoundRectAntialias(b, nan, 0, 5, 5, 1, 1, kWhite);
  RoundRectAntialias(b, 0, 0, 5, 5, 1, 1, kWhite, -2);
  FillEllipseAntialias(b, 5, 5, 1e30f, 3, kWhite);
  DrawLineAntialias(b, 0, 0, 9, 9, kWhite, 0);
  FillRoundRectAntialias(b, 20, 20, 30, 30, 1, 1, kWhite);
  EXPECT_EQ(AlphaSum(b), 0);
  TKestoBitmap empty;
  // There are no pixels to check here; the call only has to return.
  FillEllipseAntialias(empty, 0, 0, 5, 5, kWhite);
}

TEST(BorderGeometry, InnerOutlineRule) {
  struct Case {
    float x1, y1, x2, y2, rx, ry, w;
    bool exists;
    // The outline expected at the middle of the border's inner half-width: sides move in by w / 2
    // and radii shrink by (sqrt(2) - 1) * w. With w = 3 that is 1.5 per side and 5 - 1.243 = 3.757
    // for the radius. The fourth case also passes its corners swapped, so they must be put in
    // order before the radii are limited to 61 and 16.
    TKestoRoundRectF r;
  } cases[] = {{0, 0, 122, 32, 5, 5, 3, true, {1.5f, 1.5f, 120.5f, 30.5f, 5 - 0.414214f * 3, 5 - 0.414214f * 3}},
               {0, 0, 122, 32, 1, 1, 3, true, {1.5f, 1.5f, 120.5f, 30.5f, 0, 0}}, // 1 - 1.24 <= 0
               {0, 0, 122, 32, 8, 0.5f, 2, true, {1, 1, 121, 31, 0, 0}},          // one radius gone: both 0
               {122, 32, 0, 0, 100, 100, 2, true, {1, 1, 121, 31, 61 - 0.828428f, 16 - 0.828428f}}, // limited to half
               {0, 0, 10, 40, 2, 2, 10, false, {}},                                                 // not wider than w
               {0, 0, 40, 3, 2, 2, 3, false, {}}};
  for (const Case& c : cases) {
    const auto r = ComputeInnerBorderOutline(c.x1, c.y1, c.x2, c.y2, c.rx, c.ry, c.w);
    // Asserted before r is read; the cases without an outline have nothing more to compare.
    ASSERT_EQ(r.has_value(), c.exists) << c.x2 << " " << c.w;
    if (!r) continue;
    EXPECT_FLOAT_EQ(r->Left, c.r.Left);
    EXPECT_FLOAT_EQ(r->Top, c.r.Top);
    EXPECT_FLOAT_EQ(r->Right, c.r.Right);
    EXPECT_FLOAT_EQ(r->Bottom, c.r.Bottom);
    EXPECT_NEAR(r->RadiusX, c.r.RadiusX, 1e-5);
    EXPECT_NEAR(r->RadiusY, c.r.RadiusY, 1e-5);
  }
}

TEST(BorderGeometry, LightLineIsABandJustInsideTheBorder) {
  TKestoBitmap b(40, 20);
  RoundRectAntialias(b, 0, 0, 39, 19, 0, 0, TKestoPaint::Solid(KestoBlack), 1);
  DrawInnerBorderLight(b, 0, 0, 39, 19, 0, 0, 1, 2, kWhite);
  // The border takes pixel 0 and the band of width 2 takes pixels 1 and 2. The loop starts at 1
  // because the black border is opaque too, so alpha cannot tell it from the band and it is
  // compared by colour.
  const int expect[] = {0, 255, 255, 0, 0}; // white alpha along row 10 from the left: border, band, inside
  EXPECT_EQ(b.GetPixel(0, 10), KestoBlack);
  for (int x = 1; x < 5; ++x) EXPECT_EQ(b.GetPixel(x, 10).alpha, expect[x]) << x;
  EXPECT_EQ(b.GetPixel(1, 10), KestoWhite);
  // The right side mirrors the left: the border is on 39, the band on 38 and 37.
  EXPECT_EQ(b.GetPixel(37, 10), KestoWhite);
  EXPECT_EQ(b.GetPixel(20, 2), KestoWhite);
  TKestoBitmap small(4, 4);
  DrawInnerBorderLight(small, 0, 0, 3, 3, 0, 0, 1, 2, kWhite); // w = 3 is not smaller than the body
  EXPECT_EQ(AlphaSum(small), 0);
}

// The fill that rasterises its straight rows once against the one that rasterises every row, tolerance
// 0: fractional positions and sizes, every corner option, radii from none to half the size, shapes inside
// the bitmap and cut by its edges, solid and gradient paints, every draw mode, any destination.
TEST(Shapes, RoundRectFillWithFoldedRowsGivesTheBytesOfTheWholeFill) {
  // A fixed seed, so a failing round comes back when the test is run again.
  std::mt19937 rng(77);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const uint8_t alphas[] = {0, 1, 254, 255, 255, 128};
  for (int round = 0; round < 3000; ++round) {
    const int w = 8 + int(rng() % 60), h = 8 + int(rng() % 60);
    // Three rounds in four keep the shape within the bitmap; the others let it start up to 10
    // pixels before the edge and end up to 10 after it.
    const bool inside = round % 4 != 0;
    const float x1 = inside ? uniform(-0.5f, float(w) / 3) : uniform(-10, float(w)),
                y1 = inside ? uniform(-0.5f, float(h) / 3) : uniform(-10, float(h));
    const float x2 = inside ? uniform(x1 + 1, float(w) - 0.5f) : uniform(x1, float(w) + 10);
    const float y2 = inside ? uniform(y1 + 1, float(h) - 0.5f) : uniform(y1, float(h) + 10);
    const float limit = std::min(x2 - x1, y2 - y1) / 2;
    // One shape in five has rx = 0. A third of them draw ry separately, up to 1.2 times the limit,
    // so it can exceed half the shorter side.
    const float rx = rng() % 5 ? uniform(0, limit) : 0, ry = rng() % 3 ? rx : uniform(0, limit * 1.2f);
    // Any byte is allowed, so a corner may have its square and bevel flags set together; both
    // fills must settle that in the same way.
    const uint8_t options = rng() % 2 ? 0 : uint8_t(rng());
    TKestoGradientScanner grad(KestoRGBA(255, 40, 0, alphas[rng() % 6]), KestoRGBA(0, 90, 255, 255), gtLinear, {x1, y1},
                               {x2, y2});
    const TKestoPaint paint =
        rng() % 3 ? TKestoPaint::Solid(KestoRGBA(uint8_t(rng()), 90, 200, alphas[rng() % 6])) : TKestoPaint::Of(grad);
    const TDrawMode mode = TDrawMode(rng() % 5);
    TKestoBitmap dst(w, h);
    for (int i = 0; i < dst.PixelCount(); ++i)
      dst.Data()[i] = KestoRGBA(uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), round % 3 ? 255 : alphas[rng() % 6]);
    // Both start from the same random pixels, since a blend that differs slightly may only show on
    // some destinations.
    TKestoBitmap folded = dst, whole = dst;
    FillRoundRectAntialias(folded, x1, y1, x2, y2, rx, ry, paint, options, mode);
    detail::FillRoundRectWhole(whole, x1, y1, x2, y2, rx, ry, paint, options, mode);
    for (int i = 0; i < dst.PixelCount(); ++i)
      ASSERT_EQ(folded.Data()[i], whole.Data()[i])
          << "round " << round << ": " << x1 << "," << y1 << " - " << x2 << "," << y2 << " r " << rx << "," << ry
          << " options " << int(options) << " mode " << int(mode) << ", pixel " << i % w << "," << i / w;
  }
}

// Fills drawn again (kept masks) against the same fills each rasterised afresh, tolerance 0: a stream of
// shapes that often repeats earlier ones, at the same place, moved by whole pixels or by a fraction one way,
// or cut by the edge.
TEST(Shapes, KeptMasksGiveTheBytesOfAFreshRasterisation) {
  std::mt19937 rng(99);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  // The meaning of the fields depends on kind: a rounded rectangle with radius r, an ellipse
  // centred on x and y with half of w and h as radii, or a triangle that r skews.
  struct TShapeCase {
    int kind;
    float x, y, w, h, r;
  };
  std::vector<TShapeCase> seen;
  // Neither bitmap is cleared between shapes, so each fill also blends over everything drawn
  // before it.
  TKestoBitmap kept(90, 70, KestoRGBA(20, 40, 60)), fresh = kept;
  for (int i = 0; i < 2000; ++i) {
    TShapeCase c{int(rng() % 3), uniform(-8, 80), uniform(-8, 60), uniform(1, 40), uniform(1, 30), uniform(0, 9)};
    if (!seen.empty() && rng() % 2) {
      c = seen[rng() % seen.size()];
      switch (rng() % 4) {
        case 0: break; // the same place
        case 1:        // moved by whole pixels
          c.x += float(int(rng() % 21) - 10);
          c.y += float(int(rng() % 21) - 10);
          break;
        case 2: c.x += 0.25f; break; // by a fraction, one way only
        default: c.y += 0.25f;
      }
    }
    // Moved shapes are stored too, so later rounds can move them again and offsets add up.
    seen.push_back(c);
    const TKestoPaint paint = TKestoPaint::Solid(KestoRGBA(uint8_t(rng()), uint8_t(rng()), 128, uint8_t(rng())));
    for (TKestoBitmap* b : {&kept, &fresh}) {
      // Cleared between the two draws, so the second cannot pick up a mask the first has just left
      // behind.
      if (b == &fresh) ClearCoverageCache();
      switch (c.kind) {
        case 0: FillRoundRectAntialias(*b, c.x, c.y, c.x + c.w, c.y + c.h, c.r, c.r, paint); break;
        case 1: FillEllipseAntialias(*b, c.x, c.y, c.w / 2, c.h / 2, paint); break;
        default: {
          const TPointF poly[] = {{c.x, c.y}, {c.x + c.w, c.y + c.r}, {c.x + c.r, c.y + c.h}};
          FillPolyAntialias(*b, poly, paint);
        }
      }
    }
    // Compared after every shape and stopped at the first difference, so the index printed is that
    // of the shape that caused it.
    ASSERT_EQ(std::vector<TKestoPixel>(kept.Data(), kept.Data() + kept.PixelCount()),
              std::vector<TKestoPixel>(fresh.Data(), fresh.Data() + fresh.PixelCount()))
        << "shape " << i;
  }
}
