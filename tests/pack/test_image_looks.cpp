// The image-button looks of the samples: the state strips they build and give to the button.
#include "image_button_fixture.h"
#include "pack/kestosamples_imagelooks.h"

using namespace kesto;
using namespace kesto::testing;

namespace {

// Applies three look helpers to image buttons and reads the strips they leave in the button's
// bitmap. A strip stacks four faces from top to bottom: normal, hover, pressed and disabled, so
// the face at index i starts at i times the face height. The first two helpers give faces one
// pixel high that the button stretches, while the third draws them at the button's full size.
TEST(ImageButtonLooks, StateColoursMakeAOnePixelStripRowByRow) {
  TImageButtonFixture fx;
  auto* b = fx.AddImage(0, 0, 40, 20, SolidStrip(3, 3));
  struct Case {
    TColor c0, c1, c2, c3;
  };
  const Case cases[] = {
      {clRed, clLime, clBlue, clGray},
      {clBtnFace, clWindow, clWindowText, clHighlight}, // system colours resolved at the call
  };
  // The same button serves both cases, so the second call must replace the strip of the first.
  for (const Case& c : cases) {
    SetImageButtonStateColors(*b, c.c0, c.c1, c.c2, c.c3);
    const TKestoBitmap& strip = b->Bitmap().AsKestoBitmap();
    ASSERT_EQ(strip.Width(), 1);
    ASSERT_EQ(strip.Height(), 4);
    const TColor want[4] = {c.c0, c.c1, c.c2, c.c3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(strip.GetPixel(0, i), ColorToKestoPixel(ColorToRGB(want[i]))) << i;
    // Pixel (39, 19) is the last one of the 40 by 20 button: the single pixel of row 2 has to be
    // stretched over the whole face.
    EXPECT_EQ(b->StateImage(ibiPressed)->GetPixel(39, 19), ColorToKestoPixel(ColorToRGB(c.c2)));
  }
}

TEST(ImageButtonLooks, TheNiceStyleIsAFlatTileWithAWhiteCaption) {
  TImageButtonFixture fx;
  auto* b = fx.AddImage(0, 0, 40, 20, SolidStrip());
  ApplyNiceStyle(*b, clBtnFace);
  EXPECT_EQ(b->Font().Name(), "Segoe WP Light");
  EXPECT_EQ(b->Font().Color(), clWhite);
  const TKestoBitmap& strip = b->Bitmap().AsKestoBitmap();
  EXPECT_EQ(strip.GetPixel(0, 0), ColorToKestoPixel(ColorToRGB(clBtnFace)));
  EXPECT_EQ(strip.GetPixel(0, 1), KestoRGBA(250, 250, 250));
  // Row 2 is the pressed face, which equals the normal one in this style; only hover and disabled
  // differ.
  EXPECT_EQ(strip.GetPixel(0, 2), strip.GetPixel(0, 0));
  EXPECT_EQ(strip.GetPixel(0, 3), KestoRGBA(128, 128, 128));
}

TEST(ImageButtonLooks, TheFacebookFaceIsAStripOfFourAtTheButtonsSize) {
  TImageButtonFixture fx;
  auto* b = fx.AddImage(0, 0, 100, 30, SolidStrip());
  b->SetColor(RGBToColor(59, 89, 152));
  DrawFacebookImageButton(b);
  const TKestoBitmap& s = b->Bitmap().AsKestoBitmap();
  ASSERT_EQ(s.Width(), 100);
  // Four faces of 30 rows each: 4 * 30 = 120.
  ASSERT_EQ(s.Height(), 120);
  EXPECT_EQ(b->Font().Color(), clWhite);
  const TKestoPixel face = s.GetPixel(50, 15);
  EXPECT_EQ(face, KestoRGBA(59, 89, 152)) << "the body in the button's colour";
  EXPECT_EQ(s.GetPixel(50, 30 + 15), face) << "hover repeats normal";
  const TKestoPixel pressed = s.GetPixel(50, 60 + 15), disabled = s.GetPixel(50, 90 + 15);
  EXPECT_EQ(disabled.red, disabled.green);
  EXPECT_EQ(disabled.green, disabled.blue);
  EXPECT_LT(pressed.blue, face.blue) << "the pressed face is darkened by the grey one";
  // Both divisions truncate, so the order of the operations matters. With a grey of 100, for
  // example, 59 * 100 / 256 gives 23, and 23 * 255 / 256 gives 22.
  EXPECT_EQ(pressed.red, face.red * disabled.red / 256 * 255 / 256);
  // Outline, highlight and shadows of the normal face.
  EXPECT_LT(s.GetPixel(0, 15).blue, face.blue);
  EXPECT_GT(s.GetPixel(50, 1).red, face.red);
  // Row 29 is the last row of the 30-row normal face.
  EXPECT_EQ(s.GetPixel(50, 29).alpha, 50);
  EXPECT_EQ(s.GetPixel(50, 60 + 29).alpha, 50) << "the multiply takes the grey face's alpha";
  EXPECT_EQ(b->StateImage(ibiNormal)->Width(), 100);

  TButtonFixture gfx;
  TKestoButton* g = gfx.Add(0, 0, "Gradient");
  const TColor before = g->Color();
  // A gradient button is not an image button, and null is no button at all: both calls must return
  // without effect. The unchanged colour and the empty glyph bear witness for the first.
  DrawFacebookImageButton(g);
  DrawFacebookImageButton(nullptr);
  EXPECT_EQ(g->Color(), before);
  EXPECT_TRUE(g->Glyph().Empty());
}

} // namespace
