/*
 * Draws shapes, lines, text and bitmaps onto a bitmap handed in by SetTarget. Callers use logical
 * coordinates; the drawing methods add m_origin to get device coordinates and cut the result to
 * DeviceClip before touching pixels. Fills are written as opaque rows, one-pixel lines go pixel by
 * pixel through Pixel, and ellipses, polygon fills and wide lines are rendered to a coverage mask
 * and composited. FillRect and StretchDrawKesto also run their area through Uncovered with
 * m_covered. A target must be set first; without one the drawing calls do nothing.
 */
#include "platform/paint/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kestobitmap/composite.h"
#include "kestobitmap/coverage.h"
#include "kestobitmap/line_walk.h"
#include "kestobitmap/opaque_spans.h"
#if __has_include("kestobitmap/pixel_span.h")
#include "kestobitmap/pixel_span.h"
#endif
#include "platform/paint/canvas_text.h"
#include "platform/paint/picture.h"
#include "platform/paint/uncovered.h"

namespace kesto {
namespace {

TRect Offset(const TRect& r, TPoint d) { return {r.Left + d.X, r.Top + d.Y, r.Right + d.X, r.Bottom + d.Y}; }

// With alpha fixed at 255, the antialiased shapes blend by their coverage alone.
TKestoPixel Opaque(TColor c) { return ColorToKestoPixel(c, 255); }

} // namespace

void TBrush::Assign(const TPersistent& Source) {
  // The pointer form of the cast gives null for another class instead of throwing, and the base
  // Assign then deals with that source.
  const auto* src = dynamic_cast<const TBrush*>(&Source);
  if (!src) {
    TPersistent::Assign(Source);
    return;
  }
  m_color = src->m_color;
  m_style = src->m_style;
}

void TPen::Assign(const TPersistent& Source) {
  const auto* src = dynamic_cast<const TPen*>(&Source);
  if (!src) {
    TPersistent::Assign(Source);
    return;
  }
  m_color = src->m_color;
  m_width = src->m_width;
  m_style = src->m_style;
}

TCanvas::TCanvas() = default;
TCanvas::TCanvas(TKestoBitmap* target) { SetTarget(target); }
TCanvas::~TCanvas() = default;

// The empty m_clip is not read while m_clipFollowsTarget is set: DeviceClip asks the bitmap for
// its bounds on each call, so a later change of its size is picked up.
void TCanvas::SetTarget(TKestoBitmap* target) {
  m_target = target;
  m_origin = {};
  m_clip = {};
  m_clipFollowsTarget = true;
  m_covered.clear();
}

// `clip` is in device coordinates and may reach beyond the bitmap, since DeviceClip cuts it on
// each use. The covered rectangles are dropped because they were meant for the previous target.
void TCanvas::SetTarget(TKestoBitmap* target, TPoint origin, TRect clip) {
  m_target = target;
  m_origin = origin;
  m_clip = clip;
  m_clipFollowsTarget = false;
  m_covered.clear();
}

// An empty result for a null target is what keeps Pixel and Pixels from dereferencing it, as they
// make no test of their own.
TRect TCanvas::DeviceClip() const {
  if (!m_target) return {};
  return m_clipFollowsTarget ? m_target->BoundsRect() : IntersectRect(m_clip, m_target->BoundsRect());
}

TRect TCanvas::ClipRect() const {
  const TRect c = DeviceClip();
  return c.IsEmpty() ? TRect{} : Offset(c, {-m_origin.X, -m_origin.Y});
}

// Starts from the current clip, so it can only narrow it. With origin (10, 10) on a 40 × 40
// bitmap, `r` = (0, 0, 50, 50) becomes (10, 10, 60, 60) and is cut to (10, 10, 40, 40). From then
// on the clip is fixed and no longer grows with the bitmap.
void TCanvas::IntersectClipRect(const TRect& r) {
  m_clip = IntersectRect(DeviceClip(), Offset(r, m_origin));
  m_clipFollowsTarget = false;
}

// Takes device coordinates: callers add m_origin first.
void TCanvas::Pixel(int dx, int dy, TKestoPixel c, TDrawMode mode) {
  if (!DeviceClip().Contains(dx, dy)) return;
  CombinePixel(m_target->ScanLine(dy)[dx], c, mode);
}

// Sets every pixel of a target rectangle already clipped to the target.
static void SetArea(TKestoBitmap& t, const TRect& deviceRect, TKestoPixel c) {
  for (int y = deviceRect.Top; y < deviceRect.Bottom; ++y)
    FillPixels(t.ScanLine(y) + deviceRect.Left, size_t(deviceRect.Width()), c);
}

void TCanvas::FillRect(const TRect& r) {
  if (!m_target || m_brush.Style() == bsClear) return;
  const TRect d = IntersectRect(Offset(r, m_origin), DeviceClip());
  for (const TRect& part : Uncovered(d, m_covered)) SetArea(*m_target, part, Opaque(m_brush.Color()));
}

// Uses the brush colour, not the pen's, and does not look at the brush style. The side strips
// begin one row below the top and end one above the bottom, as the horizontal strips already hold
// the corners.
void TCanvas::FrameRect(const TRect& r) {
  if (!m_target || r.IsEmpty()) return;
  const TKestoPixel c = Opaque(m_brush.Color());
  const TRect clip = DeviceClip();
  const TRect d = Offset(r, m_origin);
  const TRect edges[] = {{d.Left, d.Top, d.Right, d.Top + 1},
                         {d.Left, d.Bottom - 1, d.Right, d.Bottom},
                         {d.Left, d.Top + 1, d.Left + 1, d.Bottom - 1},
                         {d.Right - 1, d.Top + 1, d.Right, d.Bottom - 1}};
  for (const TRect& e : edges) {
    const TRect x = IntersectRect(e, clip);
    // SetArea casts the width to size_t, so a strip that the clip removed must not reach it.
    if (!x.IsEmpty()) SetArea(*m_target, x, c);
  }
}

void TCanvas::Rectangle(const TRect& r) {
  if (!m_target || r.IsEmpty()) return;
  FillRect(r);
  if (m_pen.Style() == psClear) return;
  const int w = m_pen.Width();
  if (w == 1) {
    // Runs through the last pixels inside the right and bottom edges, and as a side effect leaves
    // the pen position at the top-left corner.
    Polyline(
        {{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}, {r.Left, r.Top}});
    // The segments leave out their end pixels, so in a 1 × 1 rectangle all four have no length;
    // this sets its single pixel.
    Pixel(r.Left + m_origin.X, r.Top + m_origin.Y, Opaque(m_pen.Color()), dmSet);
    return;
  }
  // A wide pen stays inside the rectangle, so neighbours laid edge to edge do not overlap.
  const TRect d = IntersectRect(Offset(r, m_origin), DeviceClip());
  const TRect o = Offset(r, m_origin);
  const TKestoPixel c = Opaque(m_pen.Color());
  // Limits the bands to half the rectangle, rounded up. For 5 × 9 with a pen of 4, k = min(4, 3,
  // 5) = 3: the left band covers columns 0 to 2 and the right one 2 to 4, filling the shape
  // without leaving it.
  const int k = std::min({w, (r.Width() + 1) / 2, (r.Height() + 1) / 2});
  const TRect bands[] = {{o.Left, o.Top, o.Right, o.Top + k},
                         {o.Left, o.Bottom - k, o.Right, o.Bottom},
                         {o.Left, o.Top + k, o.Left + k, o.Bottom - k},
                         {o.Right - k, o.Top + k, o.Right, o.Bottom - k}};
  for (const TRect& b : bands) {
    const TRect x = IntersectRect(b, d);
    if (!x.IsEmpty()) SetArea(*m_target, x, c);
  }
}

void TCanvas::Ellipse(const TRect& r) {
  if (!m_target || r.IsEmpty()) return;
  const bool outline = m_pen.Style() != psClear;
  const double w = outline ? m_pen.Width() : 0;
  // Pixel centres: the outline's centre line sits w / 2 inside the rectangle's outer edge.
  const double cx = m_origin.X + (r.Left + r.Right - 1) / 2.0, cy = m_origin.Y + (r.Top + r.Bottom - 1) / 2.0;
  // For a width of 10 and a pen of 2 the radius is 4, and half the pen on either side brings the
  // outline back to the full 10 pixels. A pen wider than the rectangle would give a negative
  // radius, hence the max. Without an outline w is 0 and the fill takes the whole rectangle.
  const double rx = std::max(0.0, (r.Width() - w) / 2.0), ry = std::max(0.0, (r.Height() - w) / 2.0);
  TKestoPath2D path;
  AppendEllipsePath(path, cx, cy, rx, ry);
  const TRect clip = DeviceClip();
  auto blend = [&](const TKestoCoverage& cov, TColor color) {
    if (cov.Empty()) return;
    CompositeMask(*m_target, cov.Bounds.Left, cov.Bounds.Top, cov.Data, cov.Bounds.Width(), cov.Bounds.Height(),
                  cov.Stride, TKestoPaint::Solid(Opaque(color)));
  };
  // The fill goes first and reaches the outline's centre line, so the outline then covers its soft
  // edge and no gap shows between them.
  if (m_brush.Style() != bsClear) blend(RenderCoverage(clip, path), m_brush.Color());
  if (outline) {
    TKestoPen pen;
    pen.Width = float(w);
    pen.Style = m_pen.Style();
    TKestoStrokeStyle stroke = StrokeStyleOf(pen);
    blend(RenderCoverage(clip, path, &stroke), m_pen.Color());
  }
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  if (!m_target || points.size() < 2) return;
  if (m_brush.Style() != bsClear && points.size() >= 3) {
    TKestoPath2D path;
    for (const TPoint& p : points) path.LineTo(p.X + m_origin.X, p.Y + m_origin.Y);
    path.Close();
    TKestoCoverage cov = RenderCoverage(DeviceClip(), path);
    if (!cov.Empty())
      CompositeMask(*m_target, cov.Bounds.Left, cov.Bounds.Top, cov.Data, cov.Bounds.Width(), cov.Bounds.Height(),
                    cov.Stride, TKestoPaint::Solid(Opaque(m_brush.Color())));
  }
  std::vector<TPoint> ring = points;
  // Repeating the first point makes Polyline draw the closing side. Two points get no fill, just a
  // line there and back.
  ring.push_back(points.front());
  Polyline(ring);
}

void TCanvas::LineTo(int x, int y) {
  PenLine(m_penPos.X, m_penPos.Y, x, y, false);
  // Moves the position even when PenLine drew nothing, as with a psClear pen, so a chain of calls
  // stays connected.
  m_penPos = {x, y};
}

void TCanvas::Line(int x1, int y1, int x2, int y2) {
  PenLine(x1, y1, x2, y2, false);
  m_penPos = {x2, y2};
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  m_penPos = points.front();
  // Each segment omits its end pixel and the next one starts there, so a one-pixel pen does not
  // visit joints twice. The very last point of an open line stays unpainted.
  for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y);
}

void TCanvas::PenLine(int x1, int y1, int x2, int y2, bool drawLast) {
  if (!m_target || m_pen.Style() == psClear) return;
  const TKestoPixel c = Opaque(m_pen.Color());
  x1 += m_origin.X;
  x2 += m_origin.X;
  y1 += m_origin.Y;
  y2 += m_origin.Y;
  // Wide lines take the antialiased route, where drawLast has no effect; the square caps carry
  // both ends half a pen width further.
  if (m_pen.Width() > 1) {
    TKestoPen pen;
    pen.Width = float(m_pen.Width());
    pen.Style = m_pen.Style();
    pen.EndCap = pecSquare;
    TKestoStrokeStyle stroke = StrokeStyleOf(pen);
    TKestoPath2D path;
    path.MoveTo(x1, y1);
    path.LineTo(x2, y2);
    TKestoCoverage cov = RenderCoverage(DeviceClip(), path, &stroke);
    if (!cov.Empty())
      CompositeMask(*m_target, cov.Bounds.Left, cov.Bounds.Top, cov.Data, cov.Bounds.Width(), cov.Bounds.Height(),
                    cov.Stride, TKestoPaint::Solid(c));
    return;
  }
  // One pixel wide: dashes count pixels along the major axis.
  std::vector<int> dashes;
  // A length rounded to 0 would let `--left` step past zero, and the pattern would never move on;
  // hence the minimum of 1.
  for (float d : PenStyleToDashes(m_pen.Style())) dashes.push_back(std::max(1, int(std::lround(d))));
  size_t dash = 0;
  int left = dashes.empty() ? 0 : dashes[0];
  // Even entries are drawn and odd ones skipped: lengths 3, 1 paint three pixels, skip one and
  // start over. Clipped pixels are counted too, so the pattern does not shift with the clip, but
  // it restarts with each segment.
  WalkLine(x1, y1, x2, y2, drawLast, [&](int x, int y) {
    if (dashes.empty() || dash % 2 == 0) Pixel(x, y, c, dmSet);
    if (!dashes.empty() && --left == 0) {
      dash = (dash + 1) % dashes.size();
      left = dashes[dash];
    }
  });
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
  if (!m_target) return;
  const TSize ext = TextExtent(text);
  // The background goes under the text and spans its measured extent; a bsClear brush leaves what
  // was there.
  if (m_brush.Style() != bsClear) FillRect(Rect(x, y, x + ext.cx, y + ext.cy));
  canvas_text::Draw(*m_target, DeviceClip(), m_origin.X + x, m_origin.Y + y, text, m_font);
}

TSize TCanvas::TextExtent(std::string_view text) const { return canvas_text::Extent(text, m_font); }

void TCanvas::TextRect(const TRect& r, int x, int y, std::string_view text, const TTextStyle& style) {
  if (!m_target) return;
  const TRect box = Offset(r, m_origin);
  // Without Clipping the text may run outside the box, though still not outside the canvas clip;
  // the box itself is passed on either way.
  const TRect clip = style.Clipping ? IntersectRect(box, DeviceClip()) : DeviceClip();
  canvas_text::DrawInRect(*m_target, clip, box, m_origin.X + x, m_origin.Y + y, text, m_font, style);
}

// A row of source pixels onto a row of target pixels.
static void CombineRow(TKestoPixel* d, const TKestoPixel* s, int count, TDrawMode mode) {
#if __has_include("kestobitmap/pixel_span.h")
  CombineSpan(d, s, count, mode);
#else
  for (int i = 0; i < count; ++i) CombinePixel(d[i], s[i], mode);
#endif
}

// Copies (or blends) `src`, nearest-sampled to the size of target rectangle `d`; only the part inside
// the clip is visited. A stretched row is gathered first so every row goes through one span call.
static void Blit(TKestoBitmap& dst, const TRect& clip, const TRect& d, const TKestoBitmap& src, TDrawMode mode) {
  if (src.Empty() || d.IsEmpty()) return;
  const TRect v = IntersectRect(d, clip);
  if (v.IsEmpty()) return;
  const int64_t dw = d.Width(), dh = d.Height(), sw = src.Width(), sh = src.Height();
  if (dw == sw && dh == sh) {
    for (int y = v.Top; y < v.Bottom; ++y)
      CombineRow(dst.ScanLine(y) + v.Left, src.ScanLine(y - d.Top) + (v.Left - d.Left), v.Width(), mode);
    return;
  }
  std::vector<int> columns(size_t(v.Width()));
  // Samples at pixel centres: stretching 2 columns to 4 gives 0, 0, 1, 1. The largest numerator is
  // (2·dw − 1)·sw, so the index stays below sw. Counting from d.Left rather than v.Left makes a
  // clipped part pick the same pixels as a full draw.
  for (int x = v.Left; x < v.Right; ++x)
    columns[size_t(x - v.Left)] = int(((2 * int64_t(x - d.Left) + 1) * sw) / (2 * dw));
  std::vector<TKestoPixel> row(size_t(v.Width()));
  int lastSy = -1;
  for (int y = v.Top; y < v.Bottom; ++y) {
    const int sy = int(((2 * int64_t(y - d.Top) + 1) * sh) / (2 * dh));
    // Enlarging repeats source rows, so the gathered row is reused until sy changes; -1 matches no
    // row and forces the first gathering.
    if (sy != lastSy) {
      const TKestoPixel* srow = src.ScanLine(sy);
      for (size_t i = 0; i < row.size(); ++i) row[i] = srow[columns[i]];
      lastSy = sy;
    }
    CombineRow(dst.ScanLine(y) + v.Left, row.data(), v.Width(), mode);
  }
}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
  const TKestoBitmap& b = picture.AsKestoBitmap();
  DrawKesto(x, y, b, false);
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& picture) {
  StretchDrawKesto(r, picture.AsKestoBitmap(), false);
}

void TCanvas::DrawKesto(int x, int y, const TKestoBitmap& bmp, bool opaque) {
  StretchDrawKesto(Rect(x, y, x + bmp.Width(), y + bmp.Height()), bmp, opaque);
}

void TCanvas::StretchDrawKesto(const TRect& r, const TKestoBitmap& bmp, bool opaque) {
  if (!m_target) return;
  const TDrawMode mode = opaque ? dmSet : dmDrawWithTransparency;
  // Rows written early could otherwise be read again as source for later ones.
  if (m_target == &bmp) { // reading what is being written: go through a copy
    const TKestoBitmap copy = bmp;
    Blit(*m_target, DeviceClip(), Offset(r, m_origin), copy, mode);
    return;
  }
  // Each part serves as the clip while the full rectangle still sets the scale, so the pieces join
  // without a seam.
  for (const TRect& part : Uncovered(DeviceClip(), m_covered)) Blit(*m_target, part, Offset(r, m_origin), bmp, mode);
}

void TCanvas::DrawKesto(int x, int y, const TKestoBitmap& bmp, const TKestoOpaqueSpans* opaque) {
  // Spans that do not fit this bitmap cannot be used, and drawing onto itself needs the copy made
  // in StretchDrawKesto; both cases take the plain blending route.
  if (!opaque || !opaque->Fits(bmp) || m_target == &bmp) {
    DrawKesto(x, y, bmp, false);
    return;
  }
  const TPoint at = Point(x + m_origin.X, y + m_origin.Y);
  const TRect v = IntersectRect(Rect(at.X, at.Y, at.X + bmp.Width(), at.Y + bmp.Height()), DeviceClip());
  for (int ty = v.Top; ty < v.Bottom; ++ty) {
    const TKestoOpaqueSpan& o = opaque->Row(ty - at.Y);
    // The clamps keep v.Left <= l <= r <= v.Right, so the three runs below tile the row exactly.
    // With v from 0 to 100, at.X = -10 and a span of 20 to 50, they are 0 to 10 blended, 10 to 40
    // copied and 40 to 100 blended.
    const int l = std::clamp(at.X + o.Left, v.Left, v.Right), r = std::clamp(at.X + o.Right, l, v.Right);
    TKestoPixel* d = m_target->ScanLine(ty);
    const TKestoPixel* s = bmp.ScanLine(ty - at.Y);
    CombineRow(d + v.Left, s + (v.Left - at.X), l - v.Left, dmDrawWithTransparency);
    CombineRow(d + l, s + (l - at.X), r - l, dmSet);
    CombineRow(d + r, s + (r - at.X), v.Right - r, dmDrawWithTransparency);
  }
}

TColor TCanvas::Pixels(int x, int y) const {
  const int dx = x + m_origin.X, dy = y + m_origin.Y;
  // clNone is returned for a point outside the clip too, even if the bitmap has a pixel there.
  if (!DeviceClip().Contains(dx, dy)) return clNone;
  return KestoPixelToColor(m_target->ScanLine(dy)[dx]);
}

// Leaves pen, brush and pen position alone; Pixel drops points outside the clip.
void TCanvas::SetPixels(int x, int y, TColor c) { Pixel(x + m_origin.X, y + m_origin.Y, Opaque(c), dmSet); }

} // namespace kesto
