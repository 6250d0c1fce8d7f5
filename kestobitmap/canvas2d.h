#pragma once
// TKestoCanvas2D: the HTML canvas 2D drawing model on a TKestoBitmap. Integer coordinates lie on pixel
// edges (a 1-wide vertical line at x = 2.5 covers exactly column 2). Path points are transformed when they
// are added; a stroke is shaped by the transform current when it is drawn. Fill and stroke paints are a
// colour or a scanner (not owned: keep it alive while it is the style). Everything is composited source
// over destination. Calls with non-finite numbers, or negative radii, are ignored instead of raising.
#include <vector>

#include "kestobitmap/bitmap.h"
#include "kestobitmap/path2d.h"
#include "kestobitmap/scanner.h"
#include "kestobitmap/shapes_pen.h"

namespace kesto {

// x' = a x + c y + e, y' = b x + d y + f, as the canvas writes it.
struct TKestoAffine2D {
  double a{1}, b{0}, c{0}, d{1}, e{0}, f{0};
  TKestoPoint2D Apply(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
  TKestoAffine2D Then(const TKestoAffine2D& m) const; // this, followed by m
  bool Invertible() const;
  TKestoAffine2D Inverse() const; // identity when not invertible
};

class TKestoCanvas2D {
public:
  explicit TKestoCanvas2D(TKestoBitmap& surface) : m_surface(surface) {}
  TKestoBitmap& Surface() { return m_surface; }

  // Drawing state: save pushes all of it (transform, styles, line settings), restore pops it.
  void save();
  void restore(); // nothing when nothing was saved

  void translate(double x, double y);
  void scale(double x, double y);
  void rotate(double radians);
  void transform(double a, double b, double c, double d, double e, double f);
  void setTransform(double a, double b, double c, double d, double e, double f);
  void resetTransform() { m_state.Transform = {}; }
  const TKestoAffine2D& getTransform() const { return m_state.Transform; }

  const TKestoPaint& fillStyle() const { return m_state.Fill; }
  void setFillStyle(TKestoPixel color) { m_state.Fill = TKestoPaint::Solid(color); }
  void setFillStyle(TKestoCustomScanner& source) { m_state.Fill = TKestoPaint::Of(source); }
  const TKestoPaint& strokeStyle() const { return m_state.Stroke; }
  void setStrokeStyle(TKestoPixel color) { m_state.Stroke = TKestoPaint::Solid(color); }
  void setStrokeStyle(TKestoCustomScanner& source) { m_state.Stroke = TKestoPaint::Of(source); }

  double lineWidth() const { return m_state.LineWidth; }
  void setLineWidth(double v); // zero, negative and non-finite values are ignored
  TPenJoinStyle lineJoin() const { return m_state.Join; }
  void setLineJoin(TPenJoinStyle v) { m_state.Join = v; }
  TPenEndCap lineCap() const { return m_state.Cap; } // pecFlat is the canvas's "butt"
  void setLineCap(TPenEndCap v) { m_state.Cap = v; }
  double miterLimit() const { return m_state.MiterLimit; }
  void setMiterLimit(double v);

  // Dash lengths in user units; an odd list is repeated to make it even; all zeros draw solid. A list with
  // a negative or non-finite value is ignored.
  void setLineDash(const std::vector<double>& segments);
  std::vector<double> getLineDash() const;
  double lineDashOffset() const { return m_state.DashOffset; }
  void setLineDashOffset(double v);
  // The standard pattern of a pen style, in multiples of the line width when a stroke is drawn (so it
  // may be set before the width). psClear makes strokes draw nothing; psSolid clears the dashes.
  void setLineStyle(TPenStyle style);

  // Paths.
  void beginPath() { m_path.Clear(); }
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void bezierCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  void quadraticCurveTo(double cx, double cy, double x, double y);
  // Circle arc around (x, y), angles in radians, clockwise on screen unless anticlockwise; a line joins
  // the current point to the arc's start.
  void arc(double x, double y, double radius, double startAngle, double endAngle, bool anticlockwise = false);
  // The arc of the given radius tangent to the lines current point -> (x1, y1) and (x1, y1) -> (x2, y2);
  // radius 0, or points in a line, give a straight line to (x1, y1).
  void arcTo(double x1, double y1, double x2, double y2, double radius);
  void rect(double x, double y, double w, double h);
  void closePath() { m_path.Close(); }

  void fill(bool evenOdd = false);
  void stroke();
  void fillRect(double x, double y, double w, double h);
  void strokeRect(double x, double y, double w, double h);
  void clearRect(double x, double y, double w, double h); // to fully transparent

private:
  struct TState {
    TKestoAffine2D Transform;
    TKestoPaint Fill{TKestoPaint::Solid(KestoBlack)};
    TKestoPaint Stroke{TKestoPaint::Solid(KestoBlack)};
    double LineWidth{1};
    TPenJoinStyle Join{pjsMiter};
    TPenEndCap Cap{pecFlat};
    double MiterLimit{10};
    std::vector<double> Dash;        // user units, even count
    std::vector<float> DashPerWidth; // from a pen style: multiples of the line width
    double DashOffset{0};
    bool StrokeClear{false};
  };
  TKestoPoint2D Device(double x, double y) const { return m_state.Transform.Apply(x, y); }
  void AddArc(double cx, double cy, double r, double start, double sweep);
  void FillPath(const TKestoPath2D& path, const TKestoPaint& paint, bool evenOdd, TDrawMode mode);
  void StrokePath(const TKestoPath2D& path);

  TKestoBitmap& m_surface;
  TState m_state;
  std::vector<TState> m_saved;
  TKestoPath2D m_path;
};

} // namespace kesto
