/*
 * Tests text measuring and drawing on a canvas through properties that hold for different
 * typefaces, not through exact glyph pixels. Text is drawn on a white bitmap, and Inked finds the
 * box of all that is no longer white, which is compared with the measured extent, the clip or the
 * layout rectangle. Small tolerances allow for the blank margins of glyphs and for rounding. The
 * last test draws a mixed picture and saves it as a PNG file.
 */
#include <gtest/gtest.h>

#include <string>

#include "kestobitmap/png_io.h"

#include "platform/paint/canvas.h"

namespace kesto {
namespace {

constexpr TKestoPixel kBack = KestoWhite;

// Whatever is not exactly white counts, so a coloured text background is included as well as faint
// glyph edges.
TRect Inked(const TKestoBitmap& b) {
  TRect box{};
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.GetPixel(x, y) != kBack) box = UnionRect(box, Rect(x, y, x + 1, y + 1));
  return box;
}

TEST(CanvasText, ExtentGrowsWithTheTextAndHasTheFontsLineHeight) {
  TCanvas cv;
  cv.Font().SetHeight(20);
  const TSize one = cv.TextExtent("M"), three = cv.TextExtent("MMM"), none = cv.TextExtent("");
  EXPECT_EQ(one.cy, 20);
  EXPECT_EQ(none.cy, 20);
  EXPECT_EQ(none.cx, 0);
  EXPECT_GT(one.cx, 5);
  // Three letters may differ by up to 2 pixels from three times one, since each width is a whole
  // number and rounding adds up.
  EXPECT_GE(three.cx, 3 * one.cx - 2);
  EXPECT_LE(three.cx, 3 * one.cx + 2);
  EXPECT_EQ(cv.TextWidth("MMM"), three.cx);
  EXPECT_EQ(cv.TextHeight("x"), 20);
  cv.Font().SetHeight(40);
  EXPECT_GT(cv.TextWidth("MMM"), three.cx);
}

TEST(CanvasText, TextOutFillsItsBoxAndStaysInTheClip) {
  TKestoBitmap b(120, 40, kBack);
  TCanvas cv;
  cv.SetTarget(&b, {10, 5}, Rect(0, 0, 60, 40));
  cv.Font().SetHeight(18);
  cv.Font().SetColor(clBlack);
  const TSize ext = cv.TextExtent("Hello world");
  // The view is 50 pixels wide, from 10 to 60. If the text fitted, the clip check below would
  // prove nothing, so the test stops here.
  ASSERT_GT(ext.cx, 50); // wider than the clip allows
  cv.Brush().SetColor(clYellow);
  cv.TextOut(0, 0, "Hello world");
  const TRect ink = Inked(b);
  EXPECT_EQ(ink, Rect(10, 5, 60, 5 + ext.cy)); // the brush box, cut by the clip
  bool dark = false;
  // The yellow background has full red, so a red value under 100 can only come from the black
  // glyphs.
  for (int y = 5; y < 5 + ext.cy; ++y)
    for (int x = 10; x < 60; ++x) dark = dark || b.GetPixel(x, y).red < 100;
  EXPECT_TRUE(dark); // glyphs drawn over the brush

  TKestoBitmap c(120, 40, kBack);
  TCanvas clear(&c);
  // With a clear brush no background box is painted, so the ink below is the glyphs alone.
  clear.Brush().SetStyle(bsClear);
  clear.Font().SetHeight(18);
  clear.TextOut(4, 4, "Hi");
  const TRect glyphs = Inked(c);
  EXPECT_FALSE(glyphs.IsEmpty());
  EXPECT_GE(glyphs.Left, 4);
  EXPECT_GE(glyphs.Top, 4);
  EXPECT_LE(glyphs.Right, 4 + clear.TextWidth("Hi") + 1);
}

TEST(CanvasText, TextRectPlacesByStyleAndClipsToTheRectangle) {
  struct Case {
    TTextAlign align;
    TTextLayout layout;
  };
  // Each case pairs one horizontal with one vertical setting, so three runs reach all six branches
  // below.
  const Case cases[] = {{taLeftJustify, tlTop}, {taCenter, tlCenter}, {taRightJustify, tlBottom}};
  const TRect r = Rect(20, 10, 180, 70);
  for (const Case& c : cases) {
    TKestoBitmap b(200, 80, kBack);
    TCanvas cv(&b);
    cv.Font().SetHeight(16);
    TTextStyle st;
    st.Alignment = c.align;
    st.Layout = c.layout;
    cv.TextRect(r, r.Left, r.Top, "Text", st);
    const TRect ink = Inked(b);
    ASSERT_FALSE(ink.IsEmpty());
    const int w = cv.TextWidth("Text");
    // Midpoints of the ink; for the centred case they are held against (20 + 180) / 2 = 100 and
    // (10 + 70) / 2 = 40.
    const int cx = (ink.Left + ink.Right) / 2, cy = (ink.Top + ink.Bottom) / 2;
    if (c.align == taLeftJustify) { EXPECT_LT(ink.Left, r.Left + 4); }
    if (c.align == taCenter) { EXPECT_NEAR(cx, (r.Left + r.Right) / 2, 3); }
    if (c.align == taRightJustify) { EXPECT_GT(ink.Right, r.Right - 4); }
    if (c.layout == tlTop) { EXPECT_LT(ink.Top, r.Top + 6); }
    if (c.layout == tlCenter) { EXPECT_NEAR(cy, (r.Top + r.Bottom) / 2, 4); }
    if (c.layout == tlBottom) { EXPECT_GT(ink.Bottom, r.Bottom - 6); }
    EXPECT_LE(ink.Width(), w + 2);
  }
  TKestoBitmap b(200, 80, kBack);
  TCanvas cv(&b);
  cv.Font().SetHeight(30);
  // Text 30 high in a rectangle 30 wide and 15 high overflows to the right and below, so both cuts
  // are put to the test.
  cv.TextRect(Rect(10, 10, 40, 25), 10, 10, "Clipped text"); // default style clips
  const TRect ink = Inked(b);
  EXPECT_GE(ink.Left, 10);
  EXPECT_GE(ink.Top, 10);
  EXPECT_LE(ink.Right, 40);
  EXPECT_LE(ink.Bottom, 25);
}

// Every kind of canvas call on one picture, through an offset, clipped view.
TEST(CanvasText, SamplePicture) {
  TKestoBitmap b(240, 140, KestoRGBA(236, 238, 242));
  TCanvas cv;
  cv.SetTarget(&b, {10, 10}, Rect(10, 10, 230, 130));
  cv.Brush().SetColor(clWhite);
  cv.Pen().SetColor(clGray);
  cv.Rectangle(Rect(0, 0, 220, 120));
  cv.Font().SetHeight(18);
  cv.Font().SetColor(clNavy);
  // Keeps the caption from painting a box over the white panel; the brush has to be solid again
  // before the ellipse, or that would stay unfilled.
  cv.Brush().SetStyle(bsClear);
  cv.TextOut(8, 6, "Canvas text");
  cv.Brush().SetStyle(bsSolid);
  cv.Brush().SetColor(RGBToColor(255, 200, 60));
  cv.Pen().SetColor(RGBToColor(200, 80, 0));
  cv.Pen().SetWidth(2);
  cv.Ellipse(Rect(10, 34, 70, 94));
  cv.Pen().SetWidth(1);
  cv.Pen().SetStyle(psDash);
  cv.Pen().SetColor(clBlack);
  cv.Line(80, 40, 210, 40);
  cv.Pen().SetStyle(psSolid);
  cv.Brush().SetColor(RGBToColor(120, 180, 250));
  cv.Polygon({{90, 100}, {130, 50}, {170, 100}});
  TKestoBitmap glass(40, 40, KestoRGBA(255, 0, 0, 100));
  cv.DrawKesto(160, 60, glass, false); // reaches past the clip: cut at the view's edge
  TTextStyle st;
  st.Alignment = taRightJustify;
  st.Layout = tlBottom;
  cv.Font().SetHeight(13);
  cv.Font().SetColor(clBlack);
  // The rectangle ends 6 pixels short of the 220 x 120 view at the right and 4 at the bottom,
  // which keeps the text off the outline.
  cv.TextRect(Rect(0, 0, 214, 116), 0, 0, "right, bottom", st);
  EXPECT_EQ(b.GetPixel(5, 5), KestoRGBA(236, 238, 242)); // outside the view
  // The picture is for looking at; the only pixel checked is the one above. KESTO_TEST_OUT has to
  // name a directory that can be written to.
  SaveKestoBitmapToFile(b, std::string(KESTO_TEST_OUT) + "/canvas-sample.png");
}

} // namespace
} // namespace kesto
