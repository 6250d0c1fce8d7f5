/*
 * Tests gradients from the single colour up to whole fills. The scanner comes first: end colours,
 * midpoints, the position each shape gives a pixel, and the repeating sinus bands. ScanAt then
 * serves as the reference: ScanLine must give the same pixels, and GradientFill must equal ScanAt
 * combined into the background by the draw mode. DoubleGradientFill is checked for where its two
 * halves meet and for leaving empty rectangles alone. One test only writes a picture for viewing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "kestobitmap/gradient.h"
#include "kestobitmap/png_io.h"

using namespace kesto;

namespace {

constexpr TKestoPixel kRed = KestoRGBA(255, 0, 0);
constexpr TKestoPixel kBlue = KestoRGBA(0, 0, 255);

// The bytes promote to int before the subtraction, so 3 - 250 gives -247 instead of wrapping, and
// abs sees the true difference.
bool Near(TKestoPixel a, TKestoPixel b, int tol) {
  return std::abs(a.red - b.red) <= tol && std::abs(a.green - b.green) <= tol && std::abs(a.blue - b.blue) <= tol &&
         std::abs(a.alpha - b.alpha) <= tol;
}

std::string Str(TKestoPixel p) {
  std::string s = "(";
  s += std::to_string(p.red) + "," + std::to_string(p.green) + "," + std::to_string(p.blue) + "," +
       std::to_string(p.alpha) + ")";
  return s;
}

} // namespace

TEST(GradientScanner, EndColoursAreExactForEveryType) {
  const TKestoPixel c1 = KestoRGBA(12, 200, 77, 240), c2 = KestoRGBA(250, 3, 130, 90);
  // The offset (12, 16) has the whole length 20, and both points are pixel positions, so the ends
  // fall on positions 0 and 1 and can be compared exactly.
  const TPointF p1{40, 30}, p2{52, 46}; // 20 pixels apart
  for (TGradientType type : {gtLinear, gtReflected, gtDiamond, gtRadial})
    for (bool gamma : {false, true}) {
      TKestoGradientScanner s(c1, c2, type, p1, p2, gamma);
      EXPECT_EQ(s.ScanAt(40, 30), c1) << int(type) << gamma;
      EXPECT_EQ(s.ScanAt(52, 46), c2) << int(type) << gamma;
    }
}

TEST(GradientScanner, MidpointsWithAndWithoutGamma) {
  struct Case {
    TKestoPixel c1, c2;
    bool gamma;
    TKestoPixel mid;
  };
  // Without gamma the mean of 0 and 255 is 127.5, which rounds to 128. With gamma the mean is
  // taken in linear light, 32767.5 of 65535, which compresses to 188.
  const Case cases[] = {
      {KestoBlack, KestoWhite, false, KestoRGBA(128, 128, 128)},
      {KestoBlack, KestoWhite, true, KestoRGBA(188, 188, 188)}, // half the light of white
      {kRed, kBlue, false, KestoRGBA(128, 0, 128)},
      {kRed, kBlue, true, KestoRGBA(188, 0, 188)},
      {KestoRGBA(0, 0, 0, 0), KestoRGBA(0, 0, 0, 255), true, KestoRGBA(0, 0, 0, 128)}, // alpha mixes linearly
  };
  for (const Case& c : cases) {
    TKestoGradientScanner s(c.c1, c.c2, gtLinear, {0, 0}, {0, 100}, c.gamma);
    // The axis is vertical, so x = 7 has no influence and y = 50 of 100 is position 0.5.
    EXPECT_EQ(s.ScanAt(7, 50), c.mid) << Str(c.c1) << Str(c.c2) << c.gamma << " got " << Str(s.ScanAt(7, 50));
  }
}

TEST(GradientScanner, TransparentEndTakesTheOtherEndsColour) {
  for (bool gamma : {false, true}) {
    TKestoGradientScanner fadeOut(kRed, KestoTransparent, gtLinear, {0, 0}, {100, 0}, gamma);
    // A plain mix with KestoTransparent's zero colour bytes would darken the red on its way out.
    // Here only alpha moves: 255 * 0.5 = 127.5, rounded to 128.
    EXPECT_EQ(fadeOut.ScanAt(50, 3), KestoRGBA(255, 0, 0, 128));
    EXPECT_EQ(fadeOut.ScanAt(100, 3), KestoTransparent); // fully transparent stays all zeros
    TKestoGradientScanner fadeIn(KestoRGBA(9, 9, 9, 0), kBlue, gtLinear, {0, 0}, {100, 0}, gamma);
    // The start's 9, 9, 9 must not show, as its alpha is 0. A quarter of the way gives alpha
    // 63.75, rounded to 64.
    EXPECT_EQ(fadeIn.ScanAt(25, 0), KestoRGBA(0, 0, 255, 64));
  }
}

TEST(GradientScanner, ShapesOfTheFourTypes) {
  // Axis from (50, 50) to (62, 66): length 20. (42, 56) lies across the axis at half that distance.
  struct Case {
    TGradientType type;
    int x, y;
    double position;
  };
  // Positions come from the offset to (50, 50), split along and across the axis and divided by 20.
  // Pixel (48, 64) has offset (-2, 14): 10 along and 10 across. Linear and diamond give 0.5,
  // diamond taking the larger part, while radial takes the distance, 14.14 / 20 = 0.7071. Pixel
  // (38, 34) lies 20 before the start, so linear clamps to 0 and reflected gives 1.
  const Case cases[] = {
      {gtLinear, 56, 58, 0.5},    {gtLinear, 42, 56, 0},    {gtLinear, 38, 34, 0},
      {gtLinear, 74, 82, 1},      {gtLinear, 48, 64, 0.5}, // (56, 58) moved along the bands
      {gtReflected, 44, 42, 0.5}, {gtReflected, 38, 34, 1}, {gtReflected, 56, 58, 0.5},
      {gtDiamond, 42, 56, 0.5},   {gtDiamond, 56, 58, 0.5}, {gtDiamond, 48, 64, 0.5}, // corner of the square band
      {gtDiamond, 62, 66, 1},     {gtDiamond, 34, 62, 1},   {gtRadial, 42, 56, 0.5},
      {gtRadial, 56, 58, 0.5},    {gtRadial, 30, 50, 1},    {gtRadial, 48, 64, 0.7071},
  };
  for (const Case& c : cases) {
    TKestoGradientScanner s(KestoBlack, KestoWhite, c.type, {50, 50}, {62, 66}, false);
    const TKestoPixel expected = s.ColorAtPosition(c.position);
    EXPECT_TRUE(Near(s.ScanAt(c.x, c.y), expected, 1))
        << int(c.type) << " at " << c.x << "," << c.y << ": " << Str(s.ScanAt(c.x, c.y)) << " vs " << Str(expected);
  }
}

TEST(GradientScanner, ScanLineMatchesSinglePixels) {
  for (TGradientType type : {gtLinear, gtReflected, gtDiamond, gtRadial})
    for (bool sinus : {false, true}) {
      TKestoGradientScanner s(kRed, KestoRGBA(0, 90, 255, 30), type, {100, 20}, {60, 50}, true, sinus);
      TKestoPixel row[300];
      // The row starts at a negative x and runs past both ends of the axis, so it covers the
      // constant parts as well as the ramp and would expose drift in a stepped position.
      s.ScanLine(-20, 31, 300, row);
      for (int i = 0; i < 300; ++i) ASSERT_EQ(row[i], s.ScanAt(i - 20, 31)) << int(type) << sinus << i;
    }
}

TEST(GradientScanner, SinusRepeatsBandsAndEasesTheTurns) {
  TKestoGradientScanner plain(KestoBlack, KestoWhite, gtLinear, {0, 0}, {0, 40}, false, false);
  TKestoGradientScanner sinus(KestoBlack, KestoWhite, gtLinear, {0, 0}, {0, 40}, false, true);
  EXPECT_EQ(sinus.ScanAt(0, 0), KestoBlack);
  EXPECT_EQ(sinus.ScanAt(0, 40), KestoWhite);
  // The colour follows (1 - cos(pi * t)) / 2 with t = y / 40, so the pattern repeats after 80
  // pixels, twice the axis length.
  EXPECT_EQ(sinus.ScanAt(0, 80), KestoBlack); // beyond point 2 the bands go on
  EXPECT_EQ(sinus.ScanAt(0, 120), KestoWhite);
  EXPECT_EQ(sinus.ScanAt(0, -40), KestoWhite); // and before point 1
  EXPECT_EQ(plain.ScanAt(0, 80), KestoWhite);  // the plain gradient stays constant
  // At t = 0.5 the cosine is 0, so the eased and the straight ramp meet at the half mix.
  EXPECT_EQ(sinus.ScanAt(0, 20), plain.ScanAt(0, 20));
  // (1 - cos(pi / 4)) / 2 = 0.146 of the way at a quarter.
  EXPECT_NEAR(sinus.ScanAt(0, 10).red, 0.1464 * 255, 1);
  EXPECT_NEAR(sinus.ScanAt(0, 70).red, sinus.ScanAt(0, 10).red, 1); // symmetric turn at point 2
}

TEST(GradientScanner, CoincidentOrInvalidPointsGiveTheEndColour) {
  const float nan = std::nanf("");
  // A zero length, a NaN and an infinity each leave no usable axis to divide by. The scanner must
  // then paint the second colour throughout, whatever the type.
  const TPointF bad[][2] = {{{5, 5}, {5, 5}}, {{nan, 0}, {3, 4}}, {{0, 0}, {INFINITY, 4}}};
  for (const auto& pts : bad)
    for (TGradientType type : {gtLinear, gtReflected, gtDiamond, gtRadial}) {
      TKestoGradientScanner s(kRed, kBlue, type, pts[0], pts[1]);
      TKestoPixel row[5];
      s.ScanLine(0, 5, 5, row);
      for (TKestoPixel p : row) EXPECT_EQ(p, kBlue);
    }
}

TEST(GradientFill, FillsTheRectangleOnlyAndCombinesByMode) {
  // The gradient button's default: (0, 0, 100, 50) from c1 at row 0 to c2 at row 50, the edge just below.
  const TKestoPixel c1 = KestoRGBA(0xD2, 0xE6, 0xEF), c2 = KestoRGBA(0x11, 0x75, 0xC8);
  TKestoBitmap bmp(120, 60, KestoWhite);
  GradientFill(bmp, {0, 0, 100, 50}, c1, c2, gtLinear, {0, 0}, {0, 50});
  EXPECT_EQ(bmp.GetPixel(0, 0), c1);
  EXPECT_EQ(bmp.GetPixel(99, 0), c1);
  TKestoGradientScanner same(c1, c2, gtLinear, {0, 0}, {0, 50});
  // Row 50 would carry c2 exactly but lies outside the rectangle, whose right and bottom edges are
  // exclusive. The last painted row, 49, therefore stops at 49/50 of the way.
  EXPECT_EQ(bmp.GetPixel(50, 49), same.ColorAtPosition(49.0 / 50));
  EXPECT_EQ(bmp.GetPixel(100, 10), KestoWhite);
  EXPECT_EQ(bmp.GetPixel(10, 50), KestoWhite);

  TKestoBitmap blended(4, 4, KestoRGBA(0, 0, 255));
  GradientFill(blended, {-10, -10, 40, 40}, KestoRGBA(255, 0, 0, 128), KestoRGBA(255, 0, 0, 128), gtLinear, {0, 0},
               {0, 4}, dmDrawWithTransparency);
  // Alpha 128 over opaque blue leaves red 128 and blue 255 - 128 = 127, and the result stays
  // opaque.
  EXPECT_EQ(blended.GetPixel(3, 3), KestoRGBA(128, 0, 127));
  GradientFill(blended, {0, 0, 4, 4}, KestoRGBA(255, 0, 0, 128), KestoRGBA(255, 0, 0, 128), gtLinear, {0, 0}, {0, 4},
               dmSet);
  // dmSet replaces the pixel, alpha included, so nothing of the earlier blend remains.
  EXPECT_EQ(blended.GetPixel(0, 0), KestoRGBA(255, 0, 0, 128));
  GradientFill(blended, {50, 50, 60, 60}, kRed, kBlue, gtRadial, {0, 0}, {3, 3}); // outside: nothing, no crash
}

TEST(DoubleGradientFill, SplitsAtTheRoundedRatio) {
  const TKestoPixel a = KestoRGBA(245, 250, 255), b = KestoRGBA(230, 240, 250), c = KestoRGBA(220, 230, 244),
                    d = KestoRGBA(221, 233, 247);
  TKestoBitmap bmp(100, 25);
  DoubleGradientFill(bmp, {0, 0, 100, 25}, a, b, c, d, 0.5, dmSet);
  EXPECT_EQ(bmp.GetPixel(10, 0), a);
  // Row 12 is the first of the second gradient and shows c unmixed; row 11 still belongs to the
  // first.
  EXPECT_EQ(bmp.GetPixel(10, 12), c); // 12.5 rounds to the even 12
  EXPECT_TRUE(Near(bmp.GetPixel(10, 11), b, 1));
  EXPECT_TRUE(Near(bmp.GetPixel(10, 24), d, 1));

  TKestoBitmap across(31, 3);
  DoubleGradientFill(across, {1, 0, 31, 3}, kRed, kBlue, KestoBlack, KestoWhite, 0.53, dmSet, true, gdHorizontal);
  EXPECT_EQ(across.GetPixel(0, 1), KestoTransparent);
  EXPECT_EQ(across.GetPixel(1, 1), kRed);
  // The rectangle is 30 wide: 30 * 0.53 = 15.9 rounds to 16, counted from its left edge at 1.
  EXPECT_EQ(across.GetPixel(17, 1), KestoBlack); // 1 + round(15.9)

  TKestoBitmap untouched(10, 10, kRed);
  // Zero width, bottom above top, and right before left: each counts as empty and must leave the
  // bitmap as it was.
  for (TRect r : {TRect{5, 5, 5, 9}, TRect{5, 9, 8, 2}, TRect{8, 2, 3, 9}})
    DoubleGradientFill(untouched, r, kBlue, kBlue, kBlue, kBlue, 0.5);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(untouched.GetPixel(x, y), kRed);
}

TEST(DoubleGradientFill, BlendsByDefault) {
  TKestoBitmap bmp(2, 10, KestoRGBA(0, 0, 255));
  const TKestoPixel half = KestoRGBA(255, 0, 0, 128);
  DoubleGradientFill(bmp, {0, 0, 2, 10}, half, half, kRed, kRed, 0.5);
  // Row 2 is in the upper half, where both ends are the same translucent red, so the blend does
  // not depend on the position.
  EXPECT_EQ(bmp.GetPixel(0, 2), KestoRGBA(128, 0, 127));
  EXPECT_EQ(bmp.GetPixel(0, 7), kRed);
}

TEST(GradientSamples, RadialAndDiamondPictures) {
  TKestoBitmap bmp(256, 128);
  // The second point lies 70 below the centre, which sets the radius; the outer colour has alpha
  // 0, so the disc fades out.
  GradientFill(bmp, {0, 0, 128, 128}, KestoRGBA(255, 240, 160), KestoRGBA(40, 20, 120, 0), gtRadial, {64, 54},
               {64, 124});
  GradientFill(bmp, {128, 0, 256, 128}, KestoRGBA(20, 120, 200), KestoWhite, gtDiamond, {192, 64}, {222, 84}, dmSet,
               true, true);
  SaveKestoBitmapToFile(bmp, std::string(KESTO_TEST_OUT) + "/gradient_radial_diamond.png");
}

TEST(GradientFill, EveryTypeMatchesItsScanner) {
  const TKestoPixel c1 = KestoRGBA(200, 30, 90, 220), c2 = KestoRGBA(10, 250, 120, 60);
  const TPointF ends[][2] = {{{3, 9}, {40, 9}}, {{3, 9}, {3, 30}}, {{5, 2}, {33, 27}}};
  for (const auto& e : ends)
    for (TGradientType type : {gtLinear, gtReflected, gtDiamond, gtRadial})
      for (TDrawMode mode : {dmSet, dmDrawWithTransparency}) {
        TKestoBitmap bmp(45, 35, KestoRGBA(0, 0, 255, 200));
        // The rectangle sticks out on the left and right, so clipping must not shift the gradient:
        // pixels keep the colour of their bitmap coordinates. Only rows 1 to 32 are painted.
        GradientFill(bmp, {-4, 1, 50, 33}, c1, c2, type, e[0], e[1], mode);
        TKestoGradientScanner s(c1, c2, type, e[0], e[1]);
        for (int y = 0; y < 35; ++y)
          for (int x = 0; x < 45; ++x) {
            TKestoPixel want = KestoRGBA(0, 0, 255, 200);
            // Rows outside the rectangle keep the background as the expected value, so painting
            // too far fails as well.
            if (y >= 1 && y < 33) CombinePixel(want, s.ScanAt(x, y), mode);
            ASSERT_EQ(bmp.GetPixel(x, y), want) << int(type) << " " << int(mode) << " " << x << "," << y;
          }
      }
}
