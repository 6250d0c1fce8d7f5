/*
 * Collects shapes as paths with a paint, rasterises them to coverage masks, and mixes and
 * composites them row by row. The public Add methods normalise or reject their input and append an
 * entry whose position in the list is its depth, the first on top. Drawing turns the list into
 * masks of matching index and hands each shape a share of a coverage budget of 255 per pixel. Draw
 * splits a row into runs by owner, while DrawReference sums the shares of all shapes at each
 * pixel; both rely on RenderMasks and MixOf.
 */
#include "kestobitmap/multishape.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kestobitmap/composite.h"
#include "kestobitmap/shapes_p.h"

namespace kesto {
namespace {

// Hands CompositeSpan the mixed colours of one row.
class TRowScanner : public TKestoCustomScanner {
public:
  // The colours start at column `left` and are borrowed, so the array must outlive the scanner and
  // cover each column asked for; y is ignored, which ties the contents to one row.
  TRowScanner(const TKestoPixel* colors, int left) : m_colors(colors), m_left(left) {}
  void ScanLine(int x, int, int count, TKestoPixel* out) override { std::copy_n(m_colors + (x - m_left), count, out); }

private:
  const TKestoPixel* m_colors;
  int m_left;
};

struct TNormal {
  float x1, y1, x2, y2, rx, ry;
};

// Puts the corners in order and limits each radius to half its side, so opposite corners cannot
// overlap: a rectangle 10 wide with rx = -8 gets rx = 5.
TNormal NormalRect(float x1, float y1, float x2, float y2, float rx, float ry) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return {x1, y1, x2, y2, std::min(std::fabs(rx), (x2 - x1) / 2), std::min(std::fabs(ry), (y2 - y1) / 2)};
}

// The mix of the shapes' colours at one pixel, from their alpha-weighted sums and the coverage t they
// take together.
inline TKestoPixel MixOf(uint32_t sa, uint32_t sb, uint32_t sg, uint32_t sr, uint32_t t) {
  // The sums are alpha-weighted, so dividing by sa gives the colour and sa / t its alpha, rounded
  // by the added half. Opaque red with coverage 128 beside opaque blue with 127 gives sa = 65025,
  // red 128, blue 127, alpha 255. The early return also keeps both divisors non-zero.
  if (!t || !sa) return KestoTransparent;
  return {uint8_t((sb + sa / 2) / sa), uint8_t((sg + sa / 2) / sa), uint8_t((sr + sa / 2) / sa),
          uint8_t(std::min<uint32_t>(255, (sa + t / 2) / t))};
}

} // namespace

// A coverage mask copied out of the rasteriser's scratch surface, which the next shape reuses.
struct TKestoMultiShapeFiller::TMask {
  TRect Bounds{};
  std::vector<uint8_t> Data;
  // Valid only for rows where HasRow is true, as the offset is not checked; a default mask has no
  // rows.
  const uint8_t* Row(int y) const { return Data.data() + size_t(y - Bounds.Top) * size_t(Bounds.Width()); }
  bool HasRow(int y) const { return y >= Bounds.Top && y < Bounds.Bottom; }
};

// A fully transparent shape is kept: it still hides what lies under it.
void TKestoMultiShapeFiller::Add(TShape shape) { m_shapes.push_back(std::move(shape)); }

void TKestoMultiShapeFiller::AddRoundRectangle(float x1, float y1, float x2, float y2, float rx, float ry,
                                               const TKestoPaint& paint, TRoundRectangleOptions options) {
  if (!detail::Finite({x1, y1, x2, y2, rx, ry})) return;
  const TNormal r = NormalRect(x1, y1, x2, y2, rx, ry);
  if (r.x2 <= r.x1 || r.y2 <= r.y1) return;
  TShape shape{{}, false, {}, false, paint};
  detail::AppendRoundRect(shape.Path, r.x1, r.y1, r.x2, r.y2, r.rx, r.ry, options);
  Add(std::move(shape));
}

void TKestoMultiShapeFiller::AddRoundRectangleBorder(float x1, float y1, float x2, float y2, float rx, float ry,
                                                     float width, const TKestoPaint& paint,
                                                     TRoundRectangleOptions options) {
  if (!detail::Finite({x1, y1, x2, y2, rx, ry, width}) || width <= 0) return;
  const TNormal r = NormalRect(x1, y1, x2, y2, rx, ry);
  TKestoStrokeStyle stroke;
  stroke.Width = width;
  stroke.Join = pjsMiter;
  TShape shape{{}, true, stroke, false, paint};
  detail::AppendRoundRect(shape.Path, r.x1, r.y1, r.x2, r.y2, r.rx, r.ry, options);
  Add(std::move(shape));
}

void TKestoMultiShapeFiller::AddRectangle(float x1, float y1, float x2, float y2, const TKestoPaint& paint) {
  AddRoundRectangle(x1, y1, x2, y2, 0, 0, paint);
}

void TKestoMultiShapeFiller::AddEllipse(float x, float y, float rx, float ry, const TKestoPaint& paint) {
  if (!detail::Finite({x, y, rx, ry}) || rx == 0 || ry == 0) return;
  TShape shape{{}, false, {}, false, paint};
  AppendEllipsePath(shape.Path, x, y, std::fabs(rx), std::fabs(ry));
  Add(std::move(shape));
}

void TKestoMultiShapeFiller::AddEllipseBorder(float x, float y, float rx, float ry, float width,
                                              const TKestoPaint& paint) {
  if (!detail::Finite({x, y, rx, ry, width}) || width <= 0) return;
  TKestoStrokeStyle stroke;
  stroke.Width = width;
  TShape shape{{}, true, stroke, false, paint};
  AppendEllipsePath(shape.Path, x, y, std::fabs(rx), std::fabs(ry));
  Add(std::move(shape));
}

void TKestoMultiShapeFiller::AddPolygon(std::span<const TPointF> points, const TKestoPaint& paint, bool evenOdd) {
  // Fewer than three points enclose no area, and one non-finite coordinate drops the whole
  // polygon.
  if (points.size() < 3) return;
  for (const TPointF& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  TShape shape{{}, false, {}, evenOdd, paint};
  detail::AppendPoly(shape.Path, points, true);
  Add(std::move(shape));
}

TRect TKestoMultiShapeFiller::RenderMasks(const TKestoBitmap& bmp, std::vector<TMask>& masks) const {
  // One mask per shape, index for index; a shape without coverage keeps its empty mask, so HasRow
  // is false for every row.
  masks.assign(m_shapes.size(), {});
  TRect all{};
  for (size_t i = 0; i < m_shapes.size(); ++i) {
    const TShape& s = m_shapes[i];
    const TKestoCoverage cov = RenderCoverage(bmp.BoundsRect(), s.Path, s.Stroked ? &s.Stroke : nullptr, s.EvenOdd);
    if (cov.Empty()) continue;
    TMask& m = masks[i];
    m.Bounds = cov.Bounds;
    const int w = cov.Bounds.Width();
    m.Data.resize(size_t(w) * size_t(cov.Bounds.Height()));
    for (int y = cov.Bounds.Top; y < cov.Bounds.Bottom; ++y) {
      uint8_t* dst = m.Data.data() + size_t(y - cov.Bounds.Top) * size_t(w);
      std::memcpy(dst, cov.Row(y), size_t(w));
      // Applied to the copy before any mixing, so a shape claims all of a pixel or none: 127
      // becomes 0, 128 becomes 255.
      if (!m_antialiasing)
        for (int x = 0; x < w; ++x) dst[x] = dst[x] >= 128 ? 255 : 0;
    }
    all = UnionRect(all, m.Bounds);
  }
  return all;
}

void TKestoMultiShapeFiller::Draw(TKestoBitmap& bmp, TDrawMode mode) const {
  if (bmp.Empty() || m_shapes.empty()) return;
  std::vector<TMask> masks;
  const TRect all = RenderMasks(bmp, masks);
  if (all.IsEmpty()) return;

  // Per pixel of a row: the coverage still left for the shapes below, and who took coverage: no shape
  // (kNone), shape i alone (i + 1) or several (kMixed). Runs of one owner are composited with that
  // shape's own paint and coverage, which gives the mix's bytes: with one contributor the mix is its
  // colour and the coverage its own.
  constexpr uint8_t kNone = 0, kMixed = 255;
  const size_t shapes = m_shapes.size();
  const size_t n = size_t(all.Width());
  std::vector<uint8_t> left(n), owner(n), total(n);
  std::vector<std::vector<TKestoPixel>> paintRows(shapes); // each scanner's colours on this row
  // Only shapes with a scanner and some coverage get a buffer; the others stay empty and are never
  // indexed.
  for (size_t i = 0; i < shapes; ++i)
    if (m_shapes[i].Paint.Scanner && !masks[i].Bounds.IsEmpty()) paintRows[i].resize(n);
  std::vector<TKestoPixel> mixed(n), solid(n);
  // Replace and xor modes set a clear paint colour as it is; the mix of a clear colour is all zeros.
  const bool clearMatters = mode == dmSet || mode == dmXor;
  for (int y = all.Top; y < all.Bottom; ++y) {
    std::memset(left.data(), 255, n);
    std::memset(owner.data(), kNone, n);
    for (size_t i = 0; i < shapes; ++i) {
      const TMask& m = masks[i];
      if (!m.HasRow(y)) continue;
      const int x0 = m.Bounds.Left, mw = m.Bounds.Width();
      const TKestoPaint& paint = m_shapes[i].Paint;
      if (paint.Scanner) {
        TKestoPixel* colors = paintRows[i].data() + (x0 - all.Left);
        // Scans the mask's full width, even where upper shapes hide it. The buffer is indexed from
        // all.Left, so the runs below can use j and k directly.
        paint.Scanner->ScanLine(x0, y, mw, colors);
        // A single-owner run would otherwise pass on the leftover red, green and blue of a clear
        // pixel, while MixOf yields zeros for it.
        if (clearMatters)
          for (int k = 0; k < mw; ++k)
            if (colors[k].alpha == 0) colors[k] = KestoTransparent;
      }
      // The owner is one byte and 255 means mixed, so from the 255th shape on (i >= 254) pixels
      // take the mixed path, which is slower but sums the same shares.
      const uint8_t id = i + 1 < kMixed ? uint8_t(i + 1) : kMixed;
      const uint8_t* row = m.Row(y);
      uint8_t* l = left.data() + (x0 - all.Left);
      uint8_t* o = owner.data() + (x0 - all.Left);
      // With coverages 200 and then 100 on one pixel, the first shape takes 200 and leaves 55, the
      // second takes 55, and total becomes 255.
      for (int k = 0; k < mw; ++k) {
        // The shape gets what the shapes above it left, never more.
        const uint8_t e = std::min(row[k], l[k]);
        // A shape that gets nothing must not mark the pixel, or a hidden one would turn a
        // single-owner run into a mixed one.
        if (!e) continue;
        o[k] = l[k] == 255 ? id : kMixed;
        l[k] = uint8_t(l[k] - e);
      }
    }
    for (size_t j = 0; j < n; ++j) total[j] = uint8_t(255 - left[j]);

    // The row is cut into maximal runs of equal owner; end is at least j + 1, so the loop always
    // advances, and kNone runs are skipped.
    for (size_t j = 0; j < n;) {
      const uint8_t who = owner[j];
      size_t end = j + 1;
      while (end < n && owner[end] == who) ++end;
      const int x = all.Left + int(j), count = int(end - j);
      if (who == kMixed) {
        for (size_t k = j; k < end; ++k) {
          // Repeats the split of the first pass in the same order, so the shares add up to
          // total[k]. They come to at most 255, which bounds sa by 65025 and each colour sum by
          // 16581375, well within 32 bits.
          uint32_t sa = 0, sb = 0, sg = 0, sr = 0, l = 255;
          for (size_t i = 0; i < shapes; ++i) {
            const TMask& m = masks[i];
            const int mx = all.Left + int(k) - m.Bounds.Left;
            if (!m.HasRow(y) || mx < 0 || mx >= m.Bounds.Width()) continue;
            const uint32_t e = std::min<uint32_t>(m.Row(y)[mx], l);
            if (!e) continue;
            l -= e;
            const TKestoPaint& paint = m_shapes[i].Paint;
            const TKestoPixel c = paint.Scanner ? paintRows[i][k] : paint.Color;
            const uint32_t wa = e * c.alpha;
            sa += wa;
            sb += wa * c.blue;
            sg += wa * c.green;
            sr += wa * c.red;
          }
          mixed[k] = MixOf(sa, sb, sg, sr, total[k]);
        }
        CompositeSpanColors(bmp, x, y, count, total.data() + j, mixed.data() + j, mode);
      } else if (who != kNone) {
        const TKestoPaint& paint = m_shapes[who - 1].Paint;
        if (paint.Scanner) {
          CompositeSpanColors(bmp, x, y, count, total.data() + j, paintRows[who - 1].data() + j, mode);
        } else {
          const TKestoPixel c = paint.Color.alpha ? paint.Color : KestoTransparent;
          CompositeSpan(bmp, x, y, count, total.data() + j, TKestoPaint::Solid(c), mode);
        }
      }
      j = end;
    }
  }
}

void TKestoMultiShapeFiller::DrawReference(TKestoBitmap& bmp, TDrawMode mode) const {
  if (bmp.Empty() || m_shapes.empty()) return;
  std::vector<TMask> masks;
  const TRect all = RenderMasks(bmp, masks);
  if (all.IsEmpty()) return;

  const int w = all.Width();
  const size_t n = size_t(w);
  std::vector<uint8_t> left(n), total(n);
  std::vector<uint32_t> sa(n), sb(n), sg(n), sr(n); // alpha-weighted sums of the paints under each pixel
  std::vector<TKestoPixel> paintRow(n), mixed(n);
  for (int y = all.Top; y < all.Bottom; ++y) {
    std::fill(left.begin(), left.end(), uint8_t(255));
    std::fill(sa.begin(), sa.end(), 0u);
    std::fill(sb.begin(), sb.end(), 0u);
    std::fill(sg.begin(), sg.end(), 0u);
    std::fill(sr.begin(), sr.end(), 0u);
    for (size_t i = 0; i < m_shapes.size(); ++i) {
      const TMask& m = masks[i];
      if (!m.HasRow(y)) continue;
      const int x0 = m.Bounds.Left, mw = m.Bounds.Width();
      const TKestoPaint& paint = m_shapes[i].Paint;
      // One buffer serves all shapes: each shape's colours are added to the sums before the next
      // scan overwrites them.
      if (paint.Scanner) paint.Scanner->ScanLine(x0, y, mw, paintRow.data() + (x0 - all.Left));
      const uint8_t* row = m.Row(y);
      for (int k = 0; k < mw; ++k) {
        const size_t j = size_t(x0 - all.Left + k);
        const uint8_t e = std::min(row[k], left[j]);
        if (!e) continue;
        left[j] = uint8_t(left[j] - e);
        const TKestoPixel c = paint.Scanner ? paintRow[j] : paint.Color;
        const uint32_t wa = uint32_t(e) * c.alpha;
        sa[j] += wa;
        sb[j] += wa * c.blue;
        sg[j] += wa * c.green;
        sr[j] += wa * c.red;
      }
    }
    // The mix's colour, and its coverage as the mask: colour alpha x coverage gives the summed alpha.
    for (size_t j = 0; j < n; ++j) {
      total[j] = uint8_t(255u - left[j]);
      mixed[j] = MixOf(sa[j], sb[j], sg[j], sr[j], total[j]);
    }
    // mixed holds this row's colours only and the scanner ignores y, so the span must be
    // composited before the next row refills the buffer.
    TRowScanner scanner(mixed.data(), all.Left);
    CompositeSpan(bmp, all.Left, y, w, total.data(), TKestoPaint::Of(scanner), mode);
  }
}

} // namespace kesto
