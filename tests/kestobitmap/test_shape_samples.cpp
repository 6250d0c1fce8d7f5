// Sample drawings written to the test output folder to be looked at; the checks here only pin what
// the eye cannot measure.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "kestobitmap/canvas2d.h"
#include "kestobitmap/frame3d.h"
#include "kestobitmap/gradient.h"
#include "kestobitmap/multishape.h"
#include "kestobitmap/texture.h"
#include "shape_test_util.h"

using namespace kesto;

namespace {

constexpr double kPi = std::numbers::pi;

// A gradient button face as a button body paints it: border on top, gradient interior below, then the
// light line just inside the border.
void ButtonFace(TKestoBitmap& b, int top, TRoundRectangleOptions corners, float radius) {
  const int w = 123, h = 33;
  // The face is built on its own bitmap and copied afterwards, so the corners cut away by the
  // rounding never overwrite the sheet's grey.
  const TKestoPixel light = KestoRGBA(0xD2, 0xE6, 0xEF), dark = KestoRGBA(0x11, 0x75, 0xC8);
  TKestoBitmap face(w, h);
  TKestoBitmap grad(w, h);
  GradientFill(grad, Rect(0, 0, w - 1, 11), light, dark, gtLinear, {0, 0}, {0, 11});
  GradientFill(grad, Rect(0, 10, w - 1, h - 1), dark, light, gtLinear, {0, 10}, {0, 32});
  TKestoTextureScanner texture(grad);
  TKestoMultiShapeFiller f;
  f.AddRoundRectangleBorder(0, 0, w - 1, h - 1, radius, radius, 1, TKestoPaint::Solid(KestoRGBA(0x3B, 0x71, 0xAB)),
                            corners);
  f.AddRoundRectangle(0, 0, w - 1, h - 1, radius, radius, TKestoPaint::Of(texture), corners);
  f.Draw(face);
  // Drawn after the filler has finished, because the translucent line has to tint an interior that
  // already exists.
  DrawInnerBorderLight(face, 0, 0, w - 1, h - 1, radius, radius, 1, 1, TKestoPaint::Solid(KestoRGBA(255, 255, 255, 64)),
                       corners);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.DrawPixel(x + 4, y + top, face.GetPixel(x, y));
}

} // namespace

TEST(ShapeSamples, ButtonFaces) {
  // The faces start at rows 4, 41 and 78, each 33 tall with a gap of 4. The last ends at row 110,
  // so 3 * 37 + 4 = 115 rows leave the same margin below, and 131 columns leave 4 on both sides of
  // 123.
  TKestoBitmap b(131, 3 * 37 + 4, KestoRGBA(236, 236, 236));
  ButtonFace(b, 4, 0, 3);
  ButtonFace(b, 41, rrTopLeftBevel | rrBottomRightBevel, 8);
  ButtonFace(b, 78, rrTopRightSquare | rrBottomRightSquare, 6);
  kesto::test::WriteSample(b, "shapes_button_faces.png", 3);
  EXPECT_EQ(b.GetPixel(4 + 61, 4 + 16).alpha, 255);
}

// The shape control's ellipse: dashed 10-pixel border, both paints gradients over the whole surface.
TEST(ShapeSamples, DashedEllipse) {
  const int w = 248, h = 242;
  TKestoBitmap b(w, h);
  TKestoGradientScanner fill(KestoRGBA(255, 240, 160), KestoRGBA(230, 90, 30), gtLinear, {0, 0}, {0, float(h)});
  TKestoGradientScanner border(KestoRGBA(255, 255, 255), KestoRGBA(20, 40, 90), gtLinear, {0, 0}, {float(w), 0});
  TKestoCanvas2D c(b);
  c.setLineJoin(pjsRound);
  c.setStrokeStyle(border);
  c.setLineStyle(psDash);
  c.setLineWidth(10);
  c.setFillStyle(fill);
  // The path is built under the scale and the scale is dropped before stroking, so the unit circle
  // becomes an ellipse while the pen stays 10 pixels wide all round. The radii are (248 - 10) / 2
  // = 119 and (242 - 10) / 2 = 116; half the pen adds 5, which makes the outline just touch the
  // bitmap's edges.
  c.save();
  c.translate(w / 2.0, h / 2.0);
  c.scale((w - 10) / 2.0, (h - 10) / 2.0);
  c.beginPath();
  c.arc(0, 0, 1, 0, 2 * kPi);
  c.restore();
  // Fill before stroke: the inner half of the border has to cover the rim of the fill.
  c.fill();
  c.stroke();
  // The background goes into a second bitmap because the alpha checks below read b, whose corners
  // must still be transparent.
  TKestoBitmap shown(w, h, KestoRGBA(250, 250, 250));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) shown.DrawPixel(x, y, b.GetPixel(x, y));
  kesto::test::WriteSample(shown, "shapes_dashed_ellipse.png");
  EXPECT_EQ(b.GetPixel(w / 2, h / 2).alpha, 255);
  EXPECT_EQ(b.GetPixel(2, 2).alpha, 0);
}

TEST(ShapeSamples, BevelFrames) {
  TKestoBitmap b(100, 50, KestoRGBA(212, 208, 200));
  TRect r = b.BoundsRect();
  // The call shrinks r by the frame width, and the last check depends on it: (0, 0, 100, 50)
  // becomes (2, 2, 98, 48), the 3-pixel gap makes it (5, 5, 95, 45), and the second frame leaves
  // (7, 7, 93, 43).
  DrawFrame3D(b, r, 2, bvRaised, KestoRGBA(255, 255, 255, 200), KestoRGBA(0, 0, 0, 160));
  r = {r.Left + 3, r.Top + 3, r.Right - 3, r.Bottom - 3};
  DrawFrame3D(b, r, 2, bvLowered, KestoRGBA(255, 255, 255, 160), KestoRGBA(0, 0, 0, 160));
  kesto::test::WriteSample(b, "shapes_bevel_frame.png", 4);
  EXPECT_EQ(r, Rect(7, 7, 93, 43));
}

// A five-pointed star: filled with a radial gradient and outlined with mitred corners; beside it the
// shape control's polygon path with rounded corners.
TEST(ShapeSamples, PolygonStars) {
  TKestoBitmap b(200, 100, KestoRGBA(255, 255, 255));
  std::vector<TPointF> star;
  for (int i = 0; i < 10; ++i) {
    // Steps of 36 degrees starting straight up, since y grows downwards; even points are tips at
    // radius 46, odd ones notches at 19.
    const double a = i * kPi / 5 - kPi / 2, r = i % 2 ? 19 : 46;
    star.push_back({float(50 + r * std::cos(a)), float(52 + r * std::sin(a))});
  }
  // The second point is the top tip, 46 above the centre, so the gradient's radius equals the
  // star's.
  TKestoGradientScanner grad(KestoRGBA(255, 230, 90), KestoRGBA(230, 120, 0), gtRadial, {50, 52}, {50, 6});
  FillPolyAntialias(b, star, TKestoPaint::Of(grad));
  TKestoPen pen;
  pen.Width = 2;
  pen.JoinStyle = pjsMiter;
  DrawPolygonAntialias(b, star, TKestoPaint::Solid(KestoRGBA(120, 60, 0)), pen);

  TKestoCanvas2D c(b);
  std::vector<TKestoPoint2D> p;
  for (int i = 0; i < 10; ++i) {
    const double a = i * kPi / 5 - kPi / 2, r = i % 2 ? 19 : 46;
    p.push_back({150 + r * std::cos(a), 52 + r * std::sin(a)});
  }
  c.beginPath();
  // Every round runs to the middle of one edge and then rounds the corner at its far end. Starting
  // in mid-edge means no corner is special: the last round wraps to p[0] and p[1], and closing the
  // path only adds the rest of a straight edge.
  for (size_t i = 0; i < p.size(); ++i) {
    const TKestoPoint2D a = p[i], n = p[(i + 1) % p.size()], nn = p[(i + 2) % p.size()];
    c.lineTo((a.x + n.x) / 2, (a.y + n.y) / 2);
    c.arcTo(n.x, n.y, nn.x, nn.y, 4);
  }
  c.closePath();
  c.setFillStyle(KestoRGBA(90, 140, 230));
  c.setStrokeStyle(KestoRGBA(20, 40, 110));
  c.setLineWidth(2);
  c.setLineJoin(pjsRound);
  c.fill();
  c.stroke();
  kesto::test::WriteSample(b, "shapes_polygon_stars.png", 2);
  EXPECT_EQ(b.GetPixel(50, 52).alpha, 255);
}
