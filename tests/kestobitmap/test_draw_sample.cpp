#include <gtest/gtest.h>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/png_io.h"
#include "kestobitmap/texture.h"

using namespace kesto;

// One picture of the plain pixel operations, written for a look by eye: checker texture, lines,
// rectangles in several modes, a blended put with opacity, a wrapped part, turns, flips and greyscale.
TEST(DrawSample, WritesThePicture) {
  TKestoBitmap out(240, 160, KestoRGBA(240, 240, 240));
  TKestoBitmap checker(8, 8, KestoRGBA(200, 200, 200));
  checker.FillRect(0, 0, 4, 4, KestoRGBA(150, 150, 150));
  checker.FillRect(4, 4, 8, 8, KestoRGBA(150, 150, 150));
  out.FillRect(Rect(0, 0, 240, 80), checker);

  // A face: gradient-like rows, a border, a highlight line and a shadow line.
  TKestoBitmap face(60, 40);
  for (int y = 0; y < 40; ++y) face.SetHorizLine(0, y, 59, KestoRGBA(uint8_t(40 + 3 * y), 90, uint8_t(220 - 3 * y)));
  face.Rectangle(0, 0, 60, 40, KestoRGBA(0, 0, 0, 150));
  face.DrawHorizLine(1, 1, 58, KestoRGBA(255, 255, 255, 90));
  face.DrawHorizLine(1, 38, 59, KestoRGBA(0, 0, 0, 100));
  for (int i = 0; i < 4; ++i) out.PutImage(10 + i * 55, 10, face, dmDrawWithTransparency, uint8_t(255 - i * 60));

  // Lines fanning out, with and without their last pixel.
  for (int k = 0; k <= 8; ++k) out.DrawLine(10, 150, 10 + k * 10, 90, KestoRGBA(200, 0, 0), k % 2 == 0);
  for (int k = 0; k <= 8; ++k) out.DrawLine(100, 150, 180, 150 - k * 7, KestoRGBA(0, 120, 0, 180), true);

  // Xor rectangles nesting, a rectangle with a blended fill.
  for (int k = 0; k < 4; ++k)
    out.Rectangle(190 + k * 3, 90 + k * 3, 235 - k * 3, 120 - k * 3, KestoRGBA(255, 255, 0, 0), dmXor);
  out.Rectangle(190, 125, 235, 155, KestoRGBA(0, 0, 128), KestoRGBA(0, 0, 255, 100));

  // The face turned, flipped, tiled and greyed into the lower middle.
  TKestoBitmap small = face.GetPart(Rect(0, 0, 30, 20));
  out.PutImage(100, 85, small.RotateCW());
  TKestoBitmap flipped = small;
  flipped.FlipVertical();
  out.PutImage(125, 85, flipped);
  TKestoBitmap grey = face.GetPart(Rect(45, 25, 75, 55)); // wraps around the face's corner
  grey.InplaceGrayscale();
  out.PutImage(160, 85, grey);
  out.StretchPutImage(Rect(125, 110, 185, 122), small, dmDrawWithTransparency, 200);

  const std::string path = std::string(KESTO_TEST_OUT) + "/draw_sample.png";
  out.SaveToFile(path);
  const TKestoBitmap back = TKestoBitmap::FromFile(path);
  ASSERT_EQ(back.Width(), 240);
  EXPECT_EQ(back.GetPixel(10, 150), KestoRGBA(200, 0, 0));
}
