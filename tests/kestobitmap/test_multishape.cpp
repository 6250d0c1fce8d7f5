#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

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

namespace {

// Colours hashed from the position, a third of them clear (with colour bytes left in) and a third opaque.
class THashScanner : public TKestoCustomScanner {
public:
  explicit THashScanner(uint32_t seed) : m_seed(seed) {}
  void ScanLine(int x, int y, int count, TKestoPixel* out) override {
    for (int i = 0; i < count; ++i) {
      const uint32_t h = uint32_t(x + i) * 73856093u ^ uint32_t(y) * 19349663u ^ m_seed * 83492791u;
      const uint8_t alphas[] = {0, 255, uint8_t(h >> 24)};
      out[i] = {uint8_t(h), uint8_t(h >> 8), uint8_t(h >> 16), alphas[(h >> 5) % 3]};
    }
  }

private:
  uint32_t m_seed;
};

} // namespace

// The run-by-run drawing against the pixel-by-pixel mix, tolerance 0: random stacks of shapes (borders
// over fills, overlaps, shapes cut by the bitmap's edge) in every paint kind, alpha edge, draw mode and
// kind of destination, with and without anti-aliasing.
TEST(MultiShape, RunsOfOneShapeGiveTheBytesOfTheFullMix) {
  std::mt19937 rng(2024);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const uint8_t edgeAlphas[] = {0, 1, 254, 255};
  auto alpha = [&] { return rng() % 5 ? edgeAlphas[rng() % 4] : uint8_t(rng()); };
  auto colour = [&] { return KestoRGBA(uint8_t(rng()), uint8_t(rng()), uint8_t(rng()), alpha()); };
  for (int round = 0; round < 600; ++round) {
    const int w = 12 + int(rng() % 40), h = 8 + int(rng() % 24);
    std::vector<std::unique_ptr<TKestoCustomScanner>> scanners;
    auto paint = [&]() -> TKestoPaint {
      switch (rng() % 3) {
        case 0: return TKestoPaint::Solid(colour());
        case 1:
          scanners.push_back(std::make_unique<TKestoGradientScanner>(colour(), colour(), gtLinear,
                                                                     TPointF{uniform(0, 10), uniform(0, 10)},
                                                                     TPointF{uniform(10, 40), uniform(0, 30)}));
          break;
        default: scanners.push_back(std::make_unique<THashScanner>(rng())); break;
      }
      return TKestoPaint::Of(*scanners.back());
    };
    TKestoMultiShapeFiller f;
    f.SetAntialiasing(rng() % 4 != 0);
    const int shapes = 1 + int(rng() % 4);
    for (int s = 0; s < shapes; ++s) {
      const float x1 = uniform(-6, float(w) / 2), y1 = uniform(-6, float(h) / 2);
      const float x2 = uniform(float(w) / 3, float(w) + 6), y2 = uniform(float(h) / 3, float(h) + 6);
      const float r = uniform(0, 8);
      switch (rng() % 5) {
        case 0: f.AddRoundRectangle(x1, y1, x2, y2, r, r * uniform(0.5f, 1.5f), paint(), uint8_t(rng() % 256)); break;
        case 1: f.AddRoundRectangleBorder(x1, y1, x2, y2, r, r, uniform(0.5f, 4), paint()); break;
        case 2: f.AddRectangle(x1, y1, x2, y2, paint()); break;
        case 3: f.AddEllipse((x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2, paint()); break;
        default:
          f.AddEllipseBorder((x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2, uniform(0.5f, 3), paint());
      }
    }
    TKestoBitmap dst(w, h);
    const int kind = round % 4; // cleared, opaque, translucent, any
    for (int i = 0; i < dst.PixelCount(); ++i)
      if (kind)
        dst.Data()[i] = KestoRGBA(uint8_t(rng()), uint8_t(rng()), uint8_t(rng()),
                                  kind == 1   ? 255
                                  : kind == 2 ? uint8_t(1 + rng() % 254)
                                              : alpha());
    for (TDrawMode mode : {dmDrawWithTransparency, dmSet, dmSetExceptTransparent, dmLinearBlend, dmXor}) {
      TKestoBitmap runs = dst, mix = dst;
      f.Draw(runs, mode);
      f.DrawReference(mix, mode);
      for (int i = 0; i < runs.PixelCount(); ++i)
        ASSERT_EQ(runs.Data()[i], mix.Data()[i])
            << "round " << round << ", mode " << int(mode) << ", pixel " << i % w << "," << i / w;
    }
  }
}
