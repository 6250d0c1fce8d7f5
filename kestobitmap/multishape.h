#pragma once
// Several shapes filled in one pass. The first added shape lies on top: at every pixel each shape takes
// at most the coverage that the shapes before it left over, so shapes that meet along an edge leave no
// seam (their anti-aliased coverages add up instead of blending twice), and a border added before a fill
// hides the fill beneath it. The mix of paints is then composited once onto the bitmap.
#include <span>
#include <vector>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/coverage.h"
#include "kestobitmap/scanner.h"
#include "kestobitmap/shapes.h"

namespace kesto {

class TKestoMultiShapeFiller {
public:
  // Coordinates as for the shapes of shapes.h (integer values on pixel centres). Scanner paints are not
  // owned and must live until Draw.
  void AddRoundRectangle(float x1, float y1, float x2, float y2, float rx, float ry, const TKestoPaint& paint,
                         TRoundRectangleOptions options = 0);
  // The border of width `width` centred on the rounded rectangle's outline.
  void AddRoundRectangleBorder(float x1, float y1, float x2, float y2, float rx, float ry, float width,
                               const TKestoPaint& paint, TRoundRectangleOptions options = 0);
  void AddRectangle(float x1, float y1, float x2, float y2, const TKestoPaint& paint);
  void AddEllipse(float x, float y, float rx, float ry, const TKestoPaint& paint);
  void AddEllipseBorder(float x, float y, float rx, float ry, float width, const TKestoPaint& paint);
  void AddPolygon(std::span<const TPointF> points, const TKestoPaint& paint, bool evenOdd = false);

  // Off: every pixel is either in a shape (coverage at least one half) or not.
  bool Antialiasing() const { return m_antialiasing; }
  void SetAntialiasing(bool v) { m_antialiasing = v; }

  int ShapeCount() const { return int(m_shapes.size()); }
  void Clear() { m_shapes.clear(); }

  // Composites all shapes onto bmp (clipped to it). The shapes stay and may be drawn again.
  // Runs of pixels that one shape alone covers go straight to the span compositor with its paint.
  void Draw(TKestoBitmap& bmp, TDrawMode mode = dmDrawWithTransparency) const;
  // The same bytes, every pixel mixed over all shapes: the reference Draw is checked against.
  void DrawReference(TKestoBitmap& bmp, TDrawMode mode = dmDrawWithTransparency) const;

private:
  struct TShape {
    TKestoPath2D Path;
    bool Stroked{false};
    TKestoStrokeStyle Stroke;
    bool EvenOdd{false};
    TKestoPaint Paint;
  };
  void Add(TShape shape);
  struct TMask;
  // The shapes' coverage masks and the rectangle they span together (empty: nothing to draw).
  TRect RenderMasks(const TKestoBitmap& bmp, std::vector<TMask>& masks) const;

  std::vector<TShape> m_shapes;
  bool m_antialiasing{true};
};

} // namespace kesto
