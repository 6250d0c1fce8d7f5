// TLabel: automatic size, alignment, background and the disabled look.
#include "platform/stock/label.h"
#include "stock_fixture.h"

namespace kesto {
namespace {

// Checks labels by their bounds and by the pixels they paint. The form is made white so that any
// other colour inside a rectangle counts as ink. Tests add a label, set its properties and then
// read its size directly or call Paint() for the picture. Order matters for labels of fixed size:
// automatic sizing is switched off first and the bounds are set again afterwards, because Add runs
// while the label still sizes itself.
struct LabelTest : StockFixture {
  void SetUp() override {
    StockFixture::SetUp();
    form->SetColor(clWhite);
  }
  // Bounding columns of the ink inside `r`.
  std::pair<int, int> InkColumns(const TRect& r) {
    const TKestoBitmap& b = Paint();
    // These starting values describe an empty range: with no ink in Rect(0, 0, 320, 40) the result
    // is {320, -1}, last below first.
    int first = r.Right, last = r.Left - 1;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (b.GetPixel(x, y) != ColorToKestoPixel(clWhite)) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    return {first, last};
  }
};

TEST_F(LabelTest, AutoSizeFollowsTheCaptionAndItsLines) {
  auto* l = Add<TLabel>(10, 10, 10, 10);
  l->SetCaption("Hello");
  const TSize one = TextSize(l->Font().ToKestoFontSettings(), "Hello");
  EXPECT_EQ(l->Width(), one.cx);
  EXPECT_EQ(l->Height(), one.cy);
  l->SetCaption("Hello\nworld, longer");
  EXPECT_EQ(l->Height(), 2 * one.cy);
  EXPECT_GT(l->Width(), one.cx);
  // Only the font changes here, so the label must resize on that alone, without a new caption.
  l->Font().SetHeight(30);
  EXPECT_EQ(l->Height(), 2 * TextSize(l->Font().ToKestoFontSettings(), "H").cy);
}

TEST_F(LabelTest, AlignmentPlacesTheTextInAFixedSizeLabel) {
  struct Case {
    TTextAlign align;
    int minFirst, maxLast;
  };
  // The label covers columns 10 to 209 (10 + 200 - 1). Centred text lies around column 110, well
  // inside 60 to 160.
  const Case cases[] = {{taLeftJustify, 10, 60}, {taRightJustify, 150, 209}, {taCenter, 60, 160}};
  for (const Case& c : cases) {
    auto* l = Add<TLabel>(10, 10, 200, 20);
    l->SetAutoSize(false);
    l->SetBounds(10, 10, 200, 20);
    l->SetCaption("0%");
    l->SetAlignment(c.align);
    auto [first, last] = InkColumns(Rect(0, 0, 320, 40));
    EXPECT_GE(first, c.minFirst) << int(c.align);
    EXPECT_LE(last, c.maxLast) << int(c.align);
    if (c.align == taRightJustify) { EXPECT_GE(last, 205); }
    // The next case uses the same place, so this label must be gone before the form is painted
    // again.
    delete l;
  }
}

TEST_F(LabelTest, TransparentShowsTheParentAndOpaqueFillsItsColour) {
  auto* l = Add<TLabel>(10, 10, 100, 20);
  l->SetAutoSize(false);
  l->SetBounds(10, 10, 100, 20);
  // With no text, the pixel at (50, 20) can show only the background: the form's white or the
  // label's own yellow.
  l->SetCaption("");
  l->SetParentColor(false);
  l->SetColor(clYellow);
  EXPECT_EQ(Paint().GetPixel(50, 20), ColorToKestoPixel(clWhite));
  l->SetTransparent(false);
  EXPECT_EQ(Paint().GetPixel(50, 20), ColorToKestoPixel(clYellow));
}

TEST_F(LabelTest, WordWrapBreaksInsideTheWidthAndGrowsTheHeight) {
  auto* l = Add<TLabel>(10, 10, 80, 20);
  // Wrapping is turned on before the bounds and the caption, so the width stays 80 and only the
  // height follows the text.
  l->SetWordWrap(true);
  l->SetBounds(10, 10, 80, 20);
  l->SetCaption("one two three four five six");
  EXPECT_EQ(l->Width(), 80);
  EXPECT_GE(l->Height(), 3 * TextSize(l->Font().ToKestoFontSettings(), "H").cy);
  auto [first, last] = InkColumns(Rect(0, 0, 320, 120));
  // The last column inside the label is 10 + 80 - 1 = 89.
  EXPECT_LE(last, 89);
}

TEST_F(LabelTest, DisabledTextIsGrey) {
  auto* l = Add<TLabel>(10, 10, 10, 10);
  // Large upright strokes give pixels that the text covers fully; thin ones could blend with the
  // white and look lighter than the real text colour.
  l->Font().SetHeight(40);
  l->SetCaption("III");
  l->SetEnabled(false);
  const TKestoBitmap& b = Paint();
  // The darkest ink is the theme's grey, never black.
  int darkest = 255;
  for (int y = 10; y < 10 + l->Height(); ++y)
    for (int x = 10; x < 10 + l->Width(); ++x) darkest = std::min<int>(darkest, b.GetPixel(x, y).green);
  EXPECT_EQ(darkest, Green(ColorToRGB(clGrayText)));
}

TEST_F(LabelTest, Screenshot) {
  const char* captions[] = {"Left label", "Right-justified", "Centred"};
  const TTextAlign aligns[] = {taLeftJustify, taRightJustify, taCenter};
  for (int i = 0; i < 3; ++i) {
    auto* l = Add<TLabel>(10, 10 + i * 26, 200, 22);
    l->SetAutoSize(false);
    l->SetBounds(10, 10 + i * 26, 200, 22);
    l->SetCaption(captions[i]);
    l->SetAlignment(aligns[i]);
    l->SetLayout(tlCenter);
    // Only the middle label is opaque, so it alone shows the background colour given to all three.
    l->SetTransparent(i != 1);
    l->SetParentColor(false);
    l->SetColor(RGBToColor(230, 240, 250));
  }
  auto* d = Add<TLabel>(10, 90, 10, 10);
  d->SetCaption("Disabled label");
  d->SetEnabled(false);
  auto* w = Add<TLabel>(10, 115, 150, 10);
  w->SetWordWrap(true);
  w->SetBounds(10, 115, 150, 10);
  w->SetCaption("A word-wrapped label that breaks between its words.");
  Shot("stock_label");
}

} // namespace
} // namespace kesto
