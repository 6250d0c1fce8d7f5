// The body painter keeps its gradient texture between bodies: whatever an earlier body left in it,
// a body reads exactly what a freshly cleared texture would give.
#include <gtest/gtest.h>

#include <algorithm>

#include "pack/KestoBodyPainter.h"

namespace kesto {
namespace {

TKestoBitmap Body(const TRect& r, float split, TSize client, TColor top, TColor bottom) {
  TKestoGradient g1(nullptr), g2(nullptr);
  g1.SetStartColor(top);
  g1.SetEndColor(top);
  g2.SetStartColor(bottom);
  g2.SetEndColor(bottom);
  TKestoBodyLook look;
  look.Gradient1 = &g1;
  look.Gradient2 = &g2;
  look.Gradient1EndPercent = split;
  look.Border = KestoRGBA(10, 20, 30);
  TKestoBitmap bmp(client.cx, client.cy);
  DrawKestoBody(bmp, r, look, {3, 3, 1, 0, client});
  return bmp;
}

bool Same(const TKestoBitmap& a, const TKestoBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  return std::equal(a.Data(), a.Data() + a.PixelCount(), b.Data());
}

TEST(KestoBodyPainter, ABodyDoesNotSeeWhatAnEarlierBodyLeftInTheTexture) {
  struct TCase {
    TRect r;
    float split;
  };
  // Inset bodies (the texture read around them), both splits' ends, a split that lands above Top,
  // a body reaching past the client and one given upside down.
  const TCase cases[] = {{{4, 3, 40, 20}, 35},  {{0, 0, 48, 24}, 0},    {{0, 0, 48, 24}, 100},
                         {{6, 12, 44, 22}, 20}, {{-5, -5, 60, 30}, 50}, {{40, 20, 4, 3}, 35}};
  const TSize client{48, 24};
  for (const TCase& c : cases) {
    // Two earlier bodies fill the whole texture with different colours.
    Body({-1, -1, 49, 25}, 50, client, clRed, clBlue);
    const TKestoBitmap afterRed = Body(c.r, c.split, client, clWhite, clGreen);
    Body({-1, -1, 49, 25}, 50, client, clYellow, clAqua);
    const TKestoBitmap afterYellow = Body(c.r, c.split, client, clWhite, clGreen);
    EXPECT_TRUE(Same(afterRed, afterYellow)) << c.r.Left << "," << c.r.Top << " split " << c.split;
    // A body of another client size gets its own texture and leaves no trace either.
    Body({0, 0, 10, 10}, 50, {10, 10}, clRed, clRed);
    EXPECT_TRUE(Same(Body(c.r, c.split, client, clWhite, clGreen), afterRed));
  }
}

} // namespace
} // namespace kesto
