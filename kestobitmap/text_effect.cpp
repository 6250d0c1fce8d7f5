/*
 * Turns one line of text into coverage masks that can be drawn repeatedly with different paints.
 * The constructor collects glyphs and bars as pieces and merges them into m_mask, which Draw and
 * DrawShadow use. OutlineMask strokes the glyph outlines with FreeType on first use of a pen width
 * and keeps the result in m_outlines, so DrawOutline is not const. Mask positions are relative to
 * the text box and are shifted to the target only when composited.
 */
#include "kestobitmap/text_effect.h"

#include <algorithm>
#include <cmath>

#include "kestobitmap/blur.h"
#include "kestobitmap/composite.h"
#include "kestobitmap/font_p.h"
#include "kestobitmap/text_raster_p.h"

namespace kesto {
namespace {

// A piece of coverage at (Left, Top) of the text box; pieces are merged by saturating addition.
struct TPiece {
  int Left{0}, Top{0};
  TKestoGlyph Image;
};

// Works in two passes, because the union of the bounds must be known before the buffer can be
// sized and the pieces added.
TKestoTextMask Merge(const std::vector<TPiece>& pieces) {
  TKestoTextMask m;
  bool first = true;
  for (const TPiece& p : pieces) {
    // An empty piece must not stretch the bounds to its position.
    if (p.Image.Empty()) continue;
    const TRect r{p.Left, p.Top, p.Left + p.Image.Width, p.Top + p.Image.Height};
    m.Bounds = first ? r : UnionRect(m.Bounds, r);
    first = false;
  }
  if (first) return {};
  const int w = m.Bounds.Width();
  m.Data.assign(size_t(w) * size_t(m.Bounds.Height()), 0);
  for (const TPiece& p : pieces) {
    for (int y = 0; y < p.Image.Height; ++y) {
      const uint8_t* src = p.Image.Row(y);
      uint8_t* d = m.Data.data() + size_t(p.Top - m.Bounds.Top + y) * size_t(w) + size_t(p.Left - m.Bounds.Left);
      // The sum is formed in int and capped: 200 + 100 gives 255 instead of wrapping to 44.
      for (int x = 0; x < p.Image.Width; ++x) d[x] = uint8_t(std::min(255, d[x] + src[x]));
    }
  }
  return m;
}

// Negative sizes become 0, giving an empty piece that adds nothing to the merged mask.
TPiece Bar(int left, int top, int width, int rows) {
  TPiece p{left, top, {}};
  p.Image.Width = std::max(0, width);
  p.Image.Height = std::max(0, rows);
  p.Image.Data.assign(size_t(p.Image.Width) * size_t(p.Image.Height), 255);
  return p;
}

TKestoGlyphMode EffectMode(const TKestoFontSettings& font) {
  const TKestoGlyphMode m = GlyphModeOf(font);
  // The mask holds one byte per pixel, with no room for separate coverage per colour channel.
  return IsLcdMode(m) ? gmGrey : m;
}

void Composite(TKestoBitmap& dst, int x, int y, const TKestoTextMask& m, const TKestoPaint& paint) {
  if (m.Empty()) return;
  CompositeMask(dst, x + m.Bounds.Left, y + m.Bounds.Top, m.Data.data(), m.Bounds.Width(), m.Bounds.Height(),
                m.Bounds.Width(), paint);
}

} // namespace

TKestoTextEffect::TKestoTextEffect(std::string_view text, const TKestoFontSettings& font) : m_text(text), m_font(font) {
  // Set before the early return, so empty text still reports its line height.
  m_size = TextSize(font, text);
  if (m_text.empty()) return;
  TKestoFont& f = KestoFont(font);
  const TKestoGlyphMode mode = EffectMode(font);
  std::string scratch;
  const TKestoShapedRun& run = f.Shape(OneLineText(m_text, scratch));
  std::vector<TPiece> pieces;
  // Starting the pen at 0 and the baseline at its row in the box makes the positions relative to
  // the box's top-left corner.
  ForEachGlyph(f, run, 0, f.Metrics().Baseline, mode, [&](const TKestoGlyph& g, int left, int top) {
    pieces.push_back({left, top, g});
  });
  const TKestoFontMetrics& m = f.Metrics();
  if (font.Style & fsUnderline) pieces.push_back(Bar(0, m.UnderlineTop, m_size.cx, m.UnderlineThickness));
  if (font.Style & fsStrikeOut) pieces.push_back(Bar(0, m.StrikeOutTop, m_size.cx, m.StrikeOutThickness));
  m_mask = Merge(pieces);
}

void TKestoTextEffect::Draw(TKestoBitmap& dst, int x, int y, const TKestoPaint& paint) const {
  Composite(dst, x, y, m_mask, paint);
}

const TKestoTextMask& TKestoTextEffect::OutlineMask(float penWidth) {
  // The width in 1/64 pixel is also the cache key, so 1.0 and 1.004 both give 64 and share a mask.
  // It is kept between 6 (about 0.09 pixel) and 256 pixels.
  const int pen26 = std::max(6, int(std::lround(std::min(penWidth, 256.0f) * 64)));
  auto found = m_outlines.find(pen26);
  if (found != m_outlines.end()) return found->second;
  // The entry is created empty, so an early return below leaves an empty mask that later calls get
  // back. References into a std::map stay valid when other widths are added.
  TKestoTextMask& out = m_outlines[pen26];
  if (m_text.empty()) return out;

  TKestoFont& f = KestoFont(m_font);
  TKestoFont::TImpl& impl = f.Impl();
  const TKestoGlyphMode mode = EffectMode(m_font);
  const bool hinted = IsHintedMode(mode);
  std::string scratch;
  const TKestoShapedRun& run = f.Shape(OneLineText(m_text, scratch));
  const int baseline = f.Metrics().Baseline;
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(KestoFreeType(), &stroker) != 0) return out;
  // The stroker takes a radius, hence half the pen width: 64 gives 32, half a pixel to either side
  // of the edge.
  FT_Stroker_Set(stroker, pen26 / 2, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

  std::vector<TPiece> pieces;
  int32_t pen = 0;
  for (const TKestoShapedGlyph& sg : run.Glyphs) {
    // Placement comes before loading, so a glyph that fails to load does not shift those after it.
    const TGlyphPlace at = PlaceGlyph(pen, sg, hinted);
    FT_Glyph glyph = nullptr;
    if (!LoadKestoOutline(impl, sg.Glyph, mode) || FT_Get_Glyph(impl.Face->glyph, &glyph) != 0) continue;
    FT_Vector origin{at.sub * 64 / TKestoGlyphCache::SubpixelSteps, 0};
    // With the last argument 1, each call replaces glyph and frees the old one on success. On
    // failure the old one stays, so the single FT_Done_Glyph below fits every outcome.
    if (FT_Glyph_Stroke(&glyph, stroker, 1) == 0 &&
        FT_Glyph_To_Bitmap(&glyph, KestoRenderMode(mode), &origin, 1) == 0) {
      const auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
      // FreeType counts top upwards from the baseline while mask rows run down, hence the
      // subtraction.
      TPiece p{at.x + bg->left, baseline - ((sg.YOffset + 32) >> 6) - bg->top, {}};
      CopyKestoBitmap(bg->bitmap, mode, p.Image);
      pieces.push_back(std::move(p));
    }
    FT_Done_Glyph(glyph);
  }
  FT_Stroker_Done(stroker);
  // Underline and strike-out bars get a rectangular contour of the same pen.
  const TKestoFontMetrics& m = f.Metrics();
  // Reach of the ring on each side of the bar's edge, at least 1 pixel: a pen of 1 or 2 pixels
  // gives 1, a pen of 4 gives 2.
  const int half = std::max(1, (pen26 + 63) / 128);
  auto ring = [&](int top, int rows) {
    TPiece p = Bar(-half, top - half, m_size.cx + 2 * half, rows + 2 * half);
    // Clears the inside, leaving bands 2 * half thick. With half = 1 and rows = 4 the piece is 6
    // rows high and rows 2 and 3 are hollow; a bar of 2 rows or fewer stays solid.
    for (int y = 2 * half; y < rows; ++y)
      std::fill_n(p.Image.Data.begin() + y * p.Image.Width + 2 * half, std::max(0, m_size.cx - 2 * half), uint8_t(0));
    pieces.push_back(std::move(p));
  };
  if (m_font.Style & fsUnderline) ring(m.UnderlineTop, m.UnderlineThickness);
  if (m_font.Style & fsStrikeOut) ring(m.StrikeOutTop, m.StrikeOutThickness);
  out = Merge(pieces);
  return out;
}

void TKestoTextEffect::DrawOutline(TKestoBitmap& dst, int x, int y, const TKestoPaint& paint, float penWidth) {
  Composite(dst, x, y, OutlineMask(penWidth), paint);
}

void TKestoTextEffect::DrawShadow(TKestoBitmap& dst, int x, int y, int radius, const TKestoPaint& paint) const {
  if (m_mask.Empty()) return;
  if (radius <= 0) {
    Draw(dst, x, y, paint);
    return;
  }
  radius = std::min(radius, 1000);
  const int w = m_mask.Bounds.Width(), h = m_mask.Bounds.Height();
  // A margin of radius on every side gives the blur room to spread beyond the glyphs.
  TKestoBitmap spread(w + 2 * radius, h + 2 * radius);
  for (int row = 0; row < h; ++row) {
    const uint8_t* src = m_mask.Data.data() + size_t(row) * size_t(w);
    TKestoPixel* d = spread.ScanLine(row + radius) + radius;
    // Only alpha is read back after the blur, so white is a placeholder and the shadow's colour
    // comes from paint.
    for (int i = 0; i < w; ++i)
      if (src[i]) d[i] = {255, 255, 255, src[i]};
  }
  const TKestoBitmap blurred = FastRadialBlur(spread, radius);
  std::vector<uint8_t> alpha(size_t(blurred.PixelCount()));
  for (int i = 0; i < blurred.PixelCount(); ++i) alpha[size_t(i)] = blurred.Data()[i].alpha;
  // Subtracting radius undoes the margin: with x = 10, Bounds.Left = -1 and radius 3 the mask
  // starts at column 6.
  CompositeMask(dst, x + m_mask.Bounds.Left - radius, y + m_mask.Bounds.Top - radius, alpha.data(), blurred.Width(),
                blurred.Height(), blurred.Width(), paint);
}

} // namespace kesto
