/*
 * Holds the shared theme table, draws boxes, arrows and scroll bars, and converts between scroll
 * positions and thumb places. Shapes are rendered into a temporary bitmap and then put on the
 * canvas at the rectangle's corner. ScrollBarGeometry supplies the rectangles that
 * DrawStockScrollBar paints and ScrollPosFromThumb reads, so the latter needs the same total and
 * page.
 */
#include "platform/stock/stock_theme.h"

#include <algorithm>

#include "kestobitmap/shapes.h"

namespace kesto {

const TStockTheme& StockTheme() {
  static const TStockTheme theme;
  return theme;
}

void DrawStockBox(TCanvas& canvas, const TRect& r, TColor fill, TColor border, int radius) {
  if (r.IsEmpty()) return;
  // Rendered apart and blended, so the anti-aliased corners respect the canvas clip.
  TKestoBitmap box(r.Width(), r.Height());
  // Coordinates name pixel centres: a width of 10 gives x2 = 9, and the borderless fill runs from
  // -0.5 to 9.5 to cover the edge pixels fully.
  const float x2 = float(r.Width() - 1), y2 = float(r.Height() - 1);
  const TKestoPaint fillPaint = TKestoPaint::Solid(ColorToKestoPixel(fill));
  const TKestoPaint borderPaint = TKestoPaint::Solid(ColorToKestoPixel(border));
  if (border == clNone)
    FillRoundRectAntialias(box, -0.5f, -0.5f, x2 + 0.5f, y2 + 0.5f, float(radius), float(radius), fillPaint);
  else if (fill == clNone) RoundRectAntialias(box, 0, 0, x2, y2, float(radius), float(radius), borderPaint, 1.0f);
  else RoundRectAntialias(box, 0, 0, x2, y2, float(radius), float(radius), borderPaint, 1.0f, fillPaint);
  canvas.DrawKesto(r.Left, r.Top, box, false);
}

void DrawStockArrow(TCanvas& canvas, const TRect& r, bool up, TColor color) {
  TKestoBitmap box(r.Width(), r.Height());
  const float cx = r.Width() / 2.0f - 0.5f, cy = r.Height() / 2.0f - 0.5f;
  const float w = std::min(4.0f, r.Width() / 3.0f), h = w / 2.0f;
  // Y grows downwards, so a negative dy lifts the tip above the two ends.
  const float dy = up ? -h : h;
  const TKestoPaint pen = TKestoPaint::Solid(ColorToKestoPixel(color));
  // Two strokes meeting at the tip.
  auto stroke = [&](float x1, float y1, float x2, float y2) { DrawLineAntialias(box, x1, y1, x2, y2, pen, 1.5f); };
  stroke(cx - w, cy - dy, cx, cy + dy);
  stroke(cx, cy + dy, cx + w, cy - dy);
  canvas.DrawKesto(r.Left, r.Top, box, false);
}

TScrollGeometry ScrollBarGeometry(const TRect& track, int total, int page, int pos) {
  TScrollGeometry g;
  g.Track = track;
  const int len = track.Height();
  // Returning here also keeps a zero total out of the division below.
  if (total <= 0 || page >= total || len <= 0) {
    g.Thumb = track;
    return g;
  }
  // With len 200 and page 10, a total of 100 gives 20 pixels, while 1000 would give 2 and is
  // raised to 16.
  const int thumbLen = std::max(std::min(len, 16), int(int64_t(len) * page / total));
  const int range = total - page;
  // The position scales over the free travel: 180 free pixels, range 90 and pos 45 put the thumb
  // at 90.
  const int top = range > 0 ? int(int64_t(len - thumbLen) * std::clamp(pos, 0, range) / range) : 0;
  g.Thumb = Rect(track.Left, track.Top + top, track.Right, track.Top + top + thumbLen);
  return g;
}

void DrawStockScrollBar(TCanvas& canvas, const TScrollGeometry& g, bool hot) {
  const TStockTheme& t = StockTheme();
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(t.ScrollTrack);
  canvas.FillRect(g.Track);
  TRect thumb = Rect(g.Thumb.Left + 2, g.Thumb.Top + 1, g.Thumb.Right - 2, g.Thumb.Bottom - 1);
  DrawStockBox(canvas, thumb, hot ? t.ScrollThumbHot : t.ScrollThumb, clNone, thumb.Width() / 2);
}

int ScrollPosFromThumb(const TScrollGeometry& g, int total, int page, int thumbTop) {
  const int range = total - page;
  const int free = g.Track.Height() - g.Thumb.Height();
  if (range <= 0 || free <= 0) return 0;
  const int off = std::clamp(thumbTop - g.Track.Top, 0, free);
  // Adding half the divisor rounds to nearest: offset 91 of 180 over range 90 gives 46.
  return int((int64_t(off) * range + free / 2) / free);
}

} // namespace kesto
