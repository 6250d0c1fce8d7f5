/*
 * Checks the conversion between bytes and 16-bit linear light in both directions: exact ends, a
 * lossless round trip for each byte, and curves that never turn back.
 */
#include <gtest/gtest.h>

#include "kestobitmap/gamma.h"

using namespace kesto;

TEST(Gamma, EndsAreExactAndBytesRoundTrip) {
  EXPECT_EQ(GammaExpand(0), 0);
  EXPECT_EQ(GammaExpand(255), 65535);
  EXPECT_EQ(GammaCompress(0), 0);
  EXPECT_EQ(GammaCompress(65535), 255);
  for (int v = 0; v < 256; ++v) EXPECT_EQ(GammaCompress(GammaExpand(uint8_t(v))), v) << v;
}

TEST(Gamma, CurvesAreMonotoneAndDarkenMidtones) {
  for (int v = 1; v < 256; ++v) EXPECT_GT(GammaExpand(uint8_t(v)), GammaExpand(uint8_t(v - 1)));
  for (int l = 1; l < 65536; ++l) ASSERT_GE(GammaCompress(uint16_t(l)), GammaCompress(uint16_t(l - 1)));
  // sRGB mid grey 128 is about 21.6 % linear light.
  EXPECT_NEAR(GammaExpand(128) / 65535.0, 0.2158, 0.001);
  // Half of full light is byte 188, not 128.
  EXPECT_EQ(GammaCompress(32768), 188);
}
