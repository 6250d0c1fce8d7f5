#include <gtest/gtest.h>

#include "kestobitmap/gamma.h"
#include "kestobitmap/lightness.h"

using namespace kesto;

TEST(Lightness, LumaOfLinearChannels) {
  struct Case { TKestoPixel c; int lightness; };
  const Case cases[] = {
      {KestoBlack, 0}, {KestoWhite, 65535}, {KestoRGBA(255, 0, 0), 19595}, {KestoRGBA(0, 255, 0), 38469},
      {KestoRGBA(0, 0, 255), 7471}, {KestoRGBA(188, 188, 188, 7), GammaExpand(188)},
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
    const int now = GetLightness(SetLightness(base, uint16_t(target)));
    EXPECT_GE(now, last) << target;
    last = now;
  }
}

TEST(Lightness, BlackBecomesGreyAndTransparentStaysTransparent) {
  EXPECT_EQ(SetLightness(KestoBlack, 32768), KestoRGBA(188, 188, 188));
  EXPECT_EQ(SetLightness(KestoTransparent, 40000), KestoTransparent);
}
