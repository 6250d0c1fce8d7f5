/*
 * Puts a shaped run's coverage on a bitmap, or sums it into an 8-bit mask. DrawGlyphRun first asks
 * RunMask for a merged mask, kept in run.Masks per mode and phase, and composites it in one call;
 * LCD modes and runs whose mask would be too large go glyph by glyph instead. RunMask fills its
 * masks through AddRunToMask, so both routes place glyphs with ForEachGlyph and trim them with
 * Cut. Mask bytes are counted in the font's RunBytes, which TKestoFont::Shape checks before it
 * drops its cached runs.
 */
#include "kestobitmap/text_raster_p.h"

#include <algorithm>
#include <vector>

#include "kestobitmap/composite.h"
#include "kestobitmap/pixel_span.h"
#include "kestobitmap/font_p.h"

namespace kesto {
namespace {

// In bytes, one per pixel; a mask of 4096 x 256 just fits.
constexpr size_t kMaxRunMask = 1u << 20;

// Subpixel glyphs: over an opaque destination each channel is mixed with its own coverage; elsewhere a
// pixel has one alpha only, so the mean coverage goes through the common compositor.
void CompositeLcd(TKestoBitmap& dst, int x, int y, const TKestoGlyph& g, int gx0, int gy0, int w, int h,
                  const TKestoPaint& paint, TDrawMode mode) {
  // Scratch that only grows; its first w entries are rewritten for each row, so stale values from
  // a wider glyph are not read.
  thread_local std::vector<uint8_t> grey;
  if (grey.size() < size_t(w)) grey.resize(size_t(w));
  const bool perChannel = !paint.Scanner && mode == dmDrawWithTransparency;
  const TKestoPixel s = paint.Color;
  for (int row = 0; row < h; ++row) {
    const uint8_t* cov = g.Row(gy0 + row) + 3 * gx0;
    TKestoPixel* d = dst.ScanLine(y + row) + x;
    bool any = false;
    for (int i = 0; i < w; ++i) {
      const uint8_t* c = cov + 3 * i;
      if (perChannel && d[i].alpha == 255) {
        // This pixel is finished here, so the span call below must see no coverage for it, or the
        // paint would go on twice.
        grey[i] = 0;
        if ((c[0] | c[1] | c[2]) == 0) continue;
        auto mix = [&](uint8_t& dv, uint8_t sv, uint8_t cv) {
          const uint32_t a = KestoDiv255(uint32_t(cv) * s.alpha + 127);
          dv = KestoMixOverOpaque(sv, dv, a);
        };
        mix(d[i].red, s.red, c[0]);
        mix(d[i].green, s.green, c[1]);
        mix(d[i].blue, s.blue, c[2]);
      } else {
        // Rounds the mean to nearest: coverage 0, 1, 1 gives 1 and 0, 0, 1 gives 0.
        grey[i] = uint8_t((c[0] + c[1] + c[2] + 1) / 3);
        any |= grey[i] != 0;
      }
    }
    if (any) CompositeSpan(dst, x, y + row, w, grey.data(), paint, mode);
  }
}

// The part of a glyph at (left, top) that lies inside clip: destination origin, glyph origin and size.
struct TCut {
  int X, Y, GX, GY, W, H;
};
// On false, c is left unset. A glyph 10 wide at left -3 with clip.Left 0 gives X 0, GX 3, W 7.
bool Cut(const TKestoGlyph& g, int left, int top, const TRect& clip, TCut& c) {
  const int x0 = std::max(left, clip.Left), y0 = std::max(top, clip.Top);
  const int x1 = std::min(left + g.Width, clip.Right), y1 = std::min(top + g.Height, clip.Bottom);
  if (x0 >= x1 || y0 >= y1) return false;
  c = {x0, y0, x0 - left, y0 - top, x1 - x0, y1 - y0};
  return true;
}

// The run's merged mask for a start phase, built on first use; nullptr when it would be too large.
const TKestoRunMask* RunMask(TKestoFont& font, const TKestoShapedRun& run, int32_t phase26, TKestoGlyphMode mode) {
  // phase26 is 0 to 63 and already snapped, so 0, 16, 32, 48 become phases 0 to 3.
  const uint8_t phase = uint8_t(phase26 >> 4);
  // An entry with a width but no data records a run that was too large, which saves measuring it
  // again on each draw.
  for (const TKestoRunMask& m : run.Masks)
    if (m.Mode == mode && m.Phase == phase) return m.Data.empty() && m.Width ? nullptr : &m;
  TKestoRunMask m;
  m.Mode = uint8_t(mode);
  m.Phase = phase;
  TRect bounds{};
  ForEachGlyph(font, run, phase26, 0, mode, [&](const TKestoGlyph& g, int left, int top) {
    const TRect r{left, top, left + g.Width, top + g.Height};
    bounds = bounds.IsEmpty() ? r : UnionRect(bounds, r);
  });
  m.Left = bounds.Left;
  m.Top = bounds.Top;
  m.Width = bounds.Width();
  m.Height = bounds.Height();
  if (size_t(m.Width) * size_t(m.Height) <= kMaxRunMask) {
    m.Data.assign(size_t(m.Width) * size_t(m.Height), 0);
    // Moving the pen by whole pixels keeps the phase: with Left -2, a start of 16 becomes 144, and
    // 144 & 63 is still 16.
    AddRunToMask(font, run, phase26 - m.Left * 64, -m.Top, mode, m.Data.data(), m.Width, m.Height, m.Width);
  }
  font.Impl().RunBytes += m.Data.size();
  run.Masks.push_back(std::move(m));
  // The pointer leads into run.Masks, so it holds only until another mask is added or the run is
  // dropped.
  const TKestoRunMask& back = run.Masks.back();
  return back.Data.empty() && back.Width ? nullptr : &back;
}

} // namespace

void DrawGlyphRun(TKestoBitmap& dst, TKestoFont& font, const TKestoShapedRun& run, int32_t x26, int baseline,
                  TKestoGlyphMode mode, const TKestoPaint& paint, TDrawMode drawMode, const TRect& clip) {
  const TRect area = IntersectRect(clip, dst.BoundsRect());
  if (area.IsEmpty() || run.Glyphs.empty()) return;
  if (!IsLcdMode(mode)) {
    // Snapping comes before the split into pixel and phase, also for negative starts: -10 snaps to
    // -16, which is pixel -1 with phase 48.
    const int32_t start = IsHintedMode(mode) ? RoundToPixel26(x26) : SnapToQuarter26(x26);
    if (const TKestoRunMask* m = RunMask(font, run, start & 63, mode)) {
      const int left = (start >> 6) + m->Left, top = baseline + m->Top;
      const int x0 = std::max(left, area.Left), y0 = std::max(top, area.Top);
      const int x1 = std::min(left + m->Width, area.Right), y1 = std::min(top + m->Height, area.Bottom);
      if (x0 < x1 && y0 < y1)
        CompositeTextMask(dst, x0, y0, m->Data.data() + size_t(y0 - top) * size_t(m->Width) + size_t(x0 - left),
                          x1 - x0, y1 - y0, m->Width, paint, drawMode);
      // Returns even when the mask is clipped away, since going on would draw the run again by
      // glyphs.
      return;
    }
  }
  ForEachGlyph(font, run, x26, baseline, mode, [&](const TKestoGlyph& g, int left, int top) {
    TCut c;
    if (!Cut(g, left, top, area, c)) return;
    if (g.Channels == 3) CompositeLcd(dst, c.X, c.Y, g, c.GX, c.GY, c.W, c.H, paint, drawMode);
    else CompositeMask(dst, c.X, c.Y, g.Row(c.GY) + c.GX, c.W, c.H, g.Width, paint, drawMode);
  });
}

void DrawTextBar(TKestoBitmap& dst, int x, int top, int width, int rows, const TKestoPaint& paint, TDrawMode drawMode,
                 const TRect& clip) {
  const TRect bar = IntersectRect(IntersectRect({x, top, x + width, top + rows}, clip), dst.BoundsRect());
  for (int y = bar.Top; y < bar.Bottom; ++y) CompositeSpan(dst, bar.Left, y, bar.Width(), nullptr, paint, drawMode);
}

void AddRunToMask(TKestoFont& font, const TKestoShapedRun& run, int32_t x26, int baseline, TKestoGlyphMode mode,
                  uint8_t* mask, int width, int height, int stride) {
  // Clipping to the mask's own area keeps writes in bounds. Coverage is added to what the mask
  // holds, so a fresh one must be zeroed first, as RunMask does.
  const TRect area{0, 0, width, height};
  ForEachGlyph(font, run, x26, baseline, mode, [&](const TKestoGlyph& g, int left, int top) {
    TCut c;
    if (!Cut(g, left, top, area, c)) return;
    for (int row = 0; row < c.H; ++row) {
      const uint8_t* src = g.Row(c.GY + row) + g.Channels * c.GX;
      uint8_t* d = mask + size_t(c.Y + row) * size_t(stride) + c.X;
      for (int i = 0; i < c.W; ++i) {
        const int v = g.Channels == 3 ? (src[3 * i] + src[3 * i + 1] + src[3 * i + 2] + 1) / 3 : src[i];
        d[i] = uint8_t(std::min(255, d[i] + v));
      }
    }
  });
}

} // namespace kesto
