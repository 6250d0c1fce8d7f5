#include "kestobitmap/coverage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kesto {
namespace {

// Cairo's fixed-point coordinates hold about +-8 million; stay well inside.
constexpr double kMaxCoord = double(1 << 22);

// One A8 surface and context per thread, grown on demand and reused, so a small shape costs no allocation.
struct TScratch {
  cairo_surface_t* surface{nullptr};
  cairo_t* cr{nullptr};
  int width{0}, height{0};
  ~TScratch() { Release(); }
  void Release() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
    width = height = 0;
  }
  // Makes the surface at least w x h; false if Cairo cannot allocate it.
  bool Reserve(int w, int h) {
    if (cr && w <= width && h <= height && cairo_status(cr) == CAIRO_STATUS_SUCCESS) return true;
    const int nw = std::max(w, width), nh = std::max(h, height);
    Release();
    surface = cairo_image_surface_create(CAIRO_FORMAT_A8, nw, nh);
    cr = cairo_create(surface);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
      Release();
      return false;
    }
    width = nw;
    height = nh;
    return true;
  }
};

thread_local TScratch g_scratch;

cairo_line_cap_t CairoCap(TPenEndCap c) {
  switch (c) {
    case pecSquare: return CAIRO_LINE_CAP_SQUARE;
    case pecFlat: return CAIRO_LINE_CAP_BUTT;
    default: return CAIRO_LINE_CAP_ROUND;
  }
}

cairo_line_join_t CairoJoin(TPenJoinStyle j) {
  switch (j) {
    case pjsBevel: return CAIRO_LINE_JOIN_BEVEL;
    case pjsMiter: return CAIRO_LINE_JOIN_MITER;
    default: return CAIRO_LINE_JOIN_ROUND;
  }
}

// How far a stroke may reach beyond its path, for the bounding box.
double StrokeReach(const TKestoStrokeStyle& s) {
  double factor = 1;
  if (s.Cap == pecSquare) factor = std::sqrt(2.0);
  if (s.Join == pjsMiter) factor = std::max(factor, s.MiterLimit);
  const double scale = std::sqrt(s.PenXX * s.PenXX + s.PenYX * s.PenYX + s.PenXY * s.PenXY + s.PenYY * s.PenYY);
  return s.Width / 2 * factor * scale + 1;
}

bool StrokeUsable(const TKestoStrokeStyle& s) {
  const double det = s.PenXX * s.PenYY - s.PenYX * s.PenXY;
  return std::isfinite(s.Width) && s.Width > 0 && std::isfinite(det) && std::fabs(det) > 1e-12 &&
         std::isfinite(s.MiterLimit);
}

void AppendPath(cairo_t* cr, const TKestoPath2D& path) {
  const TKestoPoint2D* p = path.Points().data();
  for (TKestoPathOp op : path.Ops()) {
    switch (op) {
      case popMove:
        cairo_move_to(cr, p->x, p->y);
        ++p;
        break;
      case popLine:
        cairo_line_to(cr, p->x, p->y);
        ++p;
        break;
      case popCurve:
        cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
        p += 3;
        break;
      case popClose: cairo_close_path(cr); break;
    }
  }
}

void ApplyStroke(cairo_t* cr, const TKestoStrokeStyle& s, double ox, double oy) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, s.PenXX, s.PenYX, s.PenXY, s.PenYY, ox, oy);
  cairo_set_matrix(cr, &m);
  cairo_set_line_width(cr, s.Width);
  cairo_set_line_cap(cr, CairoCap(s.Cap));
  cairo_set_line_join(cr, CairoJoin(s.Join));
  cairo_set_miter_limit(cr, std::max(1.0, s.MiterLimit));
  double total = 0;
  bool valid = !s.Dashes.empty();
  for (double d : s.Dashes) {
    if (!std::isfinite(d) || d < 0) valid = false;
    else total += d;
  }
  if (valid && total > 0 && std::isfinite(s.DashOffset))
    cairo_set_dash(cr, s.Dashes.data(), int(s.Dashes.size()), s.DashOffset);
  else cairo_set_dash(cr, nullptr, 0, 0);
}

} // namespace

TKestoCoverage RenderCoverage(const TRect& clip, const TKestoPath2D& path, const TKestoStrokeStyle* stroke,
                              bool evenOdd, TKestoPixelOrigin origin, const TKestoBoundsF* extents) {
  if (stroke && !StrokeUsable(*stroke)) return {};
  if (!g_scratch.Reserve(1, 1)) return {};
  cairo_t* cr = g_scratch.cr;

  // The path's extents size the mask: given, or from a first pass.
  double x1, y1, x2, y2;
  if (extents) {
    x1 = extents->Left;
    y1 = extents->Top;
    x2 = extents->Right;
    y2 = extents->Bottom;
  } else {
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    AppendPath(cr, path);
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_new_path(cr);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
      g_scratch.Release();
      return {};
    }
  }
  const double reach = stroke ? StrokeReach(*stroke) : 0;
  const double shift = origin == poPixelCentre ? 0.5 : 0.0;
  x1 += shift - reach;
  y1 += shift - reach;
  x2 += shift + reach;
  y2 += shift + reach;
  for (double v : {x1, y1, x2, y2})
    if (!std::isfinite(v) || std::fabs(v) > kMaxCoord) return {};
  if (x2 <= x1 || y2 <= y1) return {};
  const TRect whole{int(std::floor(x1)), int(std::floor(y1)), int(std::ceil(x2)), int(std::ceil(y2))};
  const TRect box = IntersectRect(whole, clip);
  if (box.IsEmpty()) return {};
  const int w = box.Width(), h = box.Height();
  if (!g_scratch.Reserve(w, h)) return {};
  cr = g_scratch.cr;

  // Clear just the part of the scratch surface this mask uses.
  cairo_surface_t* surf = g_scratch.surface;
  cairo_surface_flush(surf);
  uint8_t* data = cairo_image_surface_get_data(surf);
  const int stride = cairo_image_surface_get_stride(surf);
  for (int row = 0; row < h; ++row) std::memset(data + size_t(row) * size_t(stride), 0, size_t(w));
  cairo_surface_mark_dirty(surf);

  // Only a path cut by the clip reaches past the cleared area.
  cairo_identity_matrix(cr);
  cairo_reset_clip(cr);
  cairo_new_path(cr);
  if (box != whole) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
  }
  const double ox = shift - box.Left, oy = shift - box.Top;
  cairo_translate(cr, ox, oy);
  AppendPath(cr, path);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  if (stroke) {
    ApplyStroke(cr, *stroke, ox, oy);
    cairo_stroke(cr);
  } else {
    cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
  }
  cairo_surface_flush(surf);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    g_scratch.Release();
    return {};
  }
  return {box, stride, data};
}

TKestoStrokeStyle StrokeStyleOf(const TKestoPen& pen) {
  TKestoStrokeStyle s;
  s.Width = pen.Width;
  s.Cap = pen.EndCap;
  s.Join = pen.JoinStyle;
  s.MiterLimit = pen.MiterLimit;
  s.Dashes =
      DashesForWidth(pen.CustomDashes.empty() ? PenStyleToDashes(pen.Style) : pen.CustomDashes, pen.Width, pen.EndCap);
  return s;
}

std::vector<double> DashesForWidth(const std::vector<float>& rel, double width, TPenEndCap cap) {
  std::vector<double> dashes;
  if (rel.size() < 2) return dashes;
  // Round and square caps add half a width at each end of a dash.
  const double capReach = cap == pecFlat ? 0 : width;
  for (size_t i = 0; i + 1 < rel.size(); i += 2) {
    const double on = double(rel[i]) * width, off = double(rel[i + 1]) * width;
    const double shortOn = std::max(0.0, on - capReach);
    dashes.push_back(shortOn);
    dashes.push_back(off + (on - shortOn));
  }
  return dashes;
}

std::vector<float> PenStyleToDashes(TPenStyle style) {
  switch (style) {
    case psDash: return {3, 1};
    case psDot: return {1, 1};
    case psDashDot: return {3, 1, 1, 1};
    case psDashDotDot: return {3, 1, 1, 1, 1, 1};
    default: return {};
  }
}

} // namespace kesto
