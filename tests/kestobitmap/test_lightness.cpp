/*
 * Checks reading and setting a colour's lightness, a 16-bit weighted sum of its linear channels.
 * Setting must hit the target while keeping alpha and the order of the channels, and higher
 * targets must never give darker results. The last test combines this with double gradients into a
 * sample picture.
 */
#include <gtest/gtest.h>

#include "kestobitmap/gamma.h"
#include "kestobitmap/gradient.h"
#include "kestobitmap/lightness.h"
#include "kestobitmap/png_io.h"

using namespace kesto;

TEST(Lightness, LumaOfLinearChannels) {
  struct Case {
    TKestoPixel c;
    int lightness;
  };
  // The three weights add up to 65535, so white reaches the maximum. The grey with alpha 7 shows
  // that alpha plays no part.
  const Case cases[] = {
      {KestoBlack, 0},
      {KestoWhite, 65535},
      {KestoRGBA(255, 0, 0), 19595},
      {KestoRGBA(0, 255, 0), 38469},
      {KestoRGBA(0, 0, 255), 7471},
      {KestoRGBA(188, 188, 188, 7), GammaExpand(188)},
  };
  for (const Case& c : cases) EXPECT_NEAR(GetLightness(c.c), c.lightness, 1) << int(c.c.red) << int(c.c.green);
}

TEST(Lightness, SetKeepsHueAndAlphaAndReachesTheTarget) {
  const TKestoPixel base = KestoRGBA(102, 163, 226, 200); // the progress bar's blue
  for (int target : {0, 11000, 18000, 22360, 29000, 37000, 50000, 65535}) {
    const TExpandedPixel e = SetLightness(GammaExpansion(base), uint16_t(target));
    EXPECT_NEAR(GetLightness(e), target, 2) << target;
    const TKestoPixel p = SetLightness(base, uint16_t(target));
    EXPECT_EQ(p.alpha, 200);
    // At the two extremes the channels become equal, black or white, so their order can only be
    // tested between them.
    if (target > 0 && target < 65535) {
      EXPECT_LT(p.red, p.green) << target;
      EXPECT_LT(p.green, p.blue) << target;
    }
  }
  EXPECT_EQ(SetLightness(base, 0), KestoRGBA(0, 0, 0, 200));
  EXPECT_EQ(SetLightness(base, 65535), KestoRGBA(255, 255, 255, 200));
  const TKestoPixel same = SetLightness(base, GetLightness(base));
  EXPECT_NEAR(same.red, base.red, 1);
  EXPECT_NEAR(same.green, base.green, 1);
  EXPECT_NEAR(same.blue, base.blue, 1);
}

TEST(Lightness, LighterTargetsGiveLighterColours) {
  const TKestoPixel base = KestoRGBA(200, 40, 10);
  int last = -1;
  for (int target = 0; target <= 65535; target += 1500) {
    // Equality is allowed, since rounding to bytes can give neighbouring targets the same colour.
    const int now = GetLightness(SetLightness(base, uint16_t(target)));
    EXPECT_GE(now, last) << target;
    last = now;
  }
}

TEST(Lightness, BlackBecomesGreyAndTransparentStaysTransparent) {
  // Black has no hue to keep, so it turns into the grey of that light.
  EXPECT_EQ(SetLightness(KestoBlack, 32768), KestoRGBA(188, 188, 188));
  EXPECT_EQ(SetLightness(KestoTransparent, 40000), KestoTransparent);
}

TEST(LightnessSamples, GlossyBar) {
  // A progress bar's glossy fill: lighter rim, darker body, each with a bright upper part.
  const TKestoPixel base = KestoRGBA(102, 163, 226);
  auto L = [&](int x) { return SetLightness(base, uint16_t(x)); };
  TKestoBitmap bar(200, 33, KestoRGBA(47, 47, 47));
  DoubleGradientFill(bar, {2, 2, 140, 31}, L(37000), L(29000), L(26000), L(18000), 0.53);
  // Inset by one pixel, this fill leaves the first one visible as a rim. Both split at row 17: 2 +
  // round(15.37) and 3 + round(14.31).
  DoubleGradientFill(bar, {3, 3, 139, 30}, L(28000), L(22000), L(19000), L(11000), 0.53);
  EXPECT_GT(GetLightness(bar.GetPixel(2, 10)), GetLightness(bar.GetPixel(10, 10))); // the rim is lighter
  EXPECT_GT(GetLightness(bar.GetPixel(10, 4)), GetLightness(bar.GetPixel(10, 28))); // and the top
  SaveKestoBitmapToFile(bar, std::string(KESTO_TEST_OUT) + "/lightness_bar.png");
}
