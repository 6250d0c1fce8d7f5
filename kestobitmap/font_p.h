#pragma once
// Private side of TKestoFont: the FreeType and HarfBuzz objects behind a sized font.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <freetype/ftglyph.h>
#include <freetype/ftlcdfil.h>
#include <freetype/ftoutln.h>
#include <freetype/ftsizes.h>
#include <freetype/ftstroke.h>
#include <freetype/tttables.h>
#include <hb.h>

#include <string>
#include <unordered_map>

#include "kestobitmap/font.h"
#include "kestobitmap/text_run.h"

namespace kesto {

FT_Library KestoFreeType();
struct TKestoGlyph;

struct TKestoFont::TImpl {
  TKestoFaceInfo Info;
  FT_Face Face{nullptr}; // shared by every size of the file; owned by the face cache
  FT_Size Size{nullptr}; // this font's size object on Face
  hb_font_t* Hb{nullptr};
  FT_Pos EmboldenStrength{0}; // 26.6, 0 unless bold is synthesised
  bool Oblique{false};
  std::unordered_map<std::string, TKestoShapedRun> Runs;
  std::unordered_map<uint32_t, TKestoFont*> Fallbacks; // by code point; null: no installed face has it
  size_t RunBytes{0}; // merged run masks held by Runs
  static constexpr size_t RunByteBudget = 16u << 20;
};

// Whether the font's own face maps the code point to a glyph.
bool KestoFontHasChar(TKestoFont& font, uint32_t cp);
// The font that draws `cp` in place of `font` when its face lacks it: the first face in fontconfig's
// sorted list for the same family and style whose character set has it, at the same em size. Null
// when no installed face has it. Remembered per font and code point.
TKestoFont* KestoFallbackFont(TKestoFont& font, uint32_t cp);

// Loads a glyph's outline into Face->glyph at this font's size for a glyph mode, slanted and emboldened
// when those styles are synthesised. False when the glyph has no outline.
bool LoadKestoOutline(TKestoFont::TImpl& font, uint32_t glyph, TKestoGlyphMode mode);
// FreeType's rendering mode for a glyph mode.
FT_Render_Mode KestoRenderMode(TKestoGlyphMode mode);
// Copies a rendered FreeType bitmap into top-down rows (size and data only, not the offsets).
void CopyKestoBitmap(const FT_Bitmap& bm, TKestoGlyphMode mode, TKestoGlyph& out);

} // namespace kesto
