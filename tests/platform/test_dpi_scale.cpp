// Resolution scaling of designed bounds.
#include <gtest/gtest.h>

#include "platform/layout/dpi_scale.h"

namespace kesto {
namespace {

TEST(DpiScale, RoundsHalvesAwayFromZero) {
  struct Case {
    int value, to, from, expect;
  };
  const Case cases[] = {
      {720, 120, 96, 900}, {480, 120, 96, 600}, {25, 120, 96, 31}, // 31.25
      {2, 120, 96, 3},     {-2, 120, 96, -3},   {6, 120, 96, 8},   // 2.5 / -2.5 / 7.5 round outwards
      {10, 144, 96, 15},   {1, 72, 96, 1},      {-1, 72, 96, -1},  // 0.75 / -0.75
      {445, 96, 96, 445},  {0, 120, 96, 0},     {7, 120, 0, 7},    // same DPI, zero, no source DPI
  };
  for (const Case& k : cases) {
    EXPECT_EQ(ScaleFromDPI(k.value, k.to, k.from), k.expect) << k.value << " " << k.to << "/" << k.from;
  }
  // The product is formed in 64 bits: a large value scaled down comes out exact.
  EXPECT_EQ(ScaleFromDPI(2000000000, 96, 192), 1000000000);
}

TEST(DpiScale, BoundsScaleEachValueOnItsOwn) {
  // The launcher at 120 DPI, and unchanged at 96.
  EXPECT_EQ(ScaleBoundsFromDPI(Rect(445, 190, 445 + 720, 190 + 480), 120, 120, 96),
            Rect(556, 238, 556 + 900, 238 + 600)); // 556.25, 237.5
  EXPECT_EQ(ScaleBoundsFromDPI(Rect(445, 190, 1165, 670), 96, 96, 96), Rect(445, 190, 1165, 670));
  // Width scaled by itself: 6 + 25 at 120 DPI is 8 + 31, not round(31 · 1.25) = 39.
  EXPECT_EQ(ScaleBoundsFromDPI(Rect(6, 6, 31, 31), 120, 96, 96), Rect(8, 6, 39, 31));
}

} // namespace
} // namespace kesto
