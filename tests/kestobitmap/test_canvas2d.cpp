#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "kestobitmap/canvas2d.h"
#include "kestobitmap/gradient.h"
#include "shape_test_util.h"

using namespace kesto;
using kesto::test::AlphaSum;

namespace {

constexpr double kPi = std::numbers::pi;

// Alpha of a row as characters: '#' full, '.' empty, '+' anything between.
std::string RowMap(const TKestoBitmap& b, int y) {
  std::string s;
  for (int x = 0; x < b.Width(); ++x) {
    const int a = b.GetPixel(x, y).alpha;
    s += a == 255 ? '#' : a == 0 ? '.' : '+';
  }
  return s;
}

} // namespace

TEST(Canvas2D, IntegerCoordinatesLieOnPixelEdges) {
  TKestoBitmap b(6, 4);
  TKestoCanvas2D c(b);
  c.fillRect(1, 1, 3, 2);
  EXPECT_EQ(RowMap(b, 0), "......");
  EXPECT_EQ(RowMap(b, 1), ".###..");
  EXPECT_EQ(RowMap(b, 2), ".###..");
  TKestoBitmap l(6, 4);
  TKestoCanvas2D lc(l);
  lc.beginPath();
  lc.moveTo(2.5, 0);
  lc.lineTo(2.5, 4);
  lc.stroke();
  for (int y = 0; y < 4; ++y) EXPECT_EQ(RowMap(l, y), "..#...");
}

TEST(Canvas2D, DashPatternAlongALine) {
  TKestoBitmap b(20, 3);
  TKestoCanvas2D c(b);
  c.setLineDash({4, 2});
  c.beginPath();
  c.moveTo(0, 1.5);
  c.lineTo(20, 1.5);
  c.stroke();
  EXPECT_EQ(RowMap(b, 1), "####..####..####..##");
  c.setLineDash({3}); // odd lists repeat: 3 on, 3 off
  EXPECT_EQ(c.getLineDash(), (std::vector<double>{3, 3}));
  c.setLineDash({1, -1}); // ignored
  EXPECT_EQ(c.getLineDash(), (std::vector<double>{3, 3}));
}

TEST(Canvas2D, PenStylesGiveTheStandardPatterns) {
  struct {
    TPenStyle style;
    std::vector<double> dash;
  } cases[] = {
      {psSolid, {}}, {psDash, {6, 2}}, {psDot, {2, 2}}, {psDashDot, {6, 2, 2, 2}}, {psDashDotDot, {6, 2, 2, 2, 2, 2}}};
  for (const auto& k : cases) {
    TKestoBitmap b(4, 4);
    TKestoCanvas2D c(b);
    c.setLineStyle(k.style);
    c.setLineWidth(2); // the pattern follows the width set afterwards
    EXPECT_EQ(c.getLineDash(), k.dash) << int(k.style);
  }
  TKestoBitmap b(20, 20);
  TKestoCanvas2D c(b);
  c.setLineStyle(psClear);
  c.rect(2, 2, 10, 10);
  c.stroke();
  EXPECT_EQ(AlphaSum(b), 0);
  c.fill(); // clear affects the border only
  EXPECT_EQ(AlphaSum(b), 100);
}

// An L-shaped corner at (30, 30), 10 wide: the outer corner square (30..35, 30..35) is filled whole by a
// miter, by a quarter disc for round, and below the diagonal x + y = 65 for bevel.
TEST(Canvas2D, LineJoins) {
  struct {
    TPenJoinStyle join;
    int x, y, alpha, tolerance;
  } cases[] = {{pjsMiter, 34, 34, 255, 0},  {pjsMiter, 33, 33, 255, 0}, {pjsRound, 34, 34, 0, 0},
               {pjsRound, 32, 32, 255, 2},  {pjsBevel, 34, 34, 0, 0},   {pjsBevel, 33, 33, 0, 2},
               {pjsBevel, 32, 32, 128, 12}, {pjsBevel, 31, 31, 255, 2}};
  for (auto k : cases) {
    TKestoBitmap b(40, 40);
    TKestoCanvas2D c(b);
    c.setLineWidth(10);
    c.setLineJoin(k.join);
    c.beginPath();
    c.moveTo(10, 30);
    c.lineTo(30, 30);
    c.lineTo(30, 10);
    c.stroke();
    EXPECT_NEAR(b.GetPixel(k.x, k.y).alpha, k.alpha, k.tolerance) << int(k.join) << " at " << k.x << "," << k.y;
  }
}

TEST(Canvas2D, SaveRestoreTranslateScale) {
  TKestoBitmap b(20, 20);
  TKestoCanvas2D c(b);
  c.save();
  c.translate(10, 10);
  c.scale(2, 2);
  c.setFillStyle(KestoRGBA(255, 0, 0));
  c.fillRect(0, 0, 2, 2);
  c.restore();
  c.fillRect(0, 0, 1, 1);
  EXPECT_EQ(b.GetPixel(0, 0), KestoBlack); // style and transform back
  EXPECT_EQ(RowMap(b, 12), "..........####......");
  EXPECT_EQ(b.GetPixel(13, 13), KestoRGBA(255, 0, 0));
  c.restore(); // nothing saved: harmless
}

// The shape control's ellipse: the path is built under a scale, the stroke after the restore, so the
// border keeps one width all round.
TEST(Canvas2D, StrokeUsesTheTransformAtStrokeTime) {
  TKestoBitmap b(100, 60);
  TKestoCanvas2D c(b);
  c.setLineWidth(4);
  c.save();
  c.translate(50, 30);
  c.scale(40, 20);
  c.beginPath();
  c.arc(0, 0, 1, 0, 2 * kPi);
  c.restore();
  c.stroke();
  auto coveredAlongRow = [&](int y) {
    double s = 0;
    for (int x = 0; x < 50; ++x) s += b.GetPixel(x, y).alpha;
    return s / 255;
  };
  auto coveredAlongColumn = [&](int x) {
    double s = 0;
    for (int y = 0; y < 30; ++y) s += b.GetPixel(x, y).alpha;
    return s / 255;
  };
  EXPECT_NEAR(coveredAlongRow(30), 4, 0.2);    // left side
  EXPECT_NEAR(coveredAlongColumn(50), 4, 0.2); // top
  EXPECT_NEAR(AlphaSum(b), 2 * kPi * std::sqrt((40.0 * 40 + 20 * 20) / 2) * 4, 25);
}

// The polygon path of the shape control: midpoints joined by arcTo through each corner.
TEST(Canvas2D, ArcToRoundsCornersWithTheTangentArc) {
  for (double r : {0.0, 8.0}) {
    TKestoBitmap b(50, 50);
    TKestoCanvas2D c(b);
    const double p[4][2] = {{5, 5}, {45, 5}, {45, 45}, {5, 45}};
    c.beginPath();
    for (int i = 0; i < 4; ++i) {
      const auto& a = p[i];
      const auto& n = p[(i + 1) % 4];
      const auto& nn = p[(i + 2) % 4];
      c.lineTo((a[0] + n[0]) / 2, (a[1] + n[1]) / 2);
      c.arcTo(n[0], n[1], nn[0], nn[1], r);
    }
    c.closePath();
    c.fill();
    EXPECT_NEAR(AlphaSum(b), 40 * 40 - 4 * (1 - kPi / 4) * r * r, 1.5) << r;
    EXPECT_EQ(b.GetPixel(5, 5).alpha, r == 0 ? 255 : 0);
  }
  TKestoBitmap b(20, 4);
  TKestoCanvas2D c(b);
  c.moveTo(0, 2);
  c.arcTo(10, 2, 20, 2, 5); // in a line: straight to the corner point
  c.lineTo(20, 2);
  c.setLineWidth(2);
  c.stroke();
  EXPECT_EQ(RowMap(b, 1), "####################");
}

TEST(Canvas2D, ArcDirectionsAndScannerPaint) {
  TKestoBitmap cw(40, 40), ccw(40, 40);
  for (auto [bmp, anti] : {std::pair{&cw, false}, std::pair{&ccw, true}}) {
    TKestoCanvas2D c(*bmp);
    c.moveTo(20, 20);
    c.arc(20, 20, 15, 0, kPi / 2, anti); // a quarter clockwise (down-right) or three quarters the other way
    c.closePath();
    c.fill();
  }
  EXPECT_NEAR(AlphaSum(cw), kPi * 225 / 4, 3);
  EXPECT_NEAR(AlphaSum(ccw), kPi * 225 * 3 / 4, 4);
  EXPECT_EQ(cw.GetPixel(25, 25).alpha, 255);
  EXPECT_EQ(cw.GetPixel(15, 15).alpha, 0);

  TKestoBitmap b(10, 10);
  TKestoGradientScanner grad(KestoRGBA(255, 0, 0), KestoRGBA(0, 0, 255), gtLinear, {0, 0}, {9, 0}, false);
  TKestoCanvas2D c(b);
  c.setFillStyle(grad);
  c.fillRect(0, 0, 10, 10);
  EXPECT_EQ(b.GetPixel(0, 5), KestoRGBA(255, 0, 0));
  EXPECT_EQ(b.GetPixel(9, 5), KestoRGBA(0, 0, 255));
  c.clearRect(0, 0, 5, 10);
  EXPECT_EQ(b.GetPixel(4, 5), KestoTransparent);
  EXPECT_EQ(b.GetPixel(5, 5).alpha, 255);
}

TEST(Canvas2D, DegenerateInputDrawsNothingAndKeepsState) {
  TKestoBitmap b(20, 20);
  TKestoCanvas2D c(b);
  const double nan = std::nan("");
  c.setLineWidth(-3);
  c.setLineWidth(nan);
  EXPECT_EQ(c.lineWidth(), 1);
  c.moveTo(nan, 2);
  c.arc(10, 10, -5, 0, 1); // a negative radius is refused
  c.arcTo(1, 1, 5, 5, -1);
  c.stroke();
  c.fill();
  c.save();
  c.scale(0, 1); // not invertible: the path collapses, the stroke's pen has no area
  c.rect(2, 2, 10, 10);
  c.fill();
  c.stroke();
  c.restore();
  c.moveTo(1e300, 1e300);
  c.lineTo(-1e300, 5);
  c.stroke();
  EXPECT_EQ(AlphaSum(b), 0);
}
