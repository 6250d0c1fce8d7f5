#include <gtest/gtest.h>

#include "kestobitmap/gradient.h"
#include "kestobitmap/multishape.h"
#include "shape_test_util.h"

using namespace kesto;

namespace {
const TKestoPixel kRed = KestoRGBA(255, 0, 0), kBlue = KestoRGBA(0, 0, 255);
}

TEST(MultiShape, FirstAddedLiesOnTop) {
  TKestoMultiShapeFiller f;
  f.AddRectangle(-0.5f, -0.5f, 5.5f, 5.5f, TKestoPaint::Solid(kRed));
  f.AddRectangle(2.5f, 2.5f, 9.5f, 9.5f, TKestoPaint::Solid(kBlue));
  TKestoBitmap b(10, 10);
  f.Draw(b);
  EXPECT_EQ(b.GetPixel(1, 1), kRed);
  EXPECT_EQ(b.GetPixel(4, 4), kRed);
  EXPECT_EQ(b.GetPixel(8, 8), kBlue);
  EXPECT_EQ(b.GetPixel(8, 1), KestoTransparent);
}

// Two shapes meeting along x = 4 (through the pixel centres of column 4): drawn one after the other the
// shared column is covered half, then half of the rest; the filler gives it full coverage.
TEST(MultiShape, AdjacentShapesLeaveNoSeam) {
  const TKestoPaint red = TKestoPaint::Solid(kRed);
  TKestoMultiShapeFiller f;
  f.AddRectangle(-0.5f, -0.5f, 4, 5.5f, red);
  f.AddRectangle(4, -0.5f, 9.5f, 5.5f, red);
  TKestoBitmap b(10, 6);
  f.Draw(b);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(b.GetPixel(x, y), kRed) << x << "," << y;

  TKestoBitmap seq(10, 6);
  FillRoundRectAntialias(seq, -0.5f, -0.5f, 4, 5.5f, 0, 0, red);
  FillRoundRectAntialias(seq, 4, -0.5f, 9.5f, 5.5f, 0, 0, red);
  EXPECT_LT(seq.GetPixel(4, 2).alpha, 250); // the seam the filler avoids
}

TEST(MultiShape, OneShapeDrawsAsTheShapeItself) {
  TKestoGradientScanner grad(KestoRGBA(255, 255, 0, 90), KestoRGBA(0, 40, 200, 255), gtLinear, {0, 0}, {30, 20});
  const TKestoPaint paints[] = {TKestoPaint::Solid(KestoRGBA(10, 20, 30, 255)),
                                TKestoPaint::Solid(KestoRGBA(200, 20, 30, 77)), TKestoPaint::Of(grad)};
  for (const TKestoPaint& p : paints) {
    TKestoBitmap direct(32, 24, KestoRGBA(9, 99, 199, 140)), filled = direct;
    FillRoundRectAntialias(direct, 2.3f, 1.7f, 28.2f, 21.1f, 6, 4, p, rrTopRightBevel);
    TKestoMultiShapeFiller f;
    f.AddRoundRectangle(2.3f, 1.7f, 28.2f, 21.1f, 6, 4, p, rrTopRightBevel);
    f.Draw(filled);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 32; ++x) {
        const TKestoPixel a = direct.GetPixel(x, y), c = filled.GetPixel(x, y);
        // Mixing goes through one division more: a unit of rounding at most.
        ASSERT_NEAR(a.alpha, c.alpha, 1) << x << "," << y;
        ASSERT_NEAR(a.red, c.red, 1) << x << "," << y;
        ASSERT_NEAR(a.green, c.green, 1) << x << "," << y;
        ASSERT_NEAR(a.blue, c.blue, 1) << x << "," << y;
      }
  }
}

// A translucent border added first hides the interior under it: where the border covers a pixel fully,
// the pixel shows the border alone.
TEST(MultiShape, BorderOnTopHidesTheFillBeneath) {
  const TKestoPixel border = KestoRGBA(0, 0, 0, 100);
  TKestoMultiShapeFiller f;
  f.AddRoundRectangleBorder(0, 0, 19, 19, 0, 0, 2, TKestoPaint::Solid(border));
  f.AddRoundRectangle(0, 0, 19, 19, 0, 0, TKestoPaint::Solid(kRed));
  TKestoBitmap b(20, 20);
  f.Draw(b);
  EXPECT_EQ(b.GetPixel(0, 10), border);        // under the border's middle
  EXPECT_EQ(b.GetPixel(10, 10), kRed);         // inside
  const TKestoPixel inner = b.GetPixel(1, 10); // half border, half interior
  EXPECT_NEAR(inner.alpha, 128 * 100 / 255 + 127, 3);
  EXPECT_GT(inner.red, 150);
}

TEST(MultiShape, WithoutAntialiasingPixelsAreInOrOut) {
  TKestoMultiShapeFiller f;
  f.SetAntialiasing(false);
  f.AddEllipse(10, 10, 7.3f, 5.1f, TKestoPaint::Solid(kRed));
  TKestoBitmap b(21, 21);
  f.Draw(b);
  for (int i = 0; i < b.PixelCount(); ++i) ASSERT_TRUE(b.Data()[i].alpha == 0 || b.Data()[i].alpha == 255);
  EXPECT_EQ(b.GetPixel(10, 10), kRed);
}
