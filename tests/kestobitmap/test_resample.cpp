/*
 * Checks resizing in both modes, the nearest-pixel stretch and the filtered resample, for size,
 * colour and sharpness. Tests that must hold for any filter loop over kFilters, while those with
 * exact numbers use tiny sources whose results can be worked out by hand. Stripes supplies a
 * pattern with hard edges, and Sharpness turns a result into one number for ranking filters. The
 * last test asserts nothing and writes a sheet to be judged by eye.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "kestobitmap/png_io.h"
#include "kestobitmap/resample.h"

using namespace kesto;

namespace {

constexpr TResampleFilter kFilters[] = {rfLinear,   rfHalfCosine, rfCosine,     rfBicubic,
                                        rfMitchell, rfSpline,     rfBestQuality};

// Blocks 2 pixels wide and 3 high alternate between two opaque colours: (1, 0) is in the first
// block, (2, 0) in the next.
TKestoBitmap Stripes(int w, int h) {
  TKestoBitmap bmp(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bmp.SetPixel(x, y, ((x / 2 + y / 3) & 1) ? KestoWhite : KestoRGBA(10, 40, 90));
  return bmp;
}

// Sums the red steps between horizontal neighbours, so blurred stripes score lower. The sum grows
// with the picture, so only results of equal size can be compared.
double Sharpness(const TKestoBitmap& b) {
  double s = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 1; x < b.Width(); ++x) s += std::abs(b.GetPixel(x, y).red - b.GetPixel(x - 1, y).red);
  return s;
}

} // namespace

TEST(Resample, SizesAreExactForEveryModeAndFilter) {
  struct Size {
    int sw, sh, dw, dh;
  };
  // Covers a single source pixel, shrinking one axis while the other grows, an unchanged size, and
  // a reduction to one pixel.
  const Size sizes[] = {{1, 1, 7, 3}, {50, 40, 13, 77}, {10, 10, 10, 10}, {3, 200, 1, 1}, {1024, 2, 630, 5}};
  for (const Size& z : sizes) {
    const TKestoBitmap src = Stripes(z.sw, z.sh);
    for (TResampleFilter f : kFilters) {
      const TKestoBitmap out = Resample(src, z.dw, z.dh, rmFineResample, f);
      EXPECT_EQ(out.Width(), z.dw) << int(f);
      EXPECT_EQ(out.Height(), z.dh) << int(f);
    }
    const TKestoBitmap near = Resample(src, z.dw, z.dh, rmSimpleStretch);
    EXPECT_EQ(near.Width(), z.dw);
    EXPECT_EQ(near.Height(), z.dh);
  }
}

TEST(Resample, ZeroOrNegativeSizesGiveAnEmptyBitmap) {
  const TKestoBitmap src = Stripes(8, 8);
  for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {4, -1}, {0, 0}})
    for (TResampleMode m : {rmSimpleStretch, rmFineResample}) EXPECT_TRUE(Resample(src, w, h, m).Empty());
  // An empty source is not an error: the result has the requested size and is transparent.
  const TKestoBitmap fromEmpty = Resample(TKestoBitmap(), 3, 2);
  EXPECT_EQ(fromEmpty.Width(), 3);
  EXPECT_EQ(fromEmpty.GetPixel(2, 1), KestoTransparent);
}

// Exact equality holds only if the filter weights add up to 1, also near the borders where part of
// a kernel falls outside the source. Alpha 180 brings the weighting of colour by alpha and its
// undoing into the check.
TEST(Resample, FlatPicturesStayFlatAndOnePixelFillsAll) {
  const TKestoPixel c = KestoRGBA(90, 140, 200, 180);
  const TKestoBitmap flat(9, 6, c), dot(1, 1, c);
  for (TResampleFilter f : kFilters)
    for (const TKestoBitmap& out : {Resample(flat, 4, 13, rmFineResample, f), Resample(flat, 31, 2, rmFineResample, f),
                                    Resample(dot, 5, 5, rmFineResample, f)})
      for (int i = 0; i < out.PixelCount(); ++i) ASSERT_EQ(out.Data()[i], c) << int(f) << " " << i;
}

TEST(Resample, TransparentPixelsLendNoColour) {
  TKestoBitmap src(12, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 6; x < 12; ++x) src.SetPixel(x, y, KestoRGBA(255, 0, 0));
  for (TResampleFilter f : kFilters)
    for (auto [w, h] : {std::pair{5, 7}, {29, 17}}) {
      const TKestoBitmap out = Resample(src, w, h, rmFineResample, f);
      bool sawSoftEdge = false;
      for (int i = 0; i < out.PixelCount(); ++i) {
        const TKestoPixel p = out.Data()[i];
        if (p.alpha == 0) {
          ASSERT_EQ(p, KestoTransparent);
          continue;
        }
        // Colour must be weighted by alpha. A plain average of red and transparent black would
        // give a red of about 128 at the edge instead of 255 with a lower alpha.
        ASSERT_EQ(p, KestoRGBA(255, 0, 0, p.alpha)) << int(f) << " " << i;
        sawSoftEdge |= p.alpha < 255;
      }
      // Makes sure the edge was really mixed; otherwise the colour check could pass without
      // meeting a partly transparent pixel.
      EXPECT_TRUE(sawSoftEdge) << int(f);
    }
}

TEST(Resample, NearestPicksPixelCentres) {
  TKestoBitmap src(4, 1);
  for (int x = 0; x < 4; ++x) src.SetPixel(x, 0, KestoRGBA(uint8_t(x * 10), 0, 0));
  // Each target pixel spans two source pixels, so the centres fall at 0.5 * 2 = 1 and 1.5 * 2 = 3,
  // giving red 10 and 30.
  const TKestoBitmap down = Resample(src, 2, 1, rmSimpleStretch);
  EXPECT_EQ(down.GetPixel(0, 0).red, 10);
  EXPECT_EQ(down.GetPixel(1, 0).red, 30);
  const TKestoBitmap up = Resample(src, 8, 3, rmSimpleStretch);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(up.GetPixel(x, 2).red, (x / 2) * 10) << x;
}

TEST(Resample, LinearInterpolatesBetweenPixelCentres) {
  TKestoBitmap src(2, 1);
  src.SetPixel(0, 0, KestoBlack);
  src.SetPixel(1, 0, KestoWhite);
  const TKestoBitmap out = Resample(src, 4, 1, rmFineResample, rfLinear);
  // The inner values are 0.25 and 0.75 of 255, rounded. The outer centres lie beyond the last
  // source centres, where the edge pixel's value is held.
  const int expected[] = {0, 64, 191, 255}; // centres at -0.25, 0.25, 0.75, 1.25 of the source
  for (int x = 0; x < 4; ++x) EXPECT_EQ(out.GetPixel(x, 0).green, expected[x]) << x;
}

TEST(Resample, KernelsAndSharpness) {
  struct Case {
    TResampleFilter f;
    double at0, radius;
  };
  const Case cases[] = {{rfLinear, 1, 1},         {rfHalfCosine, 1, 1},   {rfCosine, 1, 2},     {rfBicubic, 1, 2},
                        {rfMitchell, 8.0 / 9, 2}, {rfSpline, 2.0 / 3, 2}, {rfBestQuality, 1, 3}};
  // A kernel must reach zero at its radius and be symmetric, or pixels would jump as they enter
  // its reach and the picture would lean to one side.
  for (const Case& c : cases) {
    EXPECT_NEAR(ResampleKernel(c.f, 0), c.at0, 1e-9) << int(c.f);
    EXPECT_EQ(ResampleKernelRadius(c.f), c.radius);
    EXPECT_EQ(ResampleKernel(c.f, c.radius), 0);
    EXPECT_NEAR(ResampleKernel(c.f, 0.3), ResampleKernel(c.f, -0.3), 1e-12);
  }
  // Zero at distance 1 means a neighbour adds nothing when a target centre meets a source centre,
  // so such a pixel is kept as it is.
  for (TResampleFilter f : {rfBicubic, rfBestQuality}) EXPECT_NEAR(ResampleKernel(f, 1), 0, 1e-9); // interpolating
  const TKestoBitmap src = Stripes(300, 90);
  const double best = Sharpness(Resample(src, 185, 45, rmFineResample, rfBestQuality));
  const double mitchell = Sharpness(Resample(src, 185, 45, rmFineResample, rfMitchell));
  const double spline = Sharpness(Resample(src, 185, 45, rmFineResample, rfSpline));
  // Only the order is tested: the two filters with a centre value below 1 blur more, and spline,
  // with the lower one, the most.
  EXPECT_GT(best, mitchell);
  EXPECT_GT(mitchell, spline);
}

TEST(ResampleSamples, ShrunkAndEnlargedRings) {
  TKestoBitmap rings(240, 240);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 240; ++x) {
      const double r = std::hypot(x - 120.0, y - 120.0);
      // The rings get finer outwards, down to about 4.3 pixels apart at the rim. Shrunk from 240
      // to 73 that is about 1.3 pixels, too fine to draw, so false patterns there reveal a poor
      // filter.
      const auto v = uint8_t(127.5 + 127.5 * std::cos(r * r / 160.0));
      rings.SetPixel(x, y, r < 118 ? KestoRGBA(v, v, uint8_t(255 - v)) : KestoTransparent);
    }
  TKestoBitmap sheet(380, 150, KestoWhite);
  const TKestoBitmap small[] = {Resample(rings, 73, 73, rmSimpleStretch),
                                Resample(rings, 73, 73, rmFineResample, rfSpline),
                                Resample(rings, 73, 73, rmFineResample, rfBestQuality)};
  // Steps of 75 leave 2 pixels between the 73-pixel pictures. The enlarged one starts at 230 and
  // ends at 376, within the 380-pixel sheet.
  for (int k = 0; k < 3; ++k) sheet.PutImage(2 + k * 75, 2, small[k], dmDrawWithTransparency);
  const TKestoBitmap up = Resample(small[2], 146, 146, rmFineResample, rfBestQuality);
  sheet.PutImage(230, 2, up, dmDrawWithTransparency);
  SaveKestoBitmapToFile(sheet, std::string(KESTO_TEST_OUT) + "/resample_rings.png");
}
