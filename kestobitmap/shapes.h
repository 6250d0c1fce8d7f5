#pragma once
// Anti-aliased shapes on a TKestoBitmap: rounded rectangles with per-corner shapes, ellipses, polygons and
// lines. Coordinates are floats whose integer values are pixel centres, so an outline one pixel wide from
// (0, 0) to (W - 1, H - 1) covers exactly the outer ring. Cairo rasterises the coverage (coverage.h) and
// CompositeMask blends the paint with the draw mode (alpha compositing over what is there by default).
// Non-finite coordinates, non-positive widths and shapes outside the bitmap draw nothing.
#include <cstdint>
#include <optional>
#include <span>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/scanner.h"
#include "kestobitmap/shapes_pen.h"

namespace kesto {

// Corner shape flags; a corner with neither flag is an elliptic arc with the rectangle's radii, a bevel is
// the straight cut between the arc's two ends, a square corner is a right angle.
enum TRoundRectangleOption : uint8_t {
  rrTopLeftSquare = 1,
  rrTopRightSquare = 2,
  rrBottomRightSquare = 4,
  rrBottomLeftSquare = 8,
  rrTopLeftBevel = 16,
  rrTopRightBevel = 32,
  rrBottomRightBevel = 64,
  rrBottomLeftBevel = 128
};
using TRoundRectangleOptions = uint8_t; // a set of TRoundRectangleOption bits

// A rounded rectangle outline: corners and radii, as the border geometry hands it back.
struct TKestoRoundRectF {
  float Left{0}, Top{0}, Right{0}, Bottom{0}, RadiusX{0}, RadiusY{0};
};

// Rounded rectangles. The corners may come in any order; radii are made non-negative and limited to half
// the width and height. The pen is centred on the outline; a fully transparent paint leaves pixels unchanged.
// With both paints the interior is filled first and the outline stroked over it.
void RoundRectAntialias(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                        const TKestoPaint& border, float penWidth, const TKestoPaint& fill,
                        TRoundRectangleOptions options = 0, TDrawMode mode = dmDrawWithTransparency);
void RoundRectAntialias(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                        const TKestoPaint& border, float penWidth, TRoundRectangleOptions options = 0,
                        TDrawMode mode = dmDrawWithTransparency);
void FillRoundRectAntialias(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                            const TKestoPaint& fill, TRoundRectangleOptions options = 0,
                            TDrawMode mode = dmDrawWithTransparency);

// Inner edge of a border of width w laid centred on a rounded rectangle: the rectangle inset by w / 2 with
// radii reduced by 0.414214 * w (both 0 when either would not be positive); none unless the rectangle is
// wider and taller than w. The corner options stay those of the rectangle.
std::optional<TKestoRoundRectF> ComputeInnerBorderOutline(float x1, float y1, float x2, float y2, float rx, float ry,
                                                          float w, TRoundRectangleOptions options = 0);

// The light line of a bordered body: a band lightWidth wide just inside a border of borderWidth, stroked
// on the inner outline of a border of borderWidth + lightWidth. Nothing when lightWidth <= 0 or the body
// is too small for it.
void DrawInnerBorderLight(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, float rx, float ry,
                          float borderWidth, float lightWidth, const TKestoPaint& light,
                          TRoundRectangleOptions options = 0);

// Ellipses around (x, y) with radii rx, ry (negative radii count as their size).
void EllipseAntialias(TKestoBitmap& bmp, float x, float y, float rx, float ry, const TKestoPaint& border,
                      float penWidth, const TKestoPaint& fill, TDrawMode mode = dmDrawWithTransparency);
void EllipseAntialias(TKestoBitmap& bmp, float x, float y, float rx, float ry, const TKestoPaint& border,
                      float penWidth, TDrawMode mode = dmDrawWithTransparency);
// Outline with a full pen (dashes follow the pen's style).
void EllipseAntialias(TKestoBitmap& bmp, float x, float y, float rx, float ry, const TKestoPen& pen,
                      const TKestoPaint& border, TDrawMode mode = dmDrawWithTransparency);
void FillEllipseAntialias(TKestoBitmap& bmp, float x, float y, float rx, float ry, const TKestoPaint& fill,
                          TDrawMode mode = dmDrawWithTransparency);

// Polygon interior, non-zero winding unless evenOdd.
void FillPolyAntialias(TKestoBitmap& bmp, std::span<const TPointF> points, const TKestoPaint& fill,
                       bool evenOdd = false, TDrawMode mode = dmDrawWithTransparency);

// Lines. A polyline is open (caps at both ends); a polygon outline is closed (joins all round).
void DrawLineAntialias(TKestoBitmap& bmp, float x1, float y1, float x2, float y2, const TKestoPaint& paint, float width,
                       TPenEndCap cap = pecRound, TDrawMode mode = dmDrawWithTransparency);
void DrawPolyLineAntialias(TKestoBitmap& bmp, std::span<const TPointF> points, const TKestoPaint& paint,
                           const TKestoPen& pen, bool closed = false, TDrawMode mode = dmDrawWithTransparency);
void DrawPolygonAntialias(TKestoBitmap& bmp, std::span<const TPointF> points, const TKestoPaint& paint,
                          const TKestoPen& pen, TDrawMode mode = dmDrawWithTransparency);

} // namespace kesto
