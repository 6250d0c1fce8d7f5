/*
 * Draws bevelled frames on a grey bitmap and turns the result into a text map of light, shadow and
 * untouched pixels. The expected colours come from blending the two translucent edge colours once
 * over the grey. DrawFrame3D also changes the rectangle it is given, so a following frame can be
 * drawn inside the first.
 */
#include <gtest/gtest.h>

#include <string>

#include "kestobitmap/frame3d.h"

using namespace kesto;

namespace {

const TKestoPixel kGrey = KestoRGBA(100, 100, 100), kLight = KestoRGBA(255, 255, 255, 200),
                  kShadow = KestoRGBA(0, 0, 0, 160);

TKestoPixel Over(TKestoPixel c) {
  TKestoPixel d = kGrey;
  BlendPixel(d, c);
  return d;
}

// One character per pixel: L light, S shadow, . untouched.
std::string Map(const TKestoBitmap& b) {
  std::string s;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      const TKestoPixel p = b.GetPixel(x, y);
      // A pixel blended twice matches none of the expected colours and becomes '?'. Light gives
      // 222 in each channel after one blend and about 248 after two.
      s += p == kGrey ? '.' : p == Over(kLight) ? 'L' : p == Over(kShadow) ? 'S' : '?';
    }
    s += '\n';
  }
  return s;
}

} // namespace

// In a raised frame the top right and bottom left corners belong to the shadow. At width 2 the
// inner ring is 4 x 2 and leaves no middle, so width 3 gives the same map.
TEST(Frame3D, RaisedAndLoweredPixels) {
  struct {
    TGraphicsBevelCut kind;
    int width;
    const char* map;
  } cases[] = {
      {bvRaised, 1, "LLLLLS\nL....S\nL....S\nSSSSSS\n"},
      {bvRaised, 2, "LLLLLS\nLLLLSS\nLSSSSS\nSSSSSS\n"},
      {bvLowered, 1, "SSSSSL\nS....L\nS....L\nLLLLLL\n"},
      {bvRaised, 3, "LLLLLS\nLLLLSS\nLSSSSS\nSSSSSS\n"}, // rings stop where the rectangle runs out
      {bvSpace, 2, "......\n......\n......\n......\n"},
  };
  for (auto c : cases) {
    TKestoBitmap b(6, 4, kGrey);
    TRect r = b.BoundsRect();
    DrawFrame3D(b, r, c.width, c.kind, kLight, kShadow);
    EXPECT_EQ(Map(b), c.map) << int(c.kind) << " width " << c.width;
  }
}

TEST(Frame3D, OddSizeAndTheShrunkRect) {
  TKestoBitmap b(7, 5, kGrey);
  TRect r{0, 0, 7, 5};
  DrawFrame3D(b, r, 2, bvRaised, kLight, kShadow);
  EXPECT_EQ(Map(b), "LLLLLLS\nLLLLLSS\nLL...SS\nLSSSSSS\nSSSSSSS\n");
  EXPECT_EQ(r, Rect(2, 2, 5, 3));
}

TEST(Frame3D, RectShrinksByTheWidth) {
  // An outer raised frame of 2, a gap of 3 and an inner lowered frame on 100 x 50.
  TKestoBitmap b(100, 50, kGrey);
  TRect r = b.BoundsRect();
  DrawFrame3D(b, r, 2, bvRaised, kLight, kShadow);
  // The left edge moves from 0 to 2, then 5, then 7, and the right edge from 100 to 98, 95 and 93.
  r = {r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3};
  DrawFrame3D(b, r, 2, bvLowered, kLight, kShadow);
  EXPECT_EQ(r, Rect(7, 7, 93, 43));
  TRect none = b.BoundsRect();
  // With bvNone the rectangle keeps its size although a width of 2 is passed.
  DrawFrame3D(b, none, 2, bvNone, kLight, kShadow);
  EXPECT_EQ(none, b.BoundsRect());
  TRect off{-5, -5, 3, 3}; // clipped, no crash
  DrawFrame3D(b, off, 3, bvRaised, kLight, kShadow);
}
