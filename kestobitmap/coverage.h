#pragma once
// The coverage engine: a path (path2d.h) is rasterised into an 8-bit mask covering only its bounding box,
// clipped to a rectangle (normally the bitmap; the clip applies only when the path actually crosses it).
// Paint and draw mode are applied later by CompositeMask, so the engine never touches the bitmap. Cairo
// does the rasterising and stays inside coverage.cpp. The scratch surface is reused per thread; a mask
// stays valid until the next rasterisation on the same thread.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kestobitmap/geometry_types.h"
#include "kestobitmap/path2d.h"
#include "kestobitmap/shapes_pen.h"

namespace kesto {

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

// Rasterises the path: filled (stroke == nullptr) or stroked. Returns an empty coverage when the path is
// empty, lies outside clip, or has non-finite or absurdly large coordinates. Known extents save a pass
// that measures the path; they must enclose it.
TKestoCoverage RenderCoverage(const TRect& clip, const TKestoPath2D& path, const TKestoStrokeStyle* stroke = nullptr,
                              bool evenOdd = false, TKestoPixelOrigin origin = poPixelCentre,
                              const TKestoBoundsF* extents = nullptr);

// Small fills keep their masks per thread, keyed by exactly what the rasteriser is given, so a shape
// drawn again at the same fraction of a pixel costs no rasterising. This forgets them (tests compare a
// fresh rasterisation with a kept mask).
void ClearCoverageCache();

// Turns a pen into absolute stroke parameters. Dashes are scaled by the width; with round or square caps
// each dash is shortened by the caps' reach so the pattern keeps its on/off proportions.
TKestoStrokeStyle StrokeStyleOf(const TKestoPen& pen);

// Absolute on/off lengths of a pattern given in pen widths, shortened for the caps as StrokeStyleOf does.
// Empty when the pattern has fewer than two entries.
std::vector<double> DashesForWidth(const std::vector<float>& relative, double width, TPenEndCap cap);

} // namespace kesto
