/*
 * Measures and draws text, either one line at a point or a laid-out block in a rectangle. Single
 * lines go through TextLine, which cleans the text, shapes it and turns the alignment into a pen
 * start; TextRect takes ready lines from TextLines and places them itself. Both end in DrawLine,
 * which draws the glyphs and then any bars. Horizontal pen positions are in 1/64 pixel, rows in
 * whole pixels.
 */
#include "kestobitmap/text.h"

#include <climits>
#include <cmath>
#include <string>

#include "kestobitmap/font.h"
#include "kestobitmap/text_raster_p.h"

namespace kesto {
namespace {

// Halved limits keep right minus left within int: the width comes to exactly INT_MAX.
constexpr TRect kEverywhere{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};

// Glyphs plus underline / strike-out of one line whose pen starts at x26 and whose line box starts at row top.
void DrawLine(TKestoBitmap& dst, TKestoFont& font, const TKestoFontSettings& settings, const TKestoShapedRun& run,
              int32_t x26, int top, const TKestoPaint& paint, TDrawMode mode, const TRect& clip, int prefixAt) {
  const TKestoGlyphMode gm = GlyphModeOf(settings);
  const TKestoFontMetrics& m = font.Metrics();
  DrawGlyphRun(dst, font, run, x26, top + m.Baseline, gm, paint, mode, clip);
  const bool hinted = IsHintedMode(gm);
  // Bars start on a whole pixel. Unhinted, 96 (1.5 pixels) becomes 128 >> 6 = 2.
  const int left = (hinted ? RoundToPixel26(x26) : x26 + 32) >> 6;
  const int width = run.Width(hinted);
  if (settings.Style & fsUnderline)
    DrawTextBar(dst, left, top + m.UnderlineTop, width, m.UnderlineThickness, paint, mode, clip);
  if (settings.Style & fsStrikeOut)
    DrawTextBar(dst, left, top + m.StrikeOutTop, width, m.StrikeOutThickness, paint, mode, clip);
  // With a full underline the marked character already has its bar, and a second one would blend
  // translucent paint twice.
  if (prefixAt >= 0 && !(settings.Style & fsUnderline)) {
    int32_t pen = 0;
    for (const TKestoShapedGlyph& g : run.Glyphs) {
      const int32_t adv = hinted ? RoundToPixel26(g.Advance) : g.Advance;
      // Clusters are byte offsets into the shaped text, so prefixAt must refer to that same text.
      // If no glyph carries this cluster, no bar is drawn.
      if (g.Cluster == uint32_t(prefixAt)) {
        // The start is rounded down and the width up: an advance of 450 (just over 7 pixels) gives
        // a bar of 8.
        DrawTextBar(dst, left + (pen >> 6), top + m.UnderlineTop, (adv + 63) >> 6, m.UnderlineThickness, paint, mode,
                    clip);
        break;
      }
      pen += adv;
    }
  }
}

int32_t To26(float v) { return int32_t(std::lround(double(v) * 64.0)); }

} // namespace

// The result views either text or scratch, so both must outlive it and scratch must stay unchanged
// meanwhile. Clean text is returned without a copy.
std::string_view OneLineText(std::string_view text, std::string& scratch) {
  bool clean = true;
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      clean = false;
      break;
    }
  if (clean) return text;
  scratch.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Dropping the '\r' of a "\r\n" pair leaves one space for the line break, not two.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (c == '\t' || c == '\n' || c == '\r') scratch += ' ';
    else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) scratch += c;
  }
  return scratch;
}

TSize TextSize(const TKestoFontSettings& settings, std::string_view text) {
  TKestoFont& font = KestoFont(settings);
  std::string scratch;
  const TKestoShapedRun& run = font.Shape(OneLineText(text, scratch));
  return {run.Width(IsHintedMode(GlyphModeOf(settings))), font.Metrics().LineHeight};
}

namespace {
void TextLine(TKestoBitmap& dst, const TKestoFontSettings& settings, float x, float y, std::string_view text,
              const TKestoPaint& paint, TTextAlign align, const TRect* clip, TDrawMode mode, int prefixAt) {
  if (text.empty() || dst.Empty() || !std::isfinite(x) || !std::isfinite(y)) return;
  // Keeps the conversion to 1/64 pixel within int32_t: 1e7 * 64 is 640 million.
  if (std::fabs(x) > 1e7f || std::fabs(y) > 1e7f) return;
  TKestoFont& font = KestoFont(settings);
  std::string scratch;
  const TKestoShapedRun& run = font.Shape(OneLineText(text, scratch));
  // Uses the same hinting choice as the drawing, so centred and right-aligned text ends where its
  // glyphs do.
  const int32_t adv = run.Advance(IsHintedMode(GlyphModeOf(settings)));
  int32_t x26 = To26(x);
  if (align == taCenter) x26 -= adv / 2;
  else if (align == taRightJustify) x26 -= adv;
  DrawLine(dst, font, settings, run, x26, int(std::nearbyint(y)), paint, mode, clip ? *clip : kEverywhere, prefixAt);
}
} // namespace

void TextOut(TKestoBitmap& dst, const TKestoFontSettings& settings, float x, float y, std::string_view text,
             const TKestoPaint& paint, TTextAlign align, const TRect* clip, TDrawMode mode) {
  TextLine(dst, settings, x, y, text, paint, align, clip, mode, -1);
}

void TextOutMnemonic(TKestoBitmap& dst, float x, float y, const TMnemonicText& text, TKestoPixel color) {
  // ParseMnemonic has already removed control characters, so OneLineText leaves its text alone and
  // PrefixAt still fits.
  TextLine(dst, dst.Font(), x, y, text.Text, TKestoPaint::Solid(color), taLeftJustify, nullptr, dmDrawWithTransparency,
           text.PrefixAt);
}

void TextRect(TKestoBitmap& dst, const TKestoFontSettings& settings, const TRect& r, int x, int y,
              std::string_view text, const TTextStyle& style, const TKestoPaint& paint, const TRect* clip,
              TDrawMode mode) {
  if (text.empty() || dst.Empty()) return;
  TRect area = clip ? *clip : kEverywhere;
  if (style.Clipping) area = IntersectRect(area, r);
  area = IntersectRect(area, dst.BoundsRect());
  if (area.IsEmpty()) return;
  TKestoFont& font = KestoFont(settings);
  const int lineHeight = font.Metrics().LineHeight;
  const auto lines = TextLines(settings, text, style, r.Width());
  const int total = int(lines.size()) * lineHeight;
  int top = y;
  // A block taller than r starts above r.Top and overruns both ends about equally. With r.Top =
  // 10, a height of 25 and a total of 20, the offset 2.5 rounds to 2 and top is 12.
  if (style.Layout == tlCenter) top = r.Top + RoundHalfEven((r.Height() - total) / 2.0);
  else if (style.Layout == tlBottom) top = r.Bottom - total;
  for (const TTextLine& line : lines) {
    // Lines run downwards, so once one starts below the area the rest do too. Lines above it are
    // skipped but still advance top.
    if (top >= area.Bottom) break;
    if (top + lineHeight > area.Top && !line.Text.empty()) {
      int left = x;
      if (style.Alignment == taCenter) left = r.Left + RoundHalfEven((r.Width() - line.Width) / 2.0);
      else if (style.Alignment == taRightJustify) left = r.Right - line.Width;
      DrawLine(dst, font, settings, font.Shape(line.Text), int32_t(left) * 64, top, paint, mode, area, line.PrefixAt);
    }
    top += lineHeight;
  }
}

} // namespace kesto
