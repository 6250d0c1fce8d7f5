#pragma once
// Fonts for text drawing: a font name, line height and style resolved through fontconfig to a face file,
// opened once with FreeType (one FT_Face per file and index) and sized so that ascent + descent equals the
// requested line height. Bold and italic pick the real face when fontconfig has one and are synthesised
// (emboldened / slanted outlines) otherwise. Unknown names fall back to the default sans font silently.
// Fonts live in a process-wide cache and are never freed while the process runs; the cache is meant for
// the single user-interface thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "kestobitmap/bitmap.h"

namespace kesto {

class TKestoGlyphCache;
struct TKestoShapedRun;

// How glyph coverage is produced: hard-edged, grey anti-aliased (fine: light hinting and quarter-pixel
// positions; hinted: full hinting and whole-pixel positions) or three subpixel coverages per pixel.
enum TKestoGlyphMode : uint8_t { gmMono, gmGrey, gmGreyHinted, gmLcdRGB, gmLcdBGR };

// The screen's subpixel layout as fontconfig reports it (FC_RGBA). The system subpixel quality follows
// it and falls back to hinted grey where it is unknown, none or vertical; the fine subpixel qualities
// name their order themselves.
enum TKestoSubpixelOrder : uint8_t { spoUnknown, spoNone, spoRGB, spoBGR, spoVRGB, spoVBGR };
// Fontconfig's answer, asked once; unless SetKestoSubpixelOrder overrode it.
TKestoSubpixelOrder KestoSubpixelOrder();
// Overrides fontconfig (a backend that knows the screen, or a test); spoUnknown asks fontconfig again.
void SetKestoSubpixelOrder(TKestoSubpixelOrder order);

// The glyph mode that a bitmap's font settings ask for.
TKestoGlyphMode GlyphModeOf(const TKestoFontSettings& font);
inline bool IsLcdMode(TKestoGlyphMode m) { return m == gmLcdRGB || m == gmLcdBGR; }
inline bool IsHintedMode(TKestoGlyphMode m) { return m != gmGrey; }

// Vertical metrics in pixels, y growing downwards from the top of the line box.
struct TKestoFontMetrics {
  int LineHeight{0};                          // = the requested height
  int Baseline{0};                            // baseline row offset from the top of the line box
  float Ascent{0}, Descent{0};                // unrounded, Ascent + Descent == LineHeight
  int UnderlineTop{0}, UnderlineThickness{1}; // rows relative to the top of the line box
  int StrikeOutTop{0}, StrikeOutThickness{1};
};

// Which face file a font request resolved to (for diagnostics and tests).
struct TKestoFaceInfo {
  std::string File;
  int Index{0};
  std::string Family;
  bool SyntheticBold{false}, SyntheticItalic{false};
};

class TKestoFont {
public:
  ~TKestoFont();
  TKestoFont(const TKestoFont&) = delete;
  TKestoFont& operator=(const TKestoFont&) = delete;

  const TKestoFontMetrics& Metrics() const { return m_metrics; }
  const TKestoFaceInfo& Face() const;
  TFontStyles Style() const { return m_style; }
  float PixelsPerEm() const { return m_ppem; }
  // Unique per sized font; keys the glyph cache.
  uint32_t Id() const { return m_id; }

  // Shapes one line of UTF-8 text (no line breaks); results are cached per text. Characters the face
  // lacks are shaped with a fallback face that fontconfig finds for them, at the same em size.
  const TKestoShapedRun& Shape(std::string_view text);
  TKestoGlyphCache& Glyphs() { return *m_glyphs; }

  struct TImpl;
  TImpl& Impl() { return *m_impl; }

private:
  friend TKestoFont& KestoFont(const TKestoFontSettings&);
  friend TKestoFont* KestoFallbackFont(TKestoFont&, uint32_t);
  TKestoFont();
  // The cached font of a face at a line height, or at an em size when ppem > 0.
  static TKestoFont& Sized(const TKestoFaceInfo& info, int height, TFontStyles style, float ppem);
  std::unique_ptr<TImpl> m_impl;
  std::unique_ptr<TKestoGlyphCache> m_glyphs;
  TKestoFontMetrics m_metrics;
  TFontStyles m_style{0};
  float m_ppem{0};
  uint32_t m_id{0};
};

// The cached font for name, height and bold/italic of `font` (underline and strike-out are drawn by the
// text routines). Height is limited to 1..2048 pixels. Never fails while any font is installed; with no
// usable font at all, the font has no glyphs and text measures as empty.
TKestoFont& KestoFont(const TKestoFontSettings& font);

// The face file that a name and style resolve to, without sizing it.
TKestoFaceInfo ResolveKestoFace(std::string_view name, TFontStyles style);

} // namespace kesto
