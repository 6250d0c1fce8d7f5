// 3D bevel frames drawn pixel by pixel.
#include <gtest/gtest.h>

#include <string>

#include "kestobitmap/frame3d.h"
#include "platform/paint/bevel.h"

namespace kesto {
namespace {

// The bitmap as rows of 'H' (highlight), 'S' (shadow) and '.' (untouched).
std::string Map(const TKestoBitmap& b) {
  const TKestoPixel hi = ColorToKestoPixel(clBtnHighlight), sh = ColorToKestoPixel(clBtnShadow);
  std::string s;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const TKestoPixel p = b.GetPixel(x, y);
      s += p == hi ? 'H' : p == sh ? 'S' : p == KestoTransparent ? '.' : '?';
    }
    s += '\n';
  }
  return s;
}

TEST(Bevel, FramesAndTheRoomTheyLeave) {
  struct Case {
    TPanelBevel bevel;
    int width;
    const char* map;
    TRect left; // what remains of (0, 0)-(6, 5)
  };
  const Case cases[] = {
      {bvRaised, 1, "HHHHHS\nH....S\nH....S\nH....S\nSSSSSS\n", Rect(1, 1, 5, 4)},
      {bvLowered, 1, "SSSSSH\nS....H\nS....H\nS....H\nHHHHHH\n", Rect(1, 1, 5, 4)},
      {bvRaised, 2, "HHHHHS\nHHHHSS\nHH..SS\nHSSSSS\nSSSSSS\n", Rect(2, 2, 4, 3)},
      {bvSpace, 2, "......\n......\n......\n......\n......\n", Rect(2, 2, 4, 3)},
      {bvNone, 3, "......\n......\n......\n......\n......\n", Rect(0, 0, 6, 5)},
      {bvRaised, 0, "......\n......\n......\n......\n......\n", Rect(0, 0, 6, 5)},
      // Wider than the room: rings stop when nothing is left, the rectangle still shrinks fully.
      {bvRaised, 4, "HHHHHS\nHHHHSS\nHHSSSS\nHSSSSS\nSSSSSS\n", Rect(4, 4, 2, 1)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << int(k.bevel) << " width " << k.width);
    TKestoBitmap bmp(6, 5);
    TCanvas canvas(&bmp);
    TRect r = Rect(0, 0, 6, 5);
    DrawBevel(canvas, r, k.bevel, k.width);
    EXPECT_EQ(Map(bmp), k.map);
    EXPECT_EQ(r, k.left);
    EXPECT_EQ(BevelSize(k.bevel, k.width), k.bevel == bvNone ? 0 : k.width);
  }
}

// Both layers share one set of bevel kinds: a panel's bevel drawn by the drawing library's frame
// gives the same opaque picture and leftover rectangle as the class layer's own.
TEST(Bevel, DrawingLibraryFrameTakesPanelKinds) {
  const TKestoPixel hi = ColorToKestoPixel(clBtnHighlight), sh = ColorToKestoPixel(clBtnShadow);
  for (TPanelBevel kind : {bvNone, bvLowered, bvRaised, bvSpace}) {
    SCOPED_TRACE(int(kind));
    TKestoBitmap own(7, 6), lib(7, 6);
    TCanvas canvas(&own);
    TRect a = Rect(0, 0, 7, 6), b = a;
    DrawBevel(canvas, a, kind, 2);
    DrawFrame3D(lib, b, 2, kind, hi, sh);
    EXPECT_EQ(Map(own), Map(lib));
    EXPECT_EQ(a, b);
  }
}

} // namespace
} // namespace kesto
