/*
 * Paints small bitmaps with the sample background painters and compares chosen pixels with exact
 * colours, or with neighbouring pixels where only a contrast matters. The bitmaps are just large
 * enough to place each band, separator line and frame on a known row or column, so the coordinates
 * in a check follow from the bitmap size. The last test compares nothing and writes a contact
 * sheet of the painters for viewing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pack/kestosamples_painters.h"

namespace kesto {
namespace {

// The two separator colours of the Win7 toolbar: the dark line takes the outermost row or column,
// and the light one lies next to it on the inner side, as at rows 24 and 23 of a 25-row bar
// aligned to the top.
constexpr TKestoPixel kDark = KestoRGBA(160, 175, 195), kLight = KestoRGBA(205, 218, 234);

TEST(SamplePainters, Win7ToolBarTopSplitsAtRow12WithSeparatorsAndFrame) {
  TKestoBitmap plain(100, 25), framed(100, 25);
  PaintWin7ToolBarBackground(plain, alTop, true);
  PaintWin7ToolBarBackground(framed, alTop, false);
  // 12.5 rounds to the even 12: row 12 starts the lower gradient (its top colour C), row 11 ends the upper.
  TKestoBitmap split(100, 25);
  // With alNone no rows go to separator lines, so the gradients span all 25 rows and the split
  // falls at 25 / 2.
  PaintWin7ToolBarBackground(split, alNone, true);
  EXPECT_EQ(split.GetPixel(50, 12), KestoRGBA(220, 230, 245));
  EXPECT_EQ(split.GetPixel(50, 0), KestoRGBA(245, 249, 255));
  EXPECT_EQ(framed.GetPixel(50, 24), kDark);
  EXPECT_EQ(framed.GetPixel(50, 23), kLight);
  // The frame runs round rows 0..22: top row, bottom row 22 and both side columns.
  EXPECT_NE(framed.GetPixel(50, 0), KestoRGBA(245, 250, 255));
  EXPECT_NE(framed.GetPixel(0, 10), framed.GetPixel(1, 10));
  EXPECT_NE(framed.GetPixel(50, 22), framed.GetPixel(50, 21));
  EXPECT_EQ(plain.GetPixel(50, 24), kDark) << "smooth keeps the lines, drops only the frame";
  EXPECT_EQ(plain.GetPixel(0, 10), plain.GetPixel(1, 10));
}

TEST(SamplePainters, Win7ToolBarLinesFaceTheContent) {
  struct Case {
    TAlign align;
    int x, y;
  }; // where the dark line lies
  // The dark line lies opposite the aligned side: a left bar in a 100-pixel bitmap has it in the
  // last column, 99, and a right bar in column 0.
  const Case cases[] = {{alTop, 5, 24}, {alBottom, 5, 0}, {alLeft, 99, 5}, {alRight, 0, 5}};
  for (const Case& c : cases) {
    TKestoBitmap b(100, 25);
    PaintWin7ToolBarBackground(b, c.align, true);
    EXPECT_EQ(b.GetPixel(c.x, c.y), kDark) << int(c.align);
  }
}

TEST(SamplePainters, iOSToolBarWithShadowOnTenRows) {
  // Ten rows is a tight fit: the rows above 3 and the rows from 4 down have fixed colours, which
  // leaves one row for the gradient. Rows 7 to 9 are translucent, so their alpha is compared too.
  TKestoBitmap b(20, 10);
  PaintiOSToolBarBackground(b, true);
  EXPECT_EQ(b.GetPixel(3, 0), KestoRGBA(201, 210, 221));
  EXPECT_EQ(b.GetPixel(3, 2), KestoRGBA(179, 190, 205));
  EXPECT_NE(b.GetPixel(3, 3).alpha, 0) << "the gradient is the single row 3";
  EXPECT_EQ(b.GetPixel(3, 4), KestoRGBA(107, 129, 158));
  EXPECT_EQ(b.GetPixel(3, 5), KestoRGBA(116, 139, 170));
  EXPECT_EQ(b.GetPixel(3, 6), KestoRGBA(48, 54, 62));
  EXPECT_EQ(b.GetPixel(3, 7), KestoRGBA(0, 0, 0, 75));
  EXPECT_EQ(b.GetPixel(3, 8), KestoRGBA(255, 255, 255, 50));
  EXPECT_EQ(b.GetPixel(3, 9), KestoRGBA(0, 0, 0, 10));
}

TEST(SamplePainters, StripesRepeatEvery16PixelsAndElementsDispatch) {
  TKestoBitmap b(64, 4);
  PaintiOSStripes(b);
  // Stopping at 48 keeps x + 16 within the 64 columns. Comparing row 1 with row 3 also shows that
  // the pattern does not change between those rows.
  for (int x = 0; x < 48; ++x) EXPECT_EQ(b.GetPixel(x, 1), b.GetPixel(x + 16, 3)) << x;
  EXPECT_GT(b.GetPixel(7, 0).red, b.GetPixel(3, 0).red) << "a lighter stripe near column 7";
  const TKestoBitmap e = CreateiOSElement(30, 12, 0);
  TKestoBitmap bar(30, 12);
  PaintiOSBarBackground(bar);
  // The length comes from e alone, so bar must have the same 30 x 12 size. Element 0 is the bar;
  // the unknown number 7 below gives a bitmap left transparent.
  EXPECT_TRUE(std::equal(e.Data(), e.Data() + e.PixelCount(), bar.Data()));
  const TKestoBitmap none = CreateiOSElement(5, 5, 7);
  EXPECT_EQ(none.GetPixel(2, 2), KestoTransparent);
}

TEST(SamplePainters, PanelsAndSilverEdges) {
  TKestoBitmap flash(40, 20), buttons(40, 20), silver(40, 20);
  PaintFlashPlayerPanel(flash);
  PaintFlashPlayerButtonPanel(buttons);
  PaintSilverBackground(silver);
  EXPECT_GT(flash.GetPixel(20, 1).red, flash.GetPixel(20, 18).red) << "red fades darker downwards";
  EXPECT_LT(flash.GetPixel(0, 10).red, flash.GetPixel(1, 10).red) << "dark side frame";
  EXPECT_EQ(buttons.GetPixel(5, 0), KestoRGBA(30, 30, 30));
  EXPECT_EQ(buttons.GetPixel(5, 19), KestoRGBA(62, 62, 62));
  EXPECT_EQ(buttons.GetPixel(5, 1), KestoRGBA(91, 91, 91));
  EXPECT_EQ(buttons.GetPixel(5, 5), KestoRGBA(76, 76, 76));
  EXPECT_EQ(silver.GetPixel(5, 0), KestoRGBA(191, 195, 199));
  EXPECT_EQ(silver.GetPixel(5, 1), KestoRGBA(253, 254, 254));
  EXPECT_EQ(silver.GetPixel(5, 19), KestoRGBA(191, 195, 199));
}

TEST(SamplePainters, WriteSheet) {
  TKestoBitmap sheet(240, 170, KestoRGBA(255, 255, 255));
  // The parameter is a plain function pointer, so painters that need more arguments are wrapped in
  // lambdas without captures, which convert to one. Strips are 220 wide at x = 10, leaving 10
  // pixels on both sides of the 240-pixel sheet; a new strip's y must clear the y + h of the one
  // above.
  auto put = [&](void (*paint)(TKestoBitmap&), int y, int h) {
    TKestoBitmap b(220, h);
    paint(b);
    sheet.PutImage(10, y, b);
  };
  put(PaintFlashPlayerPanel, 5, 30);
  put(PaintFlashPlayerButtonPanel, 40, 20);
  put([](TKestoBitmap& b) { PaintWin7ToolBarBackground(b, alTop, false); }, 65, 25);
  put(PaintiOSBarBackground, 95, 20);
  put([](TKestoBitmap& b) { PaintiOSToolBarBackground(b, true); }, 120, 22);
  put(PaintiOSStripes, 145, 20);
  sheet.SaveToFile(std::string(KESTO_TEST_OUT) + "/sample_painters.png");
}

} // namespace
} // namespace kesto
