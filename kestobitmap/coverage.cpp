#include "kestobitmap/coverage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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

// The masks of recent small fills, kept per thread. A fill is keyed by exactly what Cairo is handed: the
// mask's size, whether it is clipped, the fill rule, the segments and every point in the mask's own
// coordinates (the point plus the translation, the sum Cairo's transform forms). The same key gives the
// same mask byte for byte, so a face rebuilt or drawn again at the same fraction of a pixel skips the
// rasteriser.
class TMaskCache {
public:
  static constexpr int kEntries = 96;
  static constexpr size_t kMaxBytes = 16384, kMaxPoints = 64;

  struct TKey {
    int w{0}, h{0};
    bool clipped{false}, evenOdd{false};
    std::vector<TKestoPathOp> ops;
    std::vector<double> xy;
    bool operator==(const TKey&) const = default;
  };

  // Fills the key for a path; false when the fill is too large to keep.
  static bool MakeKey(const TKestoPath2D& path, double ox, double oy, int w, int h, bool clipped, bool evenOdd,
                      TKey& key) {
    if (size_t(w) * size_t(h) > kMaxBytes || path.Points().size() > kMaxPoints) return false;
    key.w = w;
    key.h = h;
    key.clipped = clipped;
    key.evenOdd = evenOdd;
    key.ops.assign(path.Ops().begin(), path.Ops().end());
    key.xy.clear();
    for (const TKestoPoint2D& p : path.Points()) {
      key.xy.push_back(p.x + ox);
      key.xy.push_back(p.y + oy);
    }
    return true;
  }

  const uint8_t* Find(const TKey& key) {
    const uint64_t h = Hash(key);
    for (TEntry& e : m_entries)
      if (e.used && e.hash == h && e.key == key) {
        e.used = ++m_clock;
        return e.mask.data();
      }
    return nullptr;
  }

  // Keeps a copy of a mask of key.w x key.h bytes, rows `stride` apart; returns the copy (stride key.w).
  const uint8_t* Keep(const TKey& key, const uint8_t* data, int stride) {
    TEntry* victim = &m_entries[0];
    for (TEntry& e : m_entries)
      if (e.used < victim->used) victim = &e;
    victim->key = key;
    victim->hash = Hash(key);
    victim->mask.resize(size_t(key.w) * size_t(key.h));
    for (int y = 0; y < key.h; ++y)
      std::memcpy(victim->mask.data() + size_t(y) * size_t(key.w), data + size_t(y) * size_t(stride), size_t(key.w));
    victim->used = ++m_clock;
    return victim->mask.data();
  }

  void Clear() {
    for (TEntry& e : m_entries) e.used = 0;
  }

private:
  struct TEntry {
    TKey key;
    uint64_t hash{0}, used{0}; // used: 0 for an empty slot, else the time of the last use
    std::vector<uint8_t> mask;
  };
  static uint64_t Hash(const TKey& k) {
    uint64_t h = 1469598103934665603ull ^ (uint64_t(k.w) << 32 | uint64_t(k.h)) ^ uint64_t(k.evenOdd) << 1;
    for (double v : k.xy) {
      uint64_t bits;
      std::memcpy(&bits, &v, 8);
      h = (h ^ bits) * 1099511628211ull;
    }
    return h;
  }
  TEntry m_entries[kEntries];
  uint64_t m_clock{0};
};

thread_local TMaskCache g_masks;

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
  const double ox = shift - box.Left, oy = shift - box.Top;
  thread_local TMaskCache::TKey key;
  const bool keep = !stroke && TMaskCache::MakeKey(path, ox, oy, w, h, box != whole, evenOdd, key);
  if (keep)
    if (const uint8_t* kept = g_masks.Find(key)) return {box, w, kept};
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
  if (keep) return {box, w, g_masks.Keep(key, data, stride)};
  return {box, stride, data};
}

void ClearCoverageCache() { g_masks.Clear(); }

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
