/*
 * Exercises TKestoTextEffect, which holds one string and one font and can draw them as plain text,
 * as a blurred shadow or as an outline. The first tests compare its size and pixels with TextSize
 * and TextOut, then measure how far a shadow's ink spreads around the sharp text. The outline test
 * reads the coverage masks directly, and the last one writes a sample picture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "kestobitmap/text.h"
#include "kestobitmap/text_effect.h"
#include "sample_png.h"

using namespace kesto;

namespace {

TKestoFontSettings Font(int height, TFontStyles style = 0) {
  TKestoFontSettings f;
  f.Height = height;
  f.Style = style;
  return f;
}

// Starts from an inside-out rectangle, so the first hit sets all four sides. Right and Bottom are
// exclusive: a lone pixel at (5, 3) gives 5, 3, 6, 4.
TRect Ink(const TKestoBitmap& b, int minAlpha = 1) {
  TRect r{b.Width(), b.Height(), 0, 0};
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.GetPixel(x, y).alpha >= minAlpha) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r.IsEmpty() ? TRect{} : r;
}

} // namespace

TEST(TextEffect, BoxIsTheTextSizeAndTextMatchesTextOut) {
  const TKestoFontSettings f = Font(24);
  TKestoTextEffect fx("Effect", f);
  EXPECT_EQ(fx.Size(), TextSize(f, "Effect"));
  EXPECT_EQ(fx.Height(), 24);
  TKestoBitmap a(200, 50), b(200, 50);
  fx.Draw(a, 7, 9, KestoBlack);
  TextOut(b, f, 7, 9, "Effect", TKestoPaint::Solid(KestoBlack));
  EXPECT_TRUE(std::equal(a.Data(), a.Data() + a.PixelCount(), b.Data()));

  // An empty string has no width but keeps the line height, and drawing it must simply get
  // through.
  TKestoTextEffect empty("", f);
  EXPECT_EQ(empty.Size(), (TSize{0, 24}));
  empty.Draw(a, 0, 0, KestoWhite);
  empty.DrawOutline(a, 0, 0, KestoWhite);
  empty.DrawShadow(a, 0, 0, 5, KestoWhite);
}

TEST(TextEffect, ShadowSpreadsByItsRadius) {
  TKestoTextEffect fx("Shadow", Font(24));
  TKestoBitmap sharp(200, 80);
  fx.Draw(sharp, 30, 20, KestoBlack);
  const TRect text = Ink(sharp);
  for (int radius : {2, 5, 9}) {
    SCOPED_TRACE(radius);
    TKestoBitmap b(200, 80);
    fx.DrawShadow(b, 30, 20, radius, KestoBlack);
    const TRect s = Ink(b);
    // Each value is the outward growth on one side, so radius 5 accepts 2 to 5 pixels.
    for (int grow : {text.Left - s.Left, text.Top - s.Top, s.Right - text.Right, s.Bottom - text.Bottom}) {
      EXPECT_GE(grow, radius / 2);
      EXPECT_LE(grow, radius);
    }
    // Blurred: nothing is as dark as the sharp text's core.
    uint8_t peak = 0;
    for (int i = 0; i < b.PixelCount(); ++i) peak = std::max(peak, b.Data()[i].alpha);
    EXPECT_LT(peak, 255);
    EXPECT_GT(peak, 60);
  }
  TKestoBitmap zero(200, 80);
  fx.DrawShadow(zero, 30, 20, 0, KestoBlack);
  EXPECT_TRUE(std::equal(zero.Data(), zero.Data() + zero.PixelCount(), sharp.Data()));
}

TEST(TextEffect, OutlineFollowsTheGlyphEdges) {
  TKestoTextEffect fx("IO", Font(60, fsBold));
  const TKestoTextMask& text = fx.TextMask();
  const TKestoTextMask& thin = fx.OutlineMask(1.0f);
  // thin is still read after this call, so asking for a second pen width must leave the first mask
  // valid.
  const TKestoTextMask& wide = fx.OutlineMask(4.0f);
  ASSERT_FALSE(thin.Empty());
  // It hugs the text: a little larger than the glyphs, and wider pens reach further.
  EXPECT_LE(thin.Bounds.Left, text.Bounds.Left);
  EXPECT_GE(thin.Bounds.Right, text.Bounds.Right);
  EXPECT_LT(wide.Bounds.Left, thin.Bounds.Left);
  // The middle of the thick "I" stem is inside the text but not on the contour.
  const int midY = (text.Bounds.Top + text.Bounds.Bottom) / 2;
  int inStem = -1;
  // Requiring solid neighbours puts inStem one pixel inside the stem. At may be asked for a column
  // just outside Bounds here.
  for (int x = text.Bounds.Left; x < text.Bounds.Right; ++x)
    if (text.At(x, midY) == 255 && text.At(x + 1, midY) == 255 && text.At(x - 1, midY) == 255) {
      inStem = x;
      break;
    }
  ASSERT_GE(inStem, 0);
  int x = inStem;
  while (text.At(x, midY) == 255) ++x;
  // x is now the first column past the solid run: inStem 10 and x 18 give 14.
  const int stemMiddle = (inStem + x) / 2;
  EXPECT_EQ(thin.At(stemMiddle, midY), 0);
  // ... and the contour crosses the stem's edges.
  int onEdge = 0;
  // The range starts just outside the left edge and ends past the right one; a strong value at
  // either is enough.
  for (int e = inStem - 2; e <= x + 1; ++e) onEdge = std::max(onEdge, int(thin.At(e, midY)));
  EXPECT_GT(onEdge, 128);
}

TEST(TextEffect, SampleLabelWithShadowAndOutline) {
  TKestoBitmap b(320, 120, KestoRGBA(0xD2, 0xE6, 0xEF));
  TKestoTextEffect fx("Kesto Effects", Font(36, fsBold));
  // Order matters: the shadow lies lowest, and the fill comes last to cover the outline's inner
  // half.
  fx.DrawShadow(b, 12 + 3, 10 + 3, 5, KestoRGBA(0, 0, 0, 200));
  fx.DrawOutline(b, 12, 10, KestoWhite, 2.0f);
  fx.Draw(b, 12, 10, KestoRGBA(0x2A, 0x41, 0x72));
  // A caption with a blurred shadow as the buttons draw it: text on a transparent bitmap, blurred, under.
  TKestoFontSettings cap = Font(16);
  TKestoTextEffect caption("Gradient button", cap);
  caption.DrawShadow(b, 20, 72, 5, KestoBlack);
  caption.Draw(b, 20, 72, KestoWhite);
  TKestoTextEffect outlined("Outlined", Font(28, fsUnderline));
  outlined.DrawOutline(b, 180, 70, KestoBlack, 1.0f);
  EXPECT_TRUE(sample::WriteSamplePng(b, "text_effect_shadow_outline.png"));
}
