#pragma once
// TCanvas: classic pen / brush / font drawing onto a TKestoBitmap target. A canvas is a view: it maps
// its coordinates through an origin (canvas (0,0) is target pixel `origin`) and never touches a pixel
// outside its clip rectangle, so a form's single back buffer can hand every control its own canvas.
// Rectangles are right/bottom exclusive; lines are one-pixel Bresenham lines (LineTo leaves out the
// end point) unless the pen is wider, in which case they are anti-aliased; text and ellipses are
// anti-aliased. Anti-aliased shapes and text are rasterised with the clip as their bounds, so nothing
// outside it is even computed. Pictures are drawn nearest-sampled; Draw blends, the opaque Kesto draws copy.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/geometry_types.h"
#include "kestobitmap/opaque_spans.h"
#include "platform/paint/color.h"
#include "platform/paint/font.h"
#include "platform/core/object.h"

#include "kestobitmap/text.h"
#include "kestobitmap/shapes.h"

namespace kesto {

class TBitmap;

enum TBrushStyle : uint8_t { bsSolid, bsClear };

class TBrush : public TPersistent {
public:
  KESTO_CLASS(TBrush)
  TColor Color() const { return m_color; }
  void SetColor(TColor v) { m_color = v; }
  TBrushStyle Style() const { return m_style; }
  void SetStyle(TBrushStyle v) { m_style = v; }
  void Assign(const TPersistent& Source) override;

private:
  TColor m_color{clWhite};
  TBrushStyle m_style{bsSolid};
};

class TPen : public TPersistent {
public:
  KESTO_CLASS(TPen)
  TColor Color() const { return m_color; }
  void SetColor(TColor v) { m_color = v; }
  int Width() const { return m_width; }
  void SetWidth(int v) { m_width = v < 1 ? 1 : v; }
  TPenStyle Style() const { return m_style; }
  void SetStyle(TPenStyle v) { m_style = v; }
  void Assign(const TPersistent& Source) override;

private:
  TColor m_color{clBlack};
  int m_width{1};
  TPenStyle m_style{psSolid};
};

class TCanvas : public TPersistent {
public:
  KESTO_CLASS(TCanvas)
  TCanvas();
  explicit TCanvas(TKestoBitmap* target); // whole bitmap, origin (0,0)
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // Whole target, origin (0,0); the clip follows the target's size when it is resized later.
  void SetTarget(TKestoBitmap* target);
  // `origin` and `clip` are in target pixels; the clip is also limited to the target's bounds.
  void SetTarget(TKestoBitmap* target, TPoint origin, TRect clip);
  TKestoBitmap* Target() const { return m_target; }
  bool HasTarget() const { return m_target != nullptr; }
  TPoint Origin() const { return m_origin; }
  // The clip in canvas coordinates (empty without a target).
  TRect ClipRect() const;
  // Narrows the clip to its intersection with `r` (canvas coordinates).
  void IntersectClipRect(const TRect& r);
  // Parts of the target (target pixels) that children will cover with opaque pixels after this paint:
  // fills and pictures leave them out, as their result there would be overwritten. A new target clears them.
  void SetCovered(std::vector<TRect> covered) { m_covered = std::move(covered); }

  TFont& Font() { return m_font; }
  const TFont& Font() const { return m_font; }
  TBrush& Brush() { return m_brush; }
  const TBrush& Brush() const { return m_brush; }
  TPen& Pen() { return m_pen; }
  const TPen& Pen() const { return m_pen; }
  // Used by the TextRect overload without a style argument.
  TTextStyle& TextStyle() { return m_textStyle; }

  // Brush colour over `r` (nothing when the brush is clear).
  void FillRect(const TRect& r);
  void FillRect(int x1, int y1, int x2, int y2) { FillRect(Rect(x1, y1, x2, y2)); }
  // One-pixel frame in the brush colour.
  void FrameRect(const TRect& r);
  // Brush fill inside, pen outline along the rectangle's edge pixels.
  void Rectangle(const TRect& r);
  void Rectangle(int x1, int y1, int x2, int y2) { Rectangle(Rect(x1, y1, x2, y2)); }
  // Ellipse inscribed in the rectangle: brush fill, pen outline.
  void Ellipse(const TRect& r);
  void Ellipse(int x1, int y1, int x2, int y2) { Ellipse(Rect(x1, y1, x2, y2)); }
  // Closed polygon: brush fill, pen outline.
  void Polygon(const std::vector<TPoint>& points);

  TPoint PenPos() const { return m_penPos; }
  void SetPenPos(TPoint p) { m_penPos = p; }
  void MoveTo(int x, int y) { m_penPos = {x, y}; }
  void LineTo(int x, int y); // the end point is not drawn; the pen position moves there
  void Line(int x1, int y1, int x2, int y2);
  void Line(TPoint a, TPoint b) { Line(a.X, a.Y, b.X, b.Y); }
  void Polyline(const std::vector<TPoint>& points);

  // Text with its top-left at (x, y) in the font's colour; the brush fills the text box first unless clear.
  void TextOut(int x, int y, std::string_view text);
  TSize TextExtent(std::string_view text) const;
  int TextWidth(std::string_view text) const { return TextExtent(text).cx; }
  int TextHeight(std::string_view text) const { return TextExtent(text).cy; }
  // Text inside `r`: with left alignment the text starts at x, with top layout at y; other alignments
  // and layouts place it within r. Style.Clipping keeps it inside r. No brush fill.
  void TextRect(const TRect& r, int x, int y, std::string_view text, const TTextStyle& style);
  void TextRect(const TRect& r, int x, int y, std::string_view text) { TextRect(r, x, y, text, m_textStyle); }

  // Pictures, alpha-blended over the canvas.
  void Draw(int x, int y, const TBitmap& picture);
  void StretchDraw(const TRect& r, const TBitmap& picture); // nearest-neighbour to r's size
  // Drawing-library bitmaps: opaque = plain copy of the pixels (alpha included), else alpha-blended.
  void DrawKesto(int x, int y, const TKestoBitmap& bmp, bool opaque);
  // Blended as DrawKesto(x, y, bmp, false) does, with the opaque spans of `bmp` copied (null or spans of
  // another size: all blended).
  void DrawKesto(int x, int y, const TKestoBitmap& bmp, const TKestoOpaqueSpans* opaque);
  void StretchDrawKesto(const TRect& r, const TKestoBitmap& bmp, bool opaque);

  // RGB of a pixel (clNone outside the clip); setting writes an opaque pixel.
  TColor Pixels(int x, int y) const;
  void SetPixels(int x, int y, TColor c);

private:
  TRect DeviceClip() const;                                  // clip in target pixels, within the target's bounds
  void Pixel(int dx, int dy, TKestoPixel c, TDrawMode mode); // target pixel, clipped
  void PenLine(int x1, int y1, int x2, int y2, bool drawLast);

  TKestoBitmap* m_target{nullptr};
  TPoint m_origin{};
  TRect m_clip{};
  bool m_clipFollowsTarget{true};
  std::vector<TRect> m_covered;
  TFont m_font;
  TBrush m_brush;
  TPen m_pen;
  TTextStyle m_textStyle{};
  TPoint m_penPos{};
};

// Aims a control's canvas at the back buffer for one paint and takes the target away when the scope
// ends, also when the paint throws; unless the paint freed the owner (`alive`), and the canvas with it.
class TCanvasPaintScope {
public:
  TCanvasPaintScope(TCanvas& canvas, std::weak_ptr<void> alive, TKestoBitmap& buffer, TPoint origin, const TRect& clip)
      : m_canvas(canvas), m_alive(std::move(alive)) {
    m_canvas.SetTarget(&buffer, origin, clip);
  }
  ~TCanvasPaintScope() {
    if (!m_alive.expired()) m_canvas.SetTarget(nullptr);
  }
  TCanvasPaintScope(const TCanvasPaintScope&) = delete;
  TCanvasPaintScope& operator=(const TCanvasPaintScope&) = delete;

private:
  TCanvas& m_canvas;
  std::weak_ptr<void> m_alive;
};

} // namespace kesto
