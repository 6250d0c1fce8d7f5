/*
 * Checks how one bitmap is copied, stretched or cut out of another. Most tests start from Coords,
 * whose pixels carry their own column and row in red and green, so a pixel taken from the wrong
 * place shows as a wrong colour. PutImage and StretchPutImage draw into a target, while GetPart
 * and Resample return new bitmaps. The checks rely on GetPixel giving a transparent pixel outside
 * the bitmap, the same value an untouched target holds.
 */
#include <gtest/gtest.h>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/resample.h"
#include "pixel_test_util.h"

using namespace kesto;

namespace {
// w x h, pixel (x, y) = rgba(x, y, 7, alpha).
TKestoBitmap Coords(int w, int h, uint8_t alpha = 255) {
  TKestoBitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, KestoRGBA(uint8_t(x), uint8_t(y), 7, alpha));
  return b;
}
} // namespace

TEST(PutImage, LandsAtTheOffsetAndIsClipped) {
  const TKestoBitmap src = Coords(3, 3);
  struct Case {
    int x, y;
  };
  for (const Case c : {Case{0, 0}, Case{-1, -2}, Case{2, 1}, Case{3, 0}, Case{-3, 0}}) {
    TKestoBitmap b(3, 3);
    b.PutImage(c.x, c.y, src, dmSet);
    // At offset (2, 1) target pixel (2, 1) must be source (0, 0), while target (0, 0) maps to
    // source (-2, -1), which lies outside and reads as transparent. Offsets 3 and -3 push the
    // source out of view entirely.
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) ASSERT_EQ(b.GetPixel(x, y), src.GetPixel(x - c.x, y - c.y)) << c.x << "," << c.y;
  }
}

TEST(PutImage, OpacityScalesTheSourceAlphaInEveryMode) {
  const TKestoPixel s = KestoRGBA(200, 100, 50, 255);
  struct Case {
    TDrawMode mode;
    uint8_t opacity;
    TKestoPixel dst, expected;
  };
  // Opacity 128 over black gives 200 * 128 / 255 = 100. dmSet replaces the target instead of
  // mixing, so opacity 0 erases black to transparent, whereas dmSetExceptTransparent leaves it
  // alone.
  const Case cases[] = {
      {dmDrawWithTransparency, 128, KestoTransparent, KestoRGBA(200, 100, 50, 128)},
      {dmDrawWithTransparency, 128, KestoBlack, KestoRGBA(100, 50, 25, 255)},
      {dmDrawWithTransparency, 0, KestoBlack, KestoBlack},
      {dmSet, 128, KestoBlack, KestoRGBA(200, 100, 50, 128)},
      {dmSet, 0, KestoBlack, KestoTransparent},
      {dmSetExceptTransparent, 0, KestoBlack, KestoBlack},
      {dmLinearBlend, 255, KestoBlack, s},
  };
  for (const Case& c : cases) {
    TKestoBitmap b(2, 1, c.dst);
    b.PutImage(0, 0, TKestoBitmap(2, 1, s), c.mode, c.opacity);
    EXPECT_EQ(b.GetPixel(1, 0), c.expected) << "mode " << int(c.mode) << " opacity " << int(c.opacity);
  }
}

TEST(PutImage, OntoItselfActsOnACopy) {
  TKestoBitmap b = Coords(4, 1);
  // Copying in place from left to right would read pixels already overwritten and spread column 0
  // over the row, giving red 0 throughout.
  b.PutImage(1, 0, b, dmSet);
  for (int x = 1; x < 4; ++x) EXPECT_EQ(b.GetPixel(x, 0).red, x - 1);
}

TEST(StretchPutImage, NearestPixelToEachDestinationCentre) {
  const TKestoBitmap src = Coords(2, 1);
  struct Case {
    TRect dest;
    int width;                // of the target bitmap
    std::vector<int> sourceX; // source column per target column, -1 for untouched
  };
  // The source column is the whole part of (x + 0.5) * 2 / width, with x counted from the left
  // edge of the destination, even if that edge is off the target. In the third case target column
  // 0 is x = 2 of 6: 2.5 * 2 / 6 = 0.83, so column 0.
  const Case cases[] = {
      {Rect(0, 0, 4, 1), 4, {0, 0, 1, 1}},
      {Rect(0, 0, 3, 1), 3, {0, 1, 1}},
      {Rect(-2, 0, 4, 1), 4, {0, 1, 1, 1}}, // the left third lies outside
      {Rect(1, 0, 2, 1), 3, {-1, 1, -1}},   // shrunk to one pixel: the centre falls on column 1
  };
  for (const Case& c : cases) {
    TKestoBitmap b(c.width, 1);
    b.StretchPutImage(c.dest, src, dmSet);
    for (int x = 0; x < c.width; ++x) {
      const int sx = c.sourceX[size_t(x)];
      EXPECT_EQ(b.GetPixel(x, 0), sx < 0 ? KestoTransparent : src.GetPixel(sx, 0)) << x;
    }
  }
}

TEST(StretchPutImage, FineModeUsesTheResampledImage) {
  TKestoBitmap src = Coords(8, 6);
  // The right and bottom edges of a rectangle are exclusive, so Rect(1, 1, 6, 4) below is 5 x 3,
  // the size asked for here.
  const TKestoBitmap expected = Resample(src, 5, 3, rmFineResample, rfLinear);
  TKestoBitmap b(7, 5);
  b.StretchPutImage(Rect(1, 1, 6, 4), src, dmSet, 255, rmFineResample, rfLinear);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) ASSERT_EQ(b.GetPixel(x + 1, y + 1), expected.GetPixel(x, y));
  EXPECT_EQ(b.GetPixel(0, 0), KestoTransparent);
}

TEST(BitmapResample, TheBitmapsOwnFilterTravelsWithIt) {
  TKestoBitmap src = Coords(8, 6);
  EXPECT_EQ(src.ResampleFilter(), rfBestQuality);
  src.SetResampleFilter(rfLinear);
  const TKestoBitmap copy = src;
  EXPECT_EQ(copy.ResampleFilter(), rfLinear);
  // Without mode and filter arguments the bitmap's own filter applies, with fine resampling.
  const TKestoBitmap small = src.Resample(5, 3);
  const TKestoBitmap expected = Resample(src, 5, 3, rmFineResample, rfLinear);
  ASSERT_EQ(small.Width(), 5);
  for (int i = 0; i < small.PixelCount(); ++i) ASSERT_EQ(small.Data()[i], expected.Data()[i]);
  EXPECT_EQ(small.ResampleFilter(), rfLinear);
  const TKestoBitmap nearest = src.Resample(4, 3, rmSimpleStretch);
  // Halving picks source column 1.5 * 2 = 3, and likewise row 3.
  EXPECT_EQ(nearest.GetPixel(1, 1), src.GetPixel(3, 3));
}

TEST(GetPart, WrapsAroundInEveryDirection) {
  const TKestoBitmap src = Coords(3, 2);
  for (const TRect r : {Rect(0, 0, 3, 2), Rect(-1, -1, 4, 3), Rect(5, 7, 12, 8), Rect(-7, -5, -1, -2)}) {
    const TKestoBitmap part = src.GetPart(r);
    ASSERT_EQ(part.Width(), r.Width());
    ASSERT_EQ(part.Height(), r.Height());
    for (int y = 0; y < part.Height(); ++y)
      for (int x = 0; x < part.Width(); ++x) {
        // In C++ the remainder of a negative number is not positive: -1 % 3 is -1. Adding 3 and
        // taking the remainder again gives 2, the last column.
        const int sx = ((r.Left + x) % 3 + 3) % 3, sy = ((r.Top + y) % 2 + 2) % 2;
        ASSERT_EQ(part.GetPixel(x, y), src.GetPixel(sx, sy)) << r.Left << "," << r.Top << " at " << x << "," << y;
      }
  }
  // The first pixel of a part starting at (-1, -1) is the source's bottom-right one.
  EXPECT_EQ(src.GetPart(Rect(-1, -1, 1, 1)).GetPixel(0, 0), src.GetPixel(2, 1));
}

TEST(GetPart, WithoutWrappingOutsideIsTransparent) {
  const TKestoBitmap src = Coords(3, 2);
  const TKestoBitmap part = src.GetPart(Rect(-1, 0, 2, 2), false);
  EXPECT_EQ(part.GetPixel(0, 0), KestoTransparent);
  EXPECT_EQ(part.GetPixel(1, 1), src.GetPixel(0, 1));
  // The right and bottom edges lie before the left and top ones, which must give an empty bitmap.
  EXPECT_TRUE(src.GetPart(Rect(2, 2, 1, 1)).Empty());
  // An empty source has no width to wrap by, yet the part must still have the size asked for.
  EXPECT_EQ(TKestoBitmap().GetPart(Rect(0, 0, 2, 2)).Width(), 2);
}

TEST(Creation, FromARawBufferWithStride) {
  const uint8_t raw[] = {1, 2, 3, 255, 4,  5,  6,  0,  99, 99, // row 0 and two padding bytes
                         7, 8, 9, 10,  11, 12, 13, 14, 99, 99};
  // The stride of 10 is two pixels of 4 bytes plus the padding. A reader that assumed 8 would find
  // 9, 10, 11, 12 at (1, 1).
  const TKestoBitmap b(2, 2, raw, 10);
  EXPECT_EQ(b.GetPixel(0, 0), (TKestoPixel{1, 2, 3, 255}));
  EXPECT_EQ(b.GetPixel(1, 0), KestoTransparent); // alpha 0 is stored as all zeros
  EXPECT_EQ(b.GetPixel(1, 1), (TKestoPixel{11, 12, 13, 14}));
  // With nothing but transparent pixels there is no image to bound, so the rectangle is empty.
  EXPECT_EQ(TKestoBitmap(3, 4).GetImageBounds(), TRect{});
  EXPECT_TRUE(TKestoBitmap().Empty());
}
