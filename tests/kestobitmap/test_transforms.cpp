#include <gtest/gtest.h>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/gamma.h"
#include "pixel_test_util.h"

using namespace kesto;

TEST(GlobalOpacity, AlphaBecomesOpacityPlusOneTimesAlphaDiv256) {
  struct Case {
    uint8_t opacity, alpha, expected;
  };
  const Case cases[] = {{255, 200, 200}, {255, 1, 1},     {0, 255, 0}, {127, 255, 127},
                        {128, 200, 100}, {128, 255, 128}, {254, 1, 0}, {1, 255, 1}};
  for (const Case& c : cases) {
    TKestoBitmap b(1, 1, KestoRGBA(10, 20, 30, c.alpha));
    b.ApplyGlobalOpacity(c.opacity);
    const TKestoPixel want = c.expected ? KestoRGBA(10, 20, 30, c.expected) : KestoTransparent;
    EXPECT_EQ(b.GetPixel(0, 0), want) << int(c.opacity) << " x " << int(c.alpha);
  }
}

TEST(Mask, RedChannelScalesAlphaWhereTheMaskLies) {
  TKestoBitmap b(3, 1, KestoRGBA(9, 9, 9, 200));
  TKestoBitmap mask(2, 1);
  mask.SetPixel(0, 0, KestoRGBA(255, 0, 0, 255));
  mask.SetPixel(1, 0, KestoRGBA(127, 127, 127, 255));
  b.ApplyMask(mask, 1, 0);
  EXPECT_EQ(b.GetPixel(0, 0).alpha, 200); // outside the mask: kept
  EXPECT_EQ(b.GetPixel(1, 0).alpha, 200);
  EXPECT_EQ(b.GetPixel(2, 0).alpha, 100);
  b.ApplyMask(TKestoBitmap(3, 1)); // a transparent mask clears
  EXPECT_EQ(b.GetImageBounds(), TRect{});
}

TEST(Multiply, ChannelsAndAlphaFollowTheFormula) {
  struct Case {
    TKestoPixel pressed, gray, expected;
  };
  const Case cases[] = {
      // m = p * g div 256; channel = (m * a + g * (255 - a)) div 256; alpha of the grey pixel.
      {KestoRGBA(200, 100, 50, 255), KestoRGBA(128, 64, 255, 255), KestoRGBA(99, 24, 48, 255)},
      {KestoTransparent, KestoRGBA(128, 64, 255, 200), KestoRGBA(127, 63, 254, 200)},
      {KestoRGBA(255, 255, 255, 128), KestoRGBA(100, 100, 100, 255), KestoRGBA(99, 99, 99, 255)},
      {KestoWhite, KestoTransparent, KestoTransparent},
  };
  for (const Case& c : cases) {
    TKestoBitmap b(1, 1, c.pressed);
    b.BlendMultiply(TKestoBitmap(1, 1, c.gray));
    EXPECT_EQ(b.GetPixel(0, 0), c.expected);
  }
}

TEST(Bounds, OfThePixelsWithAlpha) {
  TKestoBitmap b(6, 5);
  EXPECT_EQ(b.GetImageBounds(), TRect{});
  b.SetPixel(2, 1, KestoRGBA(0, 0, 0, 1));
  EXPECT_EQ(b.GetImageBounds(), Rect(2, 1, 3, 2));
  b.SetPixel(4, 3, KestoRGBA(0, 0, 0, 1));
  b.SetPixel(1, 2, KestoRGBA(0, 0, 0, 1));
  EXPECT_EQ(b.GetImageBounds(), Rect(1, 1, 5, 4));
  b.SetPixel(5, 4, KestoRGBA(0, 0, 0, 1));
  b.SetPixel(0, 0, KestoRGBA(0, 0, 0, 1));
  EXPECT_EQ(b.GetImageBounds(), b.BoundsRect());
}

TEST(Grayscale, WeightsOnLinearLightAndAlphaKept) {
  auto gray = [](uint8_t r, uint8_t g, uint8_t b) {
    const uint32_t l = (306u * GammaExpand(r) + 601u * GammaExpand(g) + 117u * GammaExpand(b) + 512) >> 10;
    return GammaCompress(uint16_t(l));
  };
  const TKestoPixel cases[] = {KestoRGBA(255, 0, 0, 255),  KestoRGBA(0, 255, 0, 10),      KestoRGBA(0, 0, 255, 128),
                               KestoRGBA(200, 30, 90, 77), KestoRGBA(255, 255, 255, 255), KestoRGBA(0, 0, 0, 1)};
  for (const TKestoPixel& in : cases) {
    TKestoBitmap b(1, 1, in);
    b.InplaceGrayscale();
    const uint8_t v = gray(in.red, in.green, in.blue);
    EXPECT_EQ(b.GetPixel(0, 0), KestoRGBA(v, v, v, in.alpha));
  }
  // Greys stay as they are (the weights add up to 1024) and green weighs most, blue least.
  for (int v = 0; v < 256; ++v) EXPECT_EQ(gray(uint8_t(v), uint8_t(v), uint8_t(v)), v);
  EXPECT_GT(gray(0, 255, 0), gray(255, 0, 0));
  EXPECT_GT(gray(255, 0, 0), gray(0, 0, 255));
  // On linear light, pure red is far lighter than 306/1024 of 255 on the stored bytes.
  EXPECT_GT(gray(255, 0, 0), 140);
}

TEST(Grayscale, OnlyInsideTheRectangle) {
  TKestoBitmap b(3, 1, KestoRGBA(255, 0, 0, 255));
  b.InplaceGrayscale(Rect(1, 0, 2, 1));
  EXPECT_EQ(b.GetPixel(0, 0), KestoRGBA(255, 0, 0, 255));
  EXPECT_EQ(b.GetPixel(1, 0).red, b.GetPixel(1, 0).green);
  EXPECT_EQ(b.GetPixel(2, 0), KestoRGBA(255, 0, 0, 255));
}

TEST(ReplaceColor, OnlyExactMatches) {
  TKestoBitmap b(3, 1);
  b.SetPixel(0, 0, KestoRGBA(255, 0, 255, 255));
  b.SetPixel(1, 0, KestoRGBA(255, 0, 255, 254));
  b.SetPixel(2, 0, KestoRGBA(255, 1, 255, 255));
  b.ReplaceColor(KestoRGBA(255, 0, 255, 255), KestoTransparent);
  EXPECT_EQ(b.GetPixel(0, 0), KestoTransparent);
  EXPECT_EQ(b.GetPixel(1, 0), KestoRGBA(255, 0, 255, 254));
  EXPECT_EQ(b.GetPixel(2, 0), KestoRGBA(255, 1, 255, 255));
}

namespace {
// 3 x 2, pixel (x, y) = rgba(x, y, 0, 255): every pixel tells where it came from.
TKestoBitmap Tagged() {
  TKestoBitmap b(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) b.SetPixel(x, y, KestoRGBA(uint8_t(x), uint8_t(y), 0, 255));
  return b;
}
// The source coordinates each pixel of b came from, row by row.
std::vector<std::pair<int, int>> Origins(const TKestoBitmap& b) {
  std::vector<std::pair<int, int>> out;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) out.push_back({b.GetPixel(x, y).red, b.GetPixel(x, y).green});
  return out;
}
} // namespace

TEST(FlipsAndTurns, EveryPixelGoesWhereItShould) {
  using O = std::vector<std::pair<int, int>>;
  TKestoBitmap h = Tagged();
  h.FlipHorizontal();
  EXPECT_EQ(Origins(h), (O{{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}, {0, 1}}));
  TKestoBitmap v = Tagged();
  v.FlipVertical();
  EXPECT_EQ(Origins(v), (O{{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}}));

  const TKestoBitmap cw = Tagged().RotateCW();
  ASSERT_EQ(cw.Width(), 2);
  ASSERT_EQ(cw.Height(), 3);
  // Clockwise: the left column becomes the top row, read bottom to top.
  EXPECT_EQ(Origins(cw), (O{{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}}));
  const TKestoBitmap ccw = Tagged().RotateCCW();
  EXPECT_EQ(Origins(ccw), (O{{2, 0}, {2, 1}, {1, 0}, {1, 1}, {0, 0}, {0, 1}}));
  // Four quarter turns, or one each way, give the picture back.
  EXPECT_EQ(Origins(cw.RotateCCW()), Origins(Tagged()));
  EXPECT_EQ(Origins(cw.RotateCW().RotateCW().RotateCW()), Origins(Tagged()));
  // Odd heights keep the middle row.
  TKestoBitmap odd(1, 3);
  odd.SetPixel(0, 1, KestoWhite);
  odd.FlipVertical();
  EXPECT_EQ(odd.GetPixel(0, 1), KestoWhite);
  EXPECT_TRUE(TKestoBitmap().RotateCW().Empty());
}
