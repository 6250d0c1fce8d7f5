/*
 * Tests canvas drawing by painting on a bitmap of one known colour and then examining which pixels
 * changed. A canvas is bound either to a whole bitmap or, through SetTarget, to a view with an
 * origin and a clip. The clip is given in target coordinates, while drawing calls use canvas
 * coordinates that the origin shifts. ChangedPixels supplies the count and bounding box that many
 * of the tests compare, and single pixels are sampled for colour. Exact values are expected where
 * the result is fixed, and ranges where smoothing or a dash pattern decides.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/paint/canvas.h"
#include "platform/paint/picture.h"

namespace kesto {
namespace {

constexpr TKestoPixel kBack{10, 20, 30, 255};
constexpr TKestoPixel kRed = KestoRGBA(255, 0, 0);

// Counts the pixels of `b` that differ from the background, and their bounding box.
struct Changed {
  int count{0};
  TRect box{};
};
// The box starts empty and grows by one-pixel rectangles, which relies on UnionRect ignoring an
// empty operand; otherwise each box would reach back to (0, 0). A pixel painted in exactly the
// background colour is not counted.
Changed ChangedPixels(const TKestoBitmap& b, TKestoPixel back = kBack) {
  Changed c;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.GetPixel(x, y) != back) {
        ++c.count;
        c.box = UnionRect(c.box, Rect(x, y, x + 1, y + 1));
      }
  return c;
}

TEST(Canvas, APictureWithItsOpaqueSpansDrawsTheBytesOfItsBlend) {
  // A face with soft edges, an opaque middle and a translucent hole, over a translucent target, drawn
  // at places that cut it on every side; the spans copy, everything else blends.
  TKestoBitmap face(23, 9);
  for (int y = 0; y < face.Height(); ++y)
    for (int x = 0; x < face.Width(); ++x) {
      // Distance to the nearest border: 0 gives alpha 40, 1 gives 100, and from 2 on the face is
      // opaque except for column 11 with 90. Each middle row therefore has two opaque runs, x 2 to
      // 10 and 12 to 20.
      const int edge = std::min({x, y, face.Width() - 1 - x, face.Height() - 1 - y});
      const uint8_t a = edge >= 2 ? (x == 11 ? 90 : 255) : uint8_t(60 * edge + 40);
      face.SetPixel(x, y, TKestoPixel{uint8_t(10 * x), uint8_t(25 * y), uint8_t(x * y), a});
    }
  const TKestoOpaqueSpans spans = TKestoOpaqueSpans::Of(face);
  // With origin (3, 1) and clip (1, 1)-(36, 18), the first place lies wholly inside, the second is
  // cut at left and top, the third at right and bottom, the fourth misses the clip, and the last
  // is cut at the top and ends exactly on the right edge.
  const TPoint places[] = {Point(4, 3), Point(-5, -2), Point(25, 14), Point(-30, 0), Point(10, -4)};
  for (TPoint at : places) {
    TKestoBitmap want(40, 20, TKestoPixel{200, 100, 50, 140}), got = want;
    TCanvas a(&want), b(&got);
    for (TCanvas* c : {&a, &b}) c->SetTarget(c->Target(), Point(3, 1), Rect(1, 1, 36, 18));
    a.DrawKesto(at.X, at.Y, face, false);
    b.DrawKesto(at.X, at.Y, face, &spans);
    // Comparing raw bytes covers alpha too, which matters because the target itself is
    // translucent.
    EXPECT_EQ(0, std::memcmp(want.Data(), got.Data(), size_t(want.PixelCount()) * sizeof(TKestoPixel)))
        << at.X << "," << at.Y;
  }
}

TEST(Canvas, FillRectGoesThroughOriginAndStopsAtTheClip) {
  struct Case {
    TPoint origin;
    TRect clip;
    TRect fill;
    TRect expect;
  };
  const Case cases[] = {
      {{0, 0}, Rect(0, 0, 20, 20), Rect(2, 3, 6, 5), Rect(2, 3, 6, 5)},
      {{5, 4}, Rect(5, 4, 15, 14), Rect(0, 0, 3, 2), Rect(5, 4, 8, 6)},           // canvas (0,0) is target (5,4)
      {{5, 4}, Rect(5, 4, 15, 14), Rect(-10, -10, 100, 100), Rect(5, 4, 15, 14)}, // clipped on all sides
      {{5, 4}, Rect(5, 4, 15, 14), Rect(10, 10, 20, 20), TRect{}},                // wholly outside the clip
      {{-3, -3}, Rect(-10, -10, 30, 30), Rect(0, 0, 40, 40), Rect(0, 0, 20, 20)}, // clip limited to the target
      {{2, 2}, Rect(0, 0, 20, 20), Rect(4, 4, 2, 2), TRect{}},                    // inverted rectangle: nothing
  };
  for (const Case& c : cases) {
    TKestoBitmap b(20, 20, kBack);
    TCanvas cv;
    cv.SetTarget(&b, c.origin, c.clip);
    cv.Brush().SetColor(clRed);
    cv.FillRect(c.fill);
    const Changed ch = ChangedPixels(b);
    const TRect want = c.expect;
    EXPECT_EQ(ch.box, want) << "fill " << c.fill.Left << "," << c.fill.Top << " origin " << c.origin.X;
    // A count equal to the box's area proves the fill has no holes, which the box alone would not
    // show.
    EXPECT_EQ(ch.count, want.Width() * want.Height());
    // An empty result has no pixel to sample.
    if (ch.count) { EXPECT_EQ(b.GetPixel(want.Left, want.Top), kRed); }
  }
}

TEST(Canvas, ClipRectIsInCanvasCoordinatesAndOnlyNarrows) {
  TKestoBitmap b(20, 20, kBack);
  TCanvas cv;
  cv.SetTarget(&b, {5, 4}, Rect(5, 4, 15, 14));
  // The target clip minus the origin: (5, 4)-(15, 14) less (5, 4) is (0, 0)-(10, 10).
  EXPECT_EQ(cv.ClipRect(), Rect(0, 0, 10, 10));
  cv.IntersectClipRect(Rect(2, 2, 50, 50));
  EXPECT_EQ(cv.ClipRect(), Rect(2, 2, 10, 10));
  // The left and top stay at 2 although this rectangle begins at -5, since an intersection cannot
  // widen the clip; only right and bottom move in to 4.
  cv.IntersectClipRect(Rect(-5, -5, 4, 4));
  EXPECT_EQ(cv.ClipRect(), Rect(2, 2, 4, 4));
  cv.Brush().SetColor(clRed);
  cv.FillRect(Rect(0, 0, 10, 10));
  // The remaining clip (2, 2)-(4, 4) plus the origin (5, 4) gives these target coordinates.
  EXPECT_EQ(ChangedPixels(b).box, Rect(7, 6, 9, 8));
  EXPECT_EQ(cv.Pixels(2, 2), clRed);
  EXPECT_EQ(cv.Pixels(1, 2), clNone); // outside the clip

  TCanvas none;
  EXPECT_TRUE(none.ClipRect().IsEmpty());
  none.FillRect(Rect(0, 0, 5, 5)); // no target: nothing, no crash
  EXPECT_EQ(none.Pixels(0, 0), clNone);
}

TEST(Canvas, WholeTargetClipFollowsAResize) {
  TKestoBitmap b(4, 4, kBack);
  TCanvas cv(&b);
  // Assignment replaces the contents of the same object, so the canvas's pointer stays valid. The
  // clip must come from the bitmap's present size: 8 x 6 is the 48 pixels expected below, where a
  // remembered 4 x 4 clip would allow 16.
  b = TKestoBitmap(8, 6, kBack);
  EXPECT_EQ(cv.ClipRect(), Rect(0, 0, 8, 6));
  cv.Brush().SetColor(clRed);
  cv.FillRect(Rect(0, 0, 100, 100));
  EXPECT_EQ(ChangedPixels(b).count, 48);
}

TEST(Canvas, ClearBrushFillsNothingAndFrameRectIsOnePixel) {
  TKestoBitmap b(10, 10, kBack);
  TCanvas cv(&b);
  cv.Brush().SetStyle(bsClear);
  cv.FillRect(Rect(0, 0, 10, 10));
  EXPECT_EQ(ChangedPixels(b).count, 0);
  cv.Brush().SetStyle(bsSolid);
  cv.Brush().SetColor(clRed);
  cv.FrameRect(Rect(1, 1, 6, 5));
  const Changed ch = ChangedPixels(b);
  EXPECT_EQ(ch.box, Rect(1, 1, 6, 5));
  // The frame is 5 wide and 4 high: two full rows of 5, plus 2 more pixels on each side between
  // them, 14 in all.
  EXPECT_EQ(ch.count, 2 * 5 + 2 * 2);
}

TEST(Canvas, RectangleOutlinesEdgePixelsWithThePen) {
  TKestoBitmap b(10, 10, kBack);
  TCanvas cv(&b);
  cv.Brush().SetColor(clWhite);
  cv.Pen().SetColor(clRed);
  cv.Rectangle(Rect(2, 2, 7, 6));
  // Right and bottom are exclusive, so for (2, 2)-(7, 6) the outline's last column is 6 and its
  // last row 5. The points are the four corners and one pixel from each side.
  for (auto [x, y] : {std::pair{2, 2}, {6, 2}, {6, 5}, {2, 5}, {4, 2}, {2, 4}, {6, 4}, {4, 5}})
    EXPECT_EQ(b.GetPixel(x, y), kRed) << x << "," << y;
  EXPECT_EQ(b.GetPixel(4, 3), KestoWhite);
  EXPECT_EQ(ChangedPixels(b).box, Rect(2, 2, 7, 6));

  cv.Pen().SetWidth(3); // wide pens stay inside
  // Without this reset the box below would also take in the first rectangle.
  b.Fill(kBack);
  cv.Rectangle(Rect(0, 0, 8, 8));
  EXPECT_EQ(ChangedPixels(b).box, Rect(0, 0, 8, 8));
  // A pen 3 wide covers offsets 0 to 2 from the edge, so (2, 2) is its innermost corner and the
  // brush begins at (3, 3).
  EXPECT_EQ(b.GetPixel(2, 2), kRed);
  EXPECT_EQ(b.GetPixel(3, 3), KestoWhite);
}

TEST(Canvas, LineToLeavesOutTheEndPointAndMovesThePen) {
  struct Case {
    TPoint a, b;
    int pixels;
  };
  // The pixel count is the longer of the two distances: (6, 2) to (1, 4) goes 5 across and 2 down,
  // so 5. Equal points draw nothing, yet the pen position is still checked.
  const Case cases[] = {
      {{1, 1}, {6, 1}, 5}, {{1, 1}, {1, 6}, 5}, {{0, 0}, {5, 5}, 5}, {{6, 2}, {1, 4}, 5}, {{3, 3}, {3, 3}, 0}};
  for (const Case& c : cases) {
    TKestoBitmap b(10, 10, kBack);
    TCanvas cv(&b);
    cv.Pen().SetColor(clRed);
    cv.MoveTo(c.a.X, c.a.Y);
    cv.LineTo(c.b.X, c.b.Y);
    EXPECT_EQ(cv.PenPos(), c.b);
    EXPECT_EQ(ChangedPixels(b).count, c.pixels) << c.a.X << "," << c.a.Y << " -> " << c.b.X << "," << c.b.Y;
    if (c.pixels) {
      EXPECT_EQ(b.GetPixel(c.a.X, c.a.Y), kRed);
      // With the end left open, a following LineTo starts on that pixel and joined segments do not
      // paint it twice.
      EXPECT_EQ(b.GetPixel(c.b.X, c.b.Y), kBack);
    }
  }
}

TEST(Canvas, DashedPenLeavesGaps) {
  TKestoBitmap b(60, 3, kBack);
  TCanvas cv(&b);
  cv.Pen().SetStyle(psDash);
  cv.Line(0, 1, 60, 1);
  const int n = ChangedPixels(b).count;
  // The wide range only asks for both dashes and gaps in a 60-pixel line, without fixing the
  // pattern's lengths.
  EXPECT_GT(n, 15);
  EXPECT_LT(n, 50);
  cv.Pen().SetStyle(psClear);
  b.Fill(kBack);
  cv.Line(0, 1, 60, 1);
  EXPECT_EQ(ChangedPixels(b).count, 0);
}

// A one-pixel canvas line walks the same pixels as the bitmap's own line (end left out), through the
// canvas origin; a dashed pen lights only some of those, in runs along the line.
TEST(Canvas, OnePixelLinesWalkTheBitmapLinesPixels) {
  // The rectangles serve as pairs of end points, so right may be less than left. They run shallow
  // rightward, shallow leftward, steep upward, straight up and level.
  const TRect lines[] = {Rect(1, 1, 17, 6), Rect(17, 2, 3, 11), Rect(4, 12, 6, 0), Rect(2, 9, 2, 1), Rect(0, 5, 18, 5)};
  const TPoint origin{2, 1};
  for (const TRect& l : lines) {
    TKestoBitmap expected(22, 16, kBack);
    // The bitmap's own line takes target coordinates, so the origin is added by hand here, while
    // the canvas adds it itself.
    expected.DrawLine(l.Left + origin.X, l.Top + origin.Y, l.Right + origin.X, l.Bottom + origin.Y, kRed, false);
    for (TPenStyle style : {psSolid, psDash, psDot}) {
      SCOPED_TRACE(testing::Message() << l.Left << "," << l.Top << " -> " << l.Right << "," << l.Bottom << " style "
                                      << int(style));
      TKestoBitmap b(22, 16, kBack);
      TCanvas cv;
      cv.SetTarget(&b, origin, b.BoundsRect());
      cv.Pen().SetColor(clRed);
      cv.Pen().SetStyle(style);
      cv.Line(l.Left, l.Top, l.Right, l.Bottom);
      int lit = 0, strayed = 0;
      for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
          lit += b.GetPixel(x, y) == kRed;
          // Counts painted pixels of whatever colour that lie off the reference line, so a blended
          // pixel beside it is caught as well.
          strayed += b.GetPixel(x, y) != kBack && expected.GetPixel(x, y) != kRed;
        }
      const int along = ChangedPixels(expected).count;
      EXPECT_EQ(strayed, 0);
      if (style == psSolid) EXPECT_EQ(lit, along);
      else EXPECT_TRUE(lit > 0 && lit < along) << lit << " of " << along;
    }
  }
}

TEST(Canvas, EllipseStaysInsideItsRectangleAndTheClip) {
  TKestoBitmap b(30, 30, kBack);
  TCanvas cv;
  cv.SetTarget(&b, {5, 5}, Rect(0, 0, 30, 20));
  cv.Brush().SetColor(clWhite);
  cv.Pen().SetColor(clRed);
  cv.Ellipse(Rect(0, 0, 20, 20));
  const Changed ch = ChangedPixels(b);
  // Shifted by (5, 5) the ellipse spans (5, 5)-(25, 25), and the clip's bottom at 20 cuts off the
  // rest.
  EXPECT_EQ(ch.box, Rect(5, 5, 25, 20));
  EXPECT_EQ(b.GetPixel(15, 15), KestoWhite); // centre: brush
  EXPECT_EQ(b.GetPixel(5, 5), kBack);        // the rectangle's corner stays
  // Row 14 is next to the ellipse's middle, where it touches the left edge. Limits instead of an
  // exact red leave room for a slightly blended edge.
  EXPECT_GT(b.GetPixel(5, 14).red, 230);     // left edge pixel: pen
  EXPECT_LT(b.GetPixel(5, 14).green, 40);
}

TEST(Canvas, StretchDrawScalesToTheRectangleNearestSampled) {
  TBitmap pic(2, 2);
  TKestoBitmap& p = pic.AsKestoBitmap();
  p.SetPixel(0, 0, kRed);
  p.SetPixel(1, 0, KestoRGBA(0, 255, 0));
  p.SetPixel(0, 1, KestoRGBA(0, 0, 255));
  p.SetPixel(1, 1, KestoWhite);
  struct Case {
    TRect r;
  };
  // The sizes are 8 x 4, 1 x 1 and 3 x 7: an even enlargement, a reduction and one that does not
  // divide evenly.
  for (const Case c : {Case{Rect(1, 1, 9, 5)}, Case{Rect(0, 0, 1, 1)}, Case{Rect(3, 2, 6, 9)}}) {
    TKestoBitmap b(12, 12, kBack);
    TCanvas cv(&b);
    cv.StretchDraw(c.r, pic);
    const Changed ch = ChangedPixels(b);
    EXPECT_EQ(ch.box, c.r);
    EXPECT_EQ(ch.count, c.r.Width() * c.r.Height());
    if (c.r.Width() > 1 && c.r.Height() > 1) {
      EXPECT_EQ(b.GetPixel(c.r.Left, c.r.Top), kRed);
      EXPECT_EQ(b.GetPixel(c.r.Right - 1, c.r.Bottom - 1), KestoWhite);
    } else {
      // The centre of a single target pixel maps to 0.5 * 2 = 1 on both axes, which is source
      // pixel (1, 1), the white one.
      EXPECT_EQ(b.GetPixel(c.r.Left, c.r.Top), KestoWhite); // one pixel samples the source's centre
    }
  }
  TKestoBitmap b(12, 12, kBack);
  TCanvas cv(&b);
  cv.StretchDraw(Rect(5, 5, 5, 9), pic); // empty target rectangle
  TBitmap empty;
  cv.StretchDraw(Rect(0, 0, 5, 5), empty);
  EXPECT_EQ(ChangedPixels(b).count, 0);
}

TEST(Canvas, DrawBlendsUnlessOpaque) {
  TKestoBitmap src(2, 1);
  src.SetPixel(0, 0, KestoRGBA(255, 255, 255, 128)); // half white
  // pixel (1, 0) stays fully transparent
  TKestoBitmap b(4, 4, KestoBlack);
  TCanvas cv;
  cv.SetTarget(&b, {1, 1}, Rect(0, 0, 4, 4));
  cv.DrawKesto(0, 0, src, false);
  // White at alpha 128 over opaque black gives 255 * 128 / 255 = 128 per channel, and the target
  // stays opaque.
  EXPECT_EQ(b.GetPixel(1, 1), KestoRGBA(128, 128, 128, 255));
  EXPECT_EQ(b.GetPixel(2, 1), KestoBlack);
  cv.DrawKesto(0, 1, src, true); // opaque: the pixels as they are, alpha included
  EXPECT_EQ(b.GetPixel(1, 2), KestoRGBA(255, 255, 255, 128));
  EXPECT_EQ(b.GetPixel(2, 2), KestoTransparent);
  // Canvas (2, -1) is target (3, 0), so the first source pixel lands in the last column and the
  // second falls off the right side.
  cv.DrawKesto(2, -1, src, false); // partly outside the target: clipped
  EXPECT_EQ(b.GetPixel(3, 0), KestoRGBA(128, 128, 128, 255));

  TBitmap pic(1, 1);
  pic.AsKestoBitmap().SetPixel(0, 0, KestoRGBA(255, 0, 0, 64));
  // Draw blends as well: canvas (2, 2) is target (3, 3), where red at alpha 64 over black leaves
  // 64.
  cv.Draw(2, 2, pic);
  EXPECT_EQ(b.GetPixel(3, 3), KestoRGBA(64, 0, 0, 255));
}

TEST(Canvas, DrawingABitmapOntoItselfReadsTheOldPixels) {
  TKestoBitmap b(4, 1, kBack);
  b.SetPixel(0, 0, kRed);
  TCanvas cv(&b);
  // Copying in place from left to right would carry the red along the row. Pixel 2 must receive
  // what pixel 1 held before the call, the background.
  cv.DrawKesto(1, 0, b, true);
  EXPECT_EQ(b.GetPixel(1, 0), kRed);
  EXPECT_EQ(b.GetPixel(2, 0), kBack);
}

TEST(Canvas, BrushAndPenAssignCopyAndRefuseStrangers) {
  TBrush a, c;
  a.SetColor(clRed);
  a.SetStyle(bsClear);
  c.Assign(a);
  EXPECT_EQ(c.Color(), clRed);
  EXPECT_EQ(c.Style(), bsClear);
  TPen p, q;
  p.SetWidth(4);
  p.SetStyle(psDot);
  q.Assign(p);
  EXPECT_EQ(q.Width(), 4);
  EXPECT_EQ(q.Style(), psDot);
  // FAIL is reached only if Assign returns normally, and an exception of another type is not
  // caught here, so it fails the test too.
  try {
    q.Assign(a);
    FAIL() << "assigning a brush to a pen must fail";
  } catch (const EConvertError& e) { EXPECT_STREQ(e.what(), "Cannot assign a TBrush to a TPen."); }
}

} // namespace
} // namespace kesto
