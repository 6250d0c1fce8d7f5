/*
 * Checks the blurs through properties of their output rather than against stored pictures: reach,
 * symmetry, colour purity, kept mass and falling slope. Synthetic sources feed the checks: a
 * square spot on a clear ground shows how far and how evenly a blur spreads, and opaque noise
 * shows that edges and totals hold. Tolerances are given only where rounding in 8 bits makes exact
 * equality impossible. The last test checks nothing and writes a picture to look at.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "kestobitmap/blur.h"
#include "kestobitmap/png_io.h"

using namespace kesto;

namespace {

// Fills a centred square with sides of 2 * half + 1 pixels: Spot(101, 4, c) covers 46 to 54 both
// ways, and a half of 0 gives a single pixel. An odd size puts the spot exactly in the middle,
// which the symmetry checks need.
TKestoBitmap Spot(int size, int half, TKestoPixel c) {
  TKestoBitmap bmp(size, size);
  const int m = size / 2;
  for (int y = m - half; y <= m + half; ++y)
    for (int x = m - half; x <= m + half; ++x) bmp.SetPixel(x, y, c);
  return bmp;
}

TKestoBitmap Noise(int w, int h, uint32_t seed) {
  TKestoBitmap bmp(w, h);
  for (int i = 0; i < bmp.PixelCount(); ++i) {
    // A linear congruential step modulo 2^32. Its lowest bits repeat after short periods, so the
    // channels are taken from the upper three bytes.
    seed = seed * 1664525u + 1013904223u;
    bmp.Data()[i] = KestoRGBA(uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), 255);
  }
  return bmp;
}

// The pointer to member lets one loop total whichever channel the caller names.
double Sum(const TKestoBitmap& bmp, uint8_t TKestoPixel::*channel) {
  double s = 0;
  for (int i = 0; i < bmp.PixelCount(); ++i) s += bmp.Data()[i].*channel;
  return s;
}

} // namespace

TEST(Blur, RadiusZeroOrNegativeIsAnExactCopy) {
  const TKestoBitmap src = Noise(13, 7, 99);
  for (int r : {0, -3}) {
    const TKestoBitmap out = FastRadialBlur(src, r);
    ASSERT_EQ(out.Width(), 13);
    ASSERT_EQ(out.Height(), 7);
    for (int i = 0; i < src.PixelCount(); ++i) ASSERT_EQ(out.Data()[i], src.Data()[i]);
  }
  EXPECT_TRUE(FastRadialBlur(TKestoBitmap(), 5).Empty());
  EXPECT_TRUE(Smooth3x3(TKestoBitmap()).Empty());
}

TEST(Blur, SpotSpreadsExactlyRadiusPixelsSymmetricallyWithoutDarkening) {
  const TKestoPixel red = KestoRGBA(255, 0, 0);
  for (int r : {1, 2, 3, 5, 10, 17, 40}) {
    const TKestoBitmap src = Spot(101, 4, red);
    const TKestoBitmap out = FastRadialBlur(src, r);
    // The spot ends 4 pixels from the centre, so nothing may show beyond 4 + r. For r = 10 the
    // pixel at 50 + 15 must be clear, while the one at 50 + 4 + 7 must still have some alpha.
    const int m = 50, edge = 4 + r;
    EXPECT_GT(out.GetPixel(m + 4 + (r > 24 ? r * 3 / 5 : r * 3 / 4), m).alpha, 0) << r; // wide blurs have thinner tails
    EXPECT_EQ(out.GetPixel(m + edge + 1, m).alpha, 0) << r;
    EXPECT_EQ(out.GetPixel(m, m - edge - 1).alpha, 0) << r;
    EXPECT_LT(out.GetPixel(m + 4, m).alpha, 255) << r; // the spot's own edge softens
    for (int d = 0; d <= edge; ++d) {
      const TKestoPixel e = out.GetPixel(m + d, m);
      EXPECT_EQ(out.GetPixel(m - d, m), e) << r << " " << d;
      // Across the diagonal the two passes round in the other order: within a level.
      EXPECT_NEAR(out.GetPixel(m, m + d).alpha, e.alpha, 1) << r << " " << d;
      EXPECT_EQ(out.GetPixel(m - d, m - d), out.GetPixel(m + d, m + d)) << r << " " << d;
      if (e.alpha) {
        // Faint pixels must keep the pure red of the spot: averaging colours without weighting
        // them by alpha would pull in the clear surroundings.
        EXPECT_EQ(e, KestoRGBA(255, 0, 0, e.alpha)) << r << " " << d; // no dark fringe
      }
    }
    // Mass is kept but for rounding, which grows as a wide blur leaves many faint pixels.
    const double mass = Sum(src, &TKestoPixel::alpha);
    EXPECT_NEAR(Sum(out, &TKestoPixel::alpha), mass, mass * (r > 20 ? 0.02 : 0.01)) << r;
  }
}

TEST(Blur, ShapeFallsOffSmoothlyLikeAGaussian) {
  const TKestoBitmap wide = FastRadialBlur(Spot(81, 10, KestoWhite), 12);
  // Starts above the highest alpha so that the first comparison holds. The spot reaches 10 from
  // the centre and the blur 12 more, so d = 23 is the first step past the end.
  int last = 256;
  for (int d = 0; d <= 23; ++d) {
    const int a = wide.GetPixel(40 + d, 40).alpha;
    EXPECT_LE(a, last) << d;
    last = a;
  }
  EXPECT_GE(wide.GetPixel(40, 40).alpha, 245);
  EXPECT_NEAR(wide.GetPixel(50, 40).alpha, 128, 12); // half way down at the spot's old edge
}

// With a uniform picture the border must not fade, so whatever a blur takes from beyond the edge
// has to count as opaque and of the same colour.
TEST(Blur, UniformAndOpaqueStayUniformAndMassIsKept) {
  const TKestoBitmap grey(30, 20, KestoRGBA(90, 140, 200));
  for (int r : {1, 4, 25}) {
    const TKestoBitmap out = FastRadialBlur(grey, r);
    for (int i = 0; i < out.PixelCount(); ++i) ASSERT_EQ(out.Data()[i], grey.Data()[i]) << r;
  }
  const TKestoBitmap noise = Noise(64, 48, 7);
  const TKestoBitmap out = FastRadialBlur(noise, 6);
  for (auto ch : {&TKestoPixel::red, &TKestoPixel::green, &TKestoPixel::blue})
    EXPECT_NEAR(Sum(out, ch), Sum(noise, ch), Sum(noise, ch) * 0.02);
  for (int i = 0; i < out.PixelCount(); ++i) ASSERT_EQ(out.Data()[i].alpha, 255);
}

TEST(Blur, RadiusFarBeyondThePictureIsSafe) {
  const TKestoBitmap out = FastRadialBlur(Noise(5, 3, 1), 100000);
  ASSERT_EQ(out.Width(), 5);
  const TKestoBitmap one = FastRadialBlur(TKestoBitmap(1, 1, KestoWhite), 50);
  EXPECT_EQ(one.GetPixel(0, 0), KestoWhite);
  // A single pixel under a box of radius 2 covers 8 to 12, so 12 equals the centre and 13 is
  // clear.
  const TKestoBitmap box = RadialBlur(Spot(21, 0, KestoWhite), 2, rbBox);
  EXPECT_EQ(box.GetPixel(12, 10), box.GetPixel(10, 10)); // flat inside a box
  EXPECT_EQ(box.GetPixel(13, 10).alpha, 0);
}

TEST(Smooth3x3, WeightsOneTwoOne) {
  // The weights multiply across and down and add up to 16: the centre gets 4/16 of 255, which is
  // 63.75 and rounds to 64, a side 2/16 gives 32 and a corner 1/16 gives 16.
  const TKestoBitmap out = Smooth3x3(Spot(5, 0, KestoRGBA(0, 0, 255)));
  EXPECT_EQ(out.GetPixel(2, 2), KestoRGBA(0, 0, 255, 64));
  EXPECT_EQ(out.GetPixel(1, 2), KestoRGBA(0, 0, 255, 32));
  EXPECT_EQ(out.GetPixel(1, 1), KestoRGBA(0, 0, 255, 16));
  EXPECT_EQ(out.GetPixel(0, 2), KestoTransparent);
  const TKestoBitmap flat = Smooth3x3(TKestoBitmap(16, 1, KestoRGBA(197, 204, 211)));
  for (int x = 0; x < 16; ++x) EXPECT_EQ(flat.GetPixel(x, 0), KestoRGBA(197, 204, 211)); // one row stays opaque
}

TEST(BlurSamples, SoftShadowUnderAShape) {
  // Letter-like strokes, blurred into a shadow, with the sharp strokes drawn over it offset.
  TKestoBitmap strokes(120, 60);
  // The end coordinates are exclusive, so bar(14, 12, 20, 46) is 6 wide and 34 high.
  auto bar = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) strokes.SetPixel(x, y, KestoRGBA(20, 20, 60));
  };
  bar(14, 12, 20, 46);
  bar(20, 26, 34, 32);
  bar(34, 12, 40, 46); // H
  bar(52, 12, 58, 46);
  bar(58, 12, 74, 18);
  bar(58, 26, 70, 32);
  bar(58, 40, 74, 46); // E
  bar(84, 12, 90, 46);
  bar(90, 40, 106, 46); // L
  TKestoBitmap picture(120, 60, KestoRGBA(235, 240, 248));
  const TKestoBitmap shadow = FastRadialBlur(strokes, 5);
  // Reading at x - 3, y - 3 moves the shadow right and down by 3. The first rows and columns
  // thereby ask for negative coordinates, which GetPixel has to accept.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) picture.DrawPixel(x, y, shadow.GetPixel(x - 3, y - 3));
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) {
      TKestoPixel p = strokes.GetPixel(x, y);
      // The strokes' own dark colour shows only through the shadow; the letters on top are painted
      // in blue.
      if (p.alpha) picture.SetPixel(x, y, KestoRGBA(70, 130, 220));
    }
  SaveKestoBitmapToFile(picture, std::string(KESTO_TEST_OUT) + "/blur_shadow.png");
}
