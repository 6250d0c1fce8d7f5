// The white frame of the unsmoothed explorer toolbar: where it runs for each side, and how it blends.
#include <gtest/gtest.h>

#include "pack/kestosamples_painters.h"

namespace kesto {
namespace {

constexpr TKestoPixel kFrame = KestoRGBA(255, 255, 255, 100);
constexpr TKestoPixel kTopColour = KestoRGBA(245, 250, 255); // the gradient's first row

TKestoPixel Over(TKestoPixel under, TKestoPixel top) {
  BlendPixel(under, top);
  return under;
}

TEST(Win7ToolBarFrame, BlendsWhiteOnceAlongItsRectangleForEachSide) {
  struct Case {
    TAlign align;
    TRect frame; // on a 100 x 25 bar, right and bottom exclusive
  };
  const Case cases[] = {{alTop, Rect(0, 0, 100, 23)},  {alBottom, Rect(0, 2, 100, 25)},
                        {alLeft, Rect(0, 0, 98, 25)},  {alRight, Rect(2, 0, 100, 25)},
                        {alNone, Rect(0, 0, 100, 25)}, {alClient, Rect(0, 0, 100, 25)}};
  const int midY = 12;
  for (const Case& c : cases) {
    TKestoBitmap b(100, 25);
    PaintWin7ToolBarBackground(b, c.align, false);
    const TRect& f = c.frame;
    // The side columns against the unframed column beside them, on the same gradient row.
    EXPECT_EQ(b.GetPixel(f.Left, midY), Over(b.GetPixel(f.Left + 1, midY), kFrame)) << int(c.align);
    EXPECT_EQ(b.GetPixel(f.Right - 1, midY), Over(b.GetPixel(f.Right - 2, midY), kFrame)) << int(c.align);
    // Along the first row the frame lies over the gradient's top colour, corners blended once.
    if (f.Top == 0) {
      for (int x : {f.Left, 50, f.Right - 1})
        EXPECT_EQ(b.GetPixel(x, 0), Over(kTopColour, kFrame)) << int(c.align) << " x " << x;
    }
    // Beyond the frame the separator lines stay opaque and unblended.
    if (f.Left > 0) { EXPECT_EQ(b.GetPixel(f.Left - 1, midY), KestoRGBA(205, 218, 234)) << int(c.align); }
    if (f.Right < 100) { EXPECT_EQ(b.GetPixel(f.Right, midY), KestoRGBA(205, 218, 234)) << int(c.align); }
    if (f.Bottom < 25) { EXPECT_EQ(b.GetPixel(50, f.Bottom), KestoRGBA(205, 218, 234)) << int(c.align); }
    if (f.Top > 0) { EXPECT_EQ(b.GetPixel(50, f.Top - 1), KestoRGBA(205, 218, 234)) << int(c.align); }
  }
}

} // namespace
} // namespace kesto
