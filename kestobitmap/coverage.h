#pragma once
// Cairo as the coverage engine: a path is rasterised into an 8-bit mask covering only its bounding box,
// clipped to a rectangle (normally the bitmap; Cairo clips only when the path actually crosses it). Paint and draw mode are applied later by CompositeMask, so
// Cairo never touches the bitmap. The scratch surface is reused per thread; a mask stays valid until the
// next rasterisation on the same thread.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include <cairo.h>

#include "kestobitmap/geometry_types.h"
#include "kestobitmap/shapes_pen.h"

namespace kesto {

// A non-owning callable that appends a path to a Cairo context (avoids std::function allocations).
class TKestoPathRef {
public:
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TKestoPathRef>>>
  TKestoPathRef(F&& f) : m_obj(const_cast<void*>(static_cast<const void*>(&f))),
                         m_call([](void* o, cairo_t* cr) { (*static_cast<std::remove_reference_t<F>*>(o))(cr); }) {}
  void operator()(cairo_t* cr) const { m_call(m_obj, cr); }
private:
  void* m_obj;
  void (*m_call)(void*, cairo_t*);
};

// Stroke parameters in absolute units. The pen matrix (linear part only) shapes the pen as the 2D canvas's
// transform does; identity for ordinary drawing.
struct TKestoStrokeStyle {
  double Width{1};
  TPenEndCap Cap{pecRound};
  TPenJoinStyle Join{pjsRound};
  double MiterLimit{10};
  std::vector<double> Dashes; // on/off lengths; empty is solid
  double DashOffset{0};
  double PenXX{1}, PenYX{0}, PenXY{0}, PenYY{1};
};

// Where path coordinates sit: integer values on pixel centres (bitmap drawing) or on pixel edges (2D canvas).
enum TKestoPixelOrigin : uint8_t { poPixelCentre, poPixelEdge };

// An 8-bit coverage mask placed at Bounds in bitmap pixels; row y of the bitmap is Row(y).
struct TKestoCoverage {
  TRect Bounds{};
  int Stride{0};
  const uint8_t* Data{nullptr};
  bool Empty() const { return Bounds.IsEmpty(); }
  const uint8_t* Row(int y) const { return Data + size_t(y - Bounds.Top) * size_t(Stride); }
};

// Extents of a path in its own coordinates, when the caller knows them.
struct TKestoBoundsF {
  double Left{0}, Top{0}, Right{0}, Bottom{0};
};

// Rasterises the path that `build` appends: filled (stroke == nullptr) or stroked. Returns an empty
// coverage when the path is empty, lies outside clip, or has non-finite or absurdly large coordinates.
// Known extents save a pass that asks Cairo for them; they must enclose the path.
TKestoCoverage RenderCoverage(const TRect& clip, TKestoPathRef build, const TKestoStrokeStyle* stroke = nullptr,
                              bool evenOdd = false, TKestoPixelOrigin origin = poPixelCentre,
                              const TKestoBoundsF* extents = nullptr);

// Appends a closed ellipse around (cx, cy), four Bezier quarters starting at its rightmost point.
void AppendEllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// Turns a pen into absolute stroke parameters. Dashes are scaled by the width; with round or square caps
// each dash is shortened by the caps' reach so the pattern keeps its on/off proportions.
TKestoStrokeStyle StrokeStyleOf(const TKestoPen& pen);

// Absolute on/off lengths of a pattern given in pen widths, shortened for the caps as StrokeStyleOf does.
// Empty when the pattern has fewer than two entries.
std::vector<double> DashesForWidth(const std::vector<float>& relative, double width, TPenEndCap cap);

} // namespace kesto
