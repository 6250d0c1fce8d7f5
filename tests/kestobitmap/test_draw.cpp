/*
 * Draws lines, rectangle borders and fills on small bitmaps and compares the result with pictures
 * written as text, with single pixels or with a pixel-by-pixel reference. Each test makes its own
 * bitmaps, so the order of the tests does not matter. Where a shape must touch each pixel once, it
 * is drawn with dmXor on a transparent bitmap, because a second hit would clear the pixel again.
 * Lines include both ends unless the last pixel is left out, while rectangles exclude their right
 * and bottom edges.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/scanner.h"
#include "pixel_test_util.h"

using namespace kesto;
using Rows = std::vector<std::string>;

// The argument orders differ: the horizontal line takes x, y, x2 and the vertical one x, y, y2.
// Columns 1 to 4 are four pixels, whichever end comes first.
TEST(Lines, HorizontalAndVerticalIncludeBothEndsInEitherOrder) {
  for (bool reversed : {false, true}) {
    TKestoBitmap b(6, 4);
    if (reversed) {
      b.SetHorizLine(4, 1, 1, KestoWhite);
      b.DrawVertLine(0, 3, 2, KestoWhite);
    } else {
      b.SetHorizLine(1, 1, 4, KestoWhite);
      b.DrawVertLine(0, 2, 3, KestoWhite);
    }
    EXPECT_EQ(Picture(b), (Rows{"......", ".####.", "#.....", "#....."})) << reversed;
  }
}

// Only row 0 and column 3 cross the bitmap. The lines at y = -1, y = 3 and x = 4 lie just outside,
// and the last one starts beyond the right edge, so none of these may leave a pixel.
TEST(Lines, ClippedAtEveryEdge) {
  TKestoBitmap b(4, 3);
  b.SetHorizLine(-10, 0, 100, KestoWhite);
  b.SetHorizLine(-10, -1, 100, KestoWhite);
  b.SetHorizLine(-10, 3, 100, KestoWhite);
  b.SetVertLine(3, -5, 50, KestoWhite);
  b.SetVertLine(4, -5, 50, KestoWhite);
  b.DrawHorizLine(5, 2, 9, KestoWhite);
  EXPECT_EQ(Picture(b), (Rows{"####", "...#", "...#"}));
}

// Set stores the colour with its alpha of 128 as it is. Draw mixes it over opaque black: 255 * 128
// / 255 = 128 in each channel, and the alpha stays 255.
TEST(Lines, SetReplacesAlphaWhileDrawBlends) {
  TKestoBitmap b(3, 2, KestoRGBA(0, 0, 0, 255));
  const TKestoPixel half = KestoRGBA(255, 255, 255, 128);
  b.SetHorizLine(0, 0, 2, half);
  b.DrawHorizLine(0, 1, 2, half);
  EXPECT_EQ(b.GetPixel(1, 0), half);
  EXPECT_EQ(b.GetPixel(1, 1), KestoRGBA(128, 128, 128, 255));
}

namespace {
// Returns the pixels a line leaves visible. One drawn twice is back at alpha 0 and so missing from
// the set. The ends must lie within the 12 x 12 bitmap, or the clipped pixels would be missing
// too.
std::set<std::pair<int, int>> LinePixels(int x1, int y1, int x2, int y2, bool last) {
  TKestoBitmap b(12, 12);
  b.DrawLine(x1, y1, x2, y2, KestoWhite, last, dmXor); // xor shows a pixel drawn twice
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      if (b.GetPixel(x, y).alpha) out.insert({x, y});
  return out;
}
} // namespace

TEST(Lines, BresenhamWithAndWithoutTheLastPixel) {
  struct Case {
    int x1, y1, x2, y2;
    std::set<std::pair<int, int>> pixels; // with the last pixel
  };
  // From (0, 0) to (4, 2) the exact y at x = 1 is 0.5 and at x = 3 is 1.5; both halves go on to
  // the next row, giving 1 and 2. In the steep line x is 1.4 at y = 2 and 1.6 at y = 3, so the
  // step falls between them.
  const Case cases[] = {
      {1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {2, 5, 2, 2, {{2, 5}, {2, 4}, {2, 3}, {2, 2}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {1, 0, 2, 5, {{1, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}, {2, 5}}},
      {7, 7, 7, 7, {{7, 7}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LinePixels(c.x1, c.y1, c.x2, c.y2, true), c.pixels) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    auto without = c.pixels;
    // For the single point (7, 7) this leaves an empty set: without its last pixel such a line
    // draws nothing.
    without.erase({c.x2, c.y2});
    EXPECT_EQ(LinePixels(c.x1, c.y1, c.x2, c.y2, false), without) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

// The first line spans 4000000000 columns, more than a 32-bit int holds and far too many to walk
// one by one, yet its five visible pixels must appear.
TEST(Lines, FarOffEndpointsAreCheapAndStillHitTheBitmap) {
  TKestoBitmap b(5, 5);
  b.DrawLine(-2000000000, 2, 2000000000, 2, KestoWhite, true);
  b.DrawLine(3, -2000000000, 3, -1900000000, KestoWhite, true); // wholly outside
  EXPECT_EQ(Picture(b), (Rows{".....", ".....", "#####", ".....", "....."}));
}

TEST(Rectangles, BorderIsTheOuterRingWithRightAndBottomExclusive) {
  struct Case {
    int x1, y1, x2, y2;
    Rows picture;
  };
  // Swapped corners give the same ring. From (1, 1) to (2, 3) the rectangle is one pixel wide, so
  // its left and right sides fall together and must be drawn once, or xor would erase them.
  const Case cases[] = {
      {0, 0, 5, 4, {"#####", "#...#", "#...#", "#####"}}, {5, 4, 0, 0, {"#####", "#...#", "#...#", "#####"}},
      {1, 1, 2, 3, {".....", ".#...", ".#...", "....."}}, {1, 1, 4, 2, {".....", ".###.", ".....", "....."}},
      {0, 1, 5, 5, {".....", "#####", "#...#", "#...#"}}, // bottom side outside
      {2, 2, 2, 4, {".....", ".....", ".....", "....."}}, // empty
  };
  for (const Case& c : cases) {
    TKestoBitmap b(5, 4);
    // Xor: a pixel hit twice would vanish.
    b.Rectangle(c.x1, c.y1, c.x2, c.y2, KestoWhite, dmXor);
    EXPECT_EQ(Picture(b), c.picture) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

// The fill stays inside the border, in columns 1 to 3 and rows 1 to 2, where blue of alpha 128
// over black gives 128. Setting both colours transparent then empties the bitmap.
TEST(Rectangles, BorderAndFillWithAMode) {
  TKestoBitmap b(5, 4, KestoRGBA(0, 0, 0, 255));
  b.Rectangle(0, 0, 5, 4, KestoRGBA(255, 0, 0, 255), KestoRGBA(0, 0, 255, 128), dmDrawWithTransparency);
  EXPECT_EQ(b.GetPixel(0, 0), KestoRGBA(255, 0, 0, 255));
  EXPECT_EQ(b.GetPixel(4, 3), KestoRGBA(255, 0, 0, 255));
  for (int x = 1; x <= 3; ++x)
    for (int y = 1; y <= 2; ++y) EXPECT_EQ(b.GetPixel(x, y), KestoRGBA(0, 0, 128, 255));
  b.Rectangle(Rect(0, 0, 5, 4), KestoTransparent, KestoTransparent, dmSet);
  EXPECT_EQ(b.GetImageBounds(), TRect{});
}

// Whole-width fills run as one span over the rows; the rows around and the pixels beside a narrower
// fill stay as they were, and each covered pixel is the mode's rule.
TEST(Fills, WholeRowAndPartRowFillsFollowTheModeExactly) {
  // In turn: whole rows 1 to 3, a rectangle that becomes whole row 2 once clipped, columns 1 to 5
  // of each row, and the entire bitmap.
  const TRect rects[] = {Rect(0, 1, 7, 4), Rect(-5, 2, 50, 3), Rect(1, 0, 6, 5), Rect(0, 0, 7, 5)};
  for (TDrawMode mode : {dmSet, dmSetExceptTransparent, dmLinearBlend, dmDrawWithTransparency, dmXor})
    for (const TRect& r : rects) {
      TKestoBitmap b(7, 5);
      for (int i = 0; i < b.PixelCount(); ++i)
        b.Data()[i] = KestoRGBA(uint8_t(i * 37), uint8_t(i * 11), 90, uint8_t(i * 53));
      // The copy has to be taken before the fill, as the reference combines the colour with the
      // original pixels. Its loops visit bitmap coordinates only, which clips the oversized
      // rectangle.
      TKestoBitmap expected = b;
      const TKestoPixel c = KestoRGBA(200, 30, 60, 140);
      b.FillRect(r, c, mode);
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
          if (r.Contains(x, y)) CombinePixel(expected.ScanLine(y)[x], c, mode);
      for (int i = 0; i < b.PixelCount(); ++i)
        ASSERT_EQ(b.Data()[i], expected.Data()[i]) << "mode " << int(mode) << ", pixel " << i;
    }
}

// The first fill ends before column and row 2, so (2, 1) stays black. White of alpha 51 over black
// gives 51.
TEST(Fills, ColourFillIsClippedAndTakesTheMode) {
  TKestoBitmap b(4, 4, KestoRGBA(0, 0, 0, 255));
  b.FillRect(-3, -3, 2, 2, KestoRGBA(255, 255, 255, 255));
  b.FillRect(Rect(2, 2, 10, 10), KestoRGBA(255, 255, 255, 51), dmDrawWithTransparency);
  EXPECT_EQ(b.GetPixel(1, 1), KestoWhite);
  EXPECT_EQ(b.GetPixel(2, 1), KestoBlack);
  EXPECT_EQ(b.GetPixel(3, 3), KestoRGBA(51, 51, 51, 255));
}

TEST(Fills, TextureRepeatsFromTheOriginInBothDirections) {
  // A 3 x 3 piece over 10 x 10: three whole copies across and down, the tenth column and row
  // repeat the piece's first column and row.
  TKestoBitmap piece(3, 3);
  // Each pixel of the piece holds its own coordinates as red and green, so a wrong repeat shows
  // which texel was read.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) piece.SetPixel(x, y, KestoRGBA(uint8_t(x), uint8_t(y), 0, 255));
  TKestoBitmap b(12, 12);
  b.FillRect(Rect(1, 1, 11, 11), piece, dmSet, 1, 1);
  for (int y = 1; y < 11; ++y)
    for (int x = 1; x < 11; ++x) ASSERT_EQ(b.GetPixel(x, y), piece.GetPixel((x - 1) % 3, (y - 1) % 3)) << x << "," << y;
  EXPECT_EQ(b.GetPixel(0, 0), KestoTransparent);
  EXPECT_EQ(b.GetPixel(11, 11), KestoTransparent);
  // Origin at (0, 0) with the fill starting left of and above it: coordinates wrap below zero.
  TKestoBitmap c(4, 1);
  // Column -2 belongs to the piece's column 1, so column 0 gets the piece's column 0 again, and so
  // does column 3.
  c.FillRect(Rect(-2, 0, 4, 1), piece);
  EXPECT_EQ(c.GetPixel(0, 0), piece.GetPixel(0, 0));
  EXPECT_EQ(c.GetPixel(3, 0), piece.GetPixel(0, 0));
  // A bitmap may texture itself.
  TKestoBitmap self(6, 1);
  self.SetPixel(0, 0, KestoWhite);
  // Source and destination are the same memory here; with equal sizes each pixel maps to itself
  // and the picture must not change.
  self.FillRect(self.BoundsRect(), self, dmSet);
  EXPECT_EQ(Picture(self), (Rows{"#....."}));
}

namespace {
// Writes the coordinates it is asked for into red and green, so the filled pixels tell which ones
// the fill passed.
class TCoordScanner : public TKestoCustomScanner {
public:
  void ScanLine(int x, int y, int count, TKestoPixel* out) override {
    for (int i = 0; i < count; ++i) out[i] = KestoRGBA(uint8_t(x + i), uint8_t(y), 0, 200);
  }
};
} // namespace

// Only columns 3 to 4 and rows 0 to 1 are visible. Pixel (3, 0) must hold 3 and 0, the bitmap's
// coordinates; counted from the rectangle's corner they would be 0 and 2.
TEST(Fills, ScannerIsAskedForPixelCoordinatesOfTheVisiblePart) {
  TCoordScanner s;
  TKestoBitmap b(5, 5);
  b.FillRect(Rect(3, -2, 9, 2), s);
  EXPECT_EQ(b.GetPixel(3, 0), KestoRGBA(3, 0, 0, 200));
  EXPECT_EQ(b.GetPixel(4, 1), KestoRGBA(4, 1, 0, 200));
  EXPECT_EQ(b.GetPixel(2, 1), KestoTransparent);
  EXPECT_EQ(b.GetPixel(4, 2), KestoTransparent);
}

TEST(Fills, ClearKeepsTheSize) {
  TKestoBitmap b(3, 2, KestoWhite);
  b.Clear();
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.GetImageBounds(), TRect{});
}
