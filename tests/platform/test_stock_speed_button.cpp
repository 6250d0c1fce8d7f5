// TSpeedButton (click, hover look, groups, glyph frames, auto-size) and TImageList (copying images,
// bad indexes, stored data).
#include "platform/stock/image_list.h"
#include "platform/stock/speed_button.h"
#include "platform/stock/stock_theme.h"
#include "stock_fixture.h"

namespace kesto {
namespace {

// Paints the form white so that InkCount can take white as "nothing drawn": a pixel of another
// colour inside a button's area was put there by the button. The base SetUp() has to run first,
// since form is used right after it.
struct SpeedButtonTest : StockFixture {
  void SetUp() override {
    StockFixture::SetUp();
    form->SetColor(clWhite);
  }
};

// A picture of `frames` solid cells of w x h: red, green, blue, yellow.
TBitmap* Strip(TBitmap& b, int w, int h, int frames) {
  // Four colours, so frames must not exceed 4; a larger count would read past the array.
  const TColor colours[] = {clRed, clLime, clBlue, clYellow};
  b.SetSize(w * frames, h);
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) b.AsKestoBitmap().SetPixel(f * w + x, y, ColorToKestoPixel(colours[f]));
  // Pixels written through AsKestoBitmap() bypass the bitmap's own notification, so the change is
  // announced by hand once the strip is complete.
  b.Changed();
  // Hands back the caller's own bitmap, so a call can sit inside SetGlyph(*Strip(...)); ownership
  // stays with the caller.
  return &b;
}

TEST_F(SpeedButtonTest, ClickAndFlatHoverLook) {
  auto* sb = Add<TSpeedButton>(10, 10, 60, 24);
  sb->SetFlat(true);
  int clicks = 0;
  sb->OnClick = [&](TObject*) { ++clicks; };
  const TKestoPixel white = ColorToKestoPixel(clWhite);
  EXPECT_EQ(InkCount(Paint(), Rect(10, 10, 70, 34), white), 0); // flat and idle: nothing drawn
  B().MouseMove(*form, 30, 20);
  EXPECT_TRUE(sb->MouseInControl());
  // The button covers x 10 to 70 and y 10 to 34 and has neither caption nor glyph, so the pixel at
  // (40, 20) shows the bare face colour of the current state.
  EXPECT_EQ(Paint().GetPixel(40, 20), ColorToKestoPixel(StockTheme().FaceHover));
  B().MouseDown(*form, 30, 20);
  EXPECT_EQ(Paint().GetPixel(40, 20), ColorToKestoPixel(StockTheme().FacePressed));
  B().MouseUp(*form, 30, 20);
  EXPECT_EQ(clicks, 1);
  B().MouseMove(*form, 200, 200);
  EXPECT_FALSE(sb->MouseInControl());
  EXPECT_EQ(InkCount(Paint(), Rect(10, 10, 70, 34), white), 0);
  // A press released outside is no click.
  B().MouseMove(*form, 30, 20);
  // Pressed inside but released at (200, 200), outside the button, so the count has to stay at the
  // 1 from the first click.
  B().MouseDown(*form, 30, 20);
  B().MouseUp(*form, 200, 200);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SpeedButtonTest, GroupKeepsOneButtonDown) {
  TSpeedButton* b[3];
  for (int i = 0; i < 3; ++i) {
    // The buttons start at x 10, 40 and 70 and are 25 wide, so the clicks at x 20 and x 80 below
    // hit the first and the third.
    b[i] = Add<TSpeedButton>(10 + i * 30, 10, 25, 25);
    b[i]->SetGroupIndex(1);
  }
  B().Click(*form, 20, 20);
  EXPECT_TRUE(b[0]->Down());
  B().Click(*form, 80, 20);
  EXPECT_FALSE(b[0]->Down());
  EXPECT_TRUE(b[2]->Down());
  B().Click(*form, 80, 20); // without AllowAllUp the last one stays down
  EXPECT_TRUE(b[2]->Down());
  // With AllowAllUp a click on the button that is down releases it, which leaves the whole group
  // up.
  b[2]->SetAllowAllUp(true);
  B().Click(*form, 80, 20);
  EXPECT_FALSE(b[2]->Down());
  auto* plain = Add<TSpeedButton>(10, 50, 25, 25);
  plain->SetDown(true); // no group: never down
  EXPECT_FALSE(plain->Down());
}

TEST_F(SpeedButtonTest, GlyphFrameFollowsTheState) {
  auto* sb = Add<TSpeedButton>(10, 10, 40, 40);
  TBitmap g;
  sb->SetGlyph(*Strip(g, 16, 16, 4));
  sb->SetNumGlyphs(4);
  // SetDown(true) has no effect on a button without a group, so the group index must be set before
  // the down frame can be tested.
  sb->SetGroupIndex(2);
  sb->SetCaption("");
  // Middle of the 40 x 40 button at (10, 10). With an empty caption the 16 px glyph sits around
  // this point, so the sampled pixel gives the colour of the frame in use: red for up, lime for
  // disabled, yellow for down.
  const TPoint centre = Point(30, 30);
  EXPECT_EQ(Paint().GetPixel(centre.X, centre.Y), ColorToKestoPixel(clRed));
  sb->SetEnabled(false);
  EXPECT_EQ(Paint().GetPixel(centre.X, centre.Y), ColorToKestoPixel(clLime));
  sb->SetEnabled(true);
  sb->SetDown(true);
  EXPECT_EQ(Paint().GetPixel(centre.X + 1, centre.Y + 1), ColorToKestoPixel(clYellow));
  // One frame: the disabled look is the up frame greyed.
  sb->SetNumGlyphs(1);
  // Strip() resizes and refills the same bitmap, now as a single red cell, so the glyph has to be
  // set again for the button to show it.
  sb->SetGlyph(*Strip(g, 16, 16, 1));
  sb->SetDown(false);
  sb->SetEnabled(false);
  const TKestoPixel p = Paint().GetPixel(centre.X, centre.Y);
  // Grey means three equal channels; the plain red frame would fail here.
  EXPECT_EQ(p.red, p.green);
  EXPECT_EQ(p.green, p.blue);
}

TEST_F(SpeedButtonTest, AutoSizeFitsGlyphAndCaption) {
  auto* sb = Add<TSpeedButton>(10, 10, 20, 20);
  sb->SetAutoSize(true);
  sb->SetCaption("Save");
  // Measured with the button's own font, so the expected widths hold whatever size that font gives
  // the text.
  const TSize t = TextSize(sb->Font().ToKestoFontSettings(), "Save");
  EXPECT_EQ(sb->Width(), t.cx + 8);
  TBitmap g;
  sb->SetGlyph(*Strip(g, 24, 30, 1));
  // Glyph 24, gap 4, caption, and 8 for both margins together. The 30 px glyph decides the height:
  // 30 + 8 = 38.
  EXPECT_EQ(sb->Width(), 24 + 4 + t.cx + 8);
  EXPECT_EQ(sb->Height(), 30 + 8);
  sb->SetNumGlyphs(0); // counts as one frame
  EXPECT_EQ(sb->Width(), 24 + 4 + t.cx + 8);
}

TEST_F(SpeedButtonTest, Screenshot) {
  TBitmap g;
  g.SetSize(16, 16);
  // Fills a disc around (8, 8): squared distance under 40 is a radius of about 6.3 px. The corners
  // stay transparent, as new bitmap pixels are.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if ((x - 8) * (x - 8) + (y - 8) * (y - 8) < 40)
        g.AsKestoBitmap().SetPixel(x, y, ColorToKestoPixel(RGBToColor(0, 150, 80)));
  g.Changed();
  const char* captions[] = {"Normal", "Flat", "Down", "Off"};
  // Rows are 34 px apart, so the buttons start at y 10, 44, 78 and 112.
  for (int i = 0; i < 4; ++i) {
    auto* sb = Add<TSpeedButton>(10, 10 + i * 34, 90, 28);
    sb->SetCaption(captions[i]);
    sb->SetGlyph(g);
    sb->SetFlat(i == 1);
    if (i == 2) {
      sb->SetGroupIndex(1);
      sb->SetDown(true);
    }
    sb->SetEnabled(i != 3);
  }
  // Row 1 covers y 44 to 72, so the pointer rests on the flat button and the picture shows its
  // hover look.
  B().MouseMove(*form, 50, 58);
  Shot("stock_speed_button");
}

struct ImageListTest : StockFixture {};

TEST_F(ImageListTest, AddSplitsWideStripsAndGetBitmapCopiesOneImage) {
  TImageList il(nullptr);
  il.SetWidth(16);
  il.SetHeight(16);
  TBitmap strip;
  // The strip is 48 x 16 and the list holds 16 x 16 images, so one Add() stores three and returns
  // the index of the first.
  EXPECT_EQ(il.Add(*Strip(strip, 16, 16, 3)), 0);
  EXPECT_EQ(il.Count(), 3);
  TBitmap one;
  ASSERT_TRUE(il.GetBitmap(1, one));
  EXPECT_EQ(one.Width(), 16);
  EXPECT_EQ(one.Height(), 16);
  // The last pixel of the cell, which would be blue or red if the cut were off by a cell.
  EXPECT_EQ(one.AsKestoBitmap().GetPixel(15, 15), ColorToKestoPixel(clLime));
  // Bad indexes leave the picture empty.
  for (int bad : {-1, 3, 1000}) {
    // Starts as 4 x 4 so that Empty() afterwards proves the failed call cleared it.
    TBitmap out(4, 4);
    EXPECT_FALSE(il.GetBitmap(bad, out)) << bad;
    EXPECT_TRUE(out.Empty()) << bad;
  }
  TBitmap empty;
  EXPECT_EQ(il.Add(empty), -1);
  // Stored images have the old width, so changing the width drops them.
  il.SetWidth(48);
  EXPECT_EQ(il.Count(), 0);
}

TEST_F(ImageListTest, StoredDataRoundTripsAndBadDataIsRefused) {
  TImageList il(nullptr);
  il.SetWidth(48);
  il.SetHeight(48);
  TBitmap strip;
  il.Add(*Strip(strip, 48, 48, 2));
  const std::vector<uint8_t> data = il.SaveData();
  TImageList again(nullptr);
  again.SetWidth(48);
  // The strip is 96 px wide, so the width of 48 set beforehand yields two images.
  again.LoadData(data);
  EXPECT_EQ(again.Width(), 48);
  EXPECT_EQ(again.Count(), 2);
  EXPECT_EQ(again.Image(1)->GetPixel(0, 0), ColorToKestoPixel(clLime));
  EXPECT_EQ(again.SaveData(), data);
  // Needs at least 20 bytes of saved data, or the end iterator would lie past the vector.
  std::vector<uint8_t> truncated(data.begin(), data.begin() + 20);
  TImageList narrow(nullptr);
  narrow.SetWidth(40); // 96 px of strip is no whole number of 40 px images
  EXPECT_THROW(narrow.LoadData(data), EInvalidGraphic);
  for (const auto& bad : {truncated, std::vector<uint8_t>{1, 2, 3}}) EXPECT_THROW(again.LoadData(bad), EInvalidGraphic);
  EXPECT_EQ(again.Count(), 2); // unchanged by a refused load
}

} // namespace
} // namespace kesto
