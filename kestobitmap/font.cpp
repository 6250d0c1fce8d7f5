/*
 * Turns font settings into sized fonts ready for shaping and drawing. A name and style go through
 * Fontconfig to a file and face index, the face is opened once with FreeType and HarfBuzz, and a
 * sized font with its metrics and glyph cache is built on top. Each stage remembers its results in
 * a static map that is not emptied while the program runs, so plain pointers and references to
 * faces and fonts can be handed around. Characters a font lacks are looked up in Fontconfig's
 * sorted list and the answer is kept in the font. The glyph mode is chosen separately, from the
 * quality setting and the screen's subpixel order.
 */
#include "kestobitmap/font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "kestobitmap/font_p.h"
#include "kestobitmap/glyph_cache.h"

// GCC says __SANITIZE_ADDRESS__, clang only __has_feature(address_sanitizer).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTO_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(KESTO_ADDRESS_SANITIZER)
// Fontconfig keeps a few bytes from parsing its configuration files unreachable for the life of the
// process; that is the library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace kesto {
namespace {

constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Applied by KestoFont only; TKestoFont::Sized takes the height as given.
constexpr int kMaxHeight = 2048;

// Both pointers null records a file that could not be used, so OpenFace does not try it again.
struct TFaceRec {
  FT_Face Face{nullptr};
  hb_face_t* Hb{nullptr};
};

// Faces stay open for the life of the process: sized fonts and cached runs point into them.
std::map<std::pair<std::string, int>, TFaceRec>& Faces() {
  // Allocated and not deleted on purpose: the static fonts are destroyed at exit and still release
  // their sizes, which belong to these faces.
  static auto* faces = new std::map<std::pair<std::string, int>, TFaceRec>;
  return *faces;
}

// Null when the file does not open or holds only bitmap strikes. The pointer returned stays good
// as more faces are added, because map nodes do not move.
const TFaceRec* OpenFace(const std::string& file, int index) {
  auto& faces = Faces();
  auto key = std::make_pair(file, index);
  if (auto it = faces.find(key); it != faces.end()) return it->second.Face ? &it->second : nullptr;
  TFaceRec rec;
  FT_Face face = nullptr;
  if (FT_New_Face(KestoFreeType(), file.c_str(), index, &face) == 0) {
    if (FT_IS_SCALABLE(face)) {
      rec.Face = face;
      hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
      rec.Hb = hb_face_create(blob, unsigned(index));
      // The HarfBuzz face holds its own reference to the blob, so ours can go at once.
      hb_blob_destroy(blob);
    } else {
      FT_Done_Face(face);
    }
  }
  auto& slot = faces[key] = rec;
  return slot.Face ? &slot : nullptr;
}

// The caller owns the pattern and must destroy it. The wanted properties go in first so that the
// configuration's rules can see them; both substitutions have to run before matching or sorting.
FcPattern* RequestPattern(const std::string& family, TFontStyles style) {
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, (style & fsBold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, (style & fsItalic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  return pat;
}

// File, index, family and the synthesis a matched or sorted face needs for the style.
bool FaceOf(FcPattern* match, TFontStyles style, TKestoFaceInfo& out) {
  // These strings belong to the pattern, so they are copied into out before the caller destroys
  // it. Without a file the method returns false and leaves out untouched; a missing index, weight
  // or slant keeps the default set here.
  FcChar8* file = nullptr;
  FcChar8* fam = nullptr;
  int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
  if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  FcPatternGetInteger(match, FC_SLANT, 0, &slant);
  out.File = reinterpret_cast<const char*>(file);
  out.Index = index;
  out.Family =
      FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch && fam ? reinterpret_cast<const char*>(fam) : "";
  // Fontconfig's synthetic rules report a face without bold or italic as bold / oblique and ask for
  // emboldening or a shear matrix instead; without those rules the weight and slant tell.
  FcBool embolden = FcFalse;
  FcMatrix* matrix = nullptr;
  FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
  const bool sheared = FcPatternGetMatrix(match, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix && matrix->xy != 0;
  // Synthesis happens only for a style that was asked for. A bold request answered by a regular
  // face (weight 80, below demibold's 180) is emboldened; a face that is really bold is left
  // alone.
  out.SyntheticBold = (style & fsBold) && (embolden || weight < FC_WEIGHT_DEMIBOLD);
  out.SyntheticItalic = (style & fsItalic) && (sheared || slant == FC_SLANT_ROMAN);
  return true;
}

bool FontconfigReady() {
  static const bool ready = FcInit();
  return ready;
}

bool FontconfigMatch(const std::string& family, TFontStyles style, TKestoFaceInfo& out) {
  if (!FontconfigReady()) return false;
  FcPattern* pat = RequestPattern(family, style);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  // The match is a pattern of its own, so the request can be freed before the match is read.
  FcPatternDestroy(pat);
  if (!match) return false;
  const bool ok = FaceOf(match, style, out);
  FcPatternDestroy(match);
  return ok;
}

// Fontconfig's faces for a family and style, best first (kept for the life of the process, as the faces).
FcFontSet* SortedFaces(const std::string& family, TFontStyles style) {
  static std::map<std::pair<std::string, int>, FcFontSet*> sorted;
  const auto key = std::make_pair(family, int(style));
  if (auto it = sorted.find(key); it != sorted.end()) return it->second;
  FcFontSet* set = nullptr;
  if (FontconfigReady()) {
    FcPattern* pat = RequestPattern(family, style);
    FcResult result = FcResultNoMatch;
    // FcTrue trims faces that add no characters beyond those earlier in the list, which shortens
    // the fallback search.
    set = FcFontSort(nullptr, pat, FcTrue, nullptr, &result);
    FcPatternDestroy(pat);
  }
  // A null set is stored too, so a failed sort is not repeated.
  return sorted[key] = set;
}

bool IsDefaultName(std::string_view name) { return name.empty() || name == "default"; }

// Rows [top, top + thickness) kept inside the line box.
void PlaceLine(int& top, int& thickness, int lineHeight) {
  // The thickness is settled first because the range of top depends on it. In a line of 10 rows,
  // top 9 with thickness 3 becomes top 7.
  thickness = std::clamp(thickness, 1, std::max(1, lineHeight));
  top = std::clamp(top, 0, std::max(0, lineHeight - thickness));
}

// Sized by line height, or by em when ppem > 0 comes in (fallback faces match their font's em).
TKestoFontMetrics ComputeMetrics(FT_Face face, int height, float& ppem) {
  TKestoFontMetrics m;
  const double upem = face->units_per_EM ? face->units_per_EM : 1000;
  double asc = face->ascender, desc = -double(face->descender);
  // A face without usable vertical metrics gets an 80/20 split of the em, which also keeps the
  // division below away from zero.
  if (asc + desc <= 0) {
    asc = upem * 0.8;
    desc = upem * 0.2;
  }
  // With 1000 units per em, ascender 900 and descender 300, a height of 24 gives ppem 24 * 1000 /
  // 1200 = 20. Coming in with ppem 20 gives the height 24 back.
  if (ppem > 0) height = std::max(1, int(std::lround(ppem * (asc + desc) / upem)));
  else ppem = float(height * upem / (asc + desc));
  m.LineHeight = height;
  const double scale = ppem / upem;
  m.Ascent = float(asc * scale);
  // Taken as the remainder, so ascent and descent add up to the line height even when that was
  // rounded.
  m.Descent = float(height - m.Ascent);
  m.Baseline = int(std::nearbyint(m.Ascent));

  int thick = int(std::nearbyint(face->underline_thickness * scale));
  // Font units point up and rows count down, hence the subtraction. The position is the middle of
  // the stroke: with baseline 18, position -100 and scale 0.02 the centre is 20, and half the
  // thickness is taken off below to get the top row.
  double centre = m.Baseline - face->underline_position * scale;
  if (face->underline_thickness <= 0) {
    thick = int(std::nearbyint(ppem / 14));
    centre = m.Baseline + ppem / 10;
  }
  m.UnderlineThickness = std::max(1, thick);
  m.UnderlineTop = int(std::nearbyint(centre - m.UnderlineThickness / 2.0));
  PlaceLine(m.UnderlineTop, m.UnderlineThickness, height);

  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // FreeType sets version 0xFFFF when the face has no OS/2 table. Unlike the underline position,
  // the strikeout position is the top of the stroke, so no half thickness is subtracted.
  if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
    m.StrikeOutThickness = std::max(1, int(std::nearbyint(os2->yStrikeoutSize * scale)));
    m.StrikeOutTop = m.Baseline - int(std::nearbyint(os2->yStrikeoutPosition * scale));
  } else {
    m.StrikeOutThickness = m.UnderlineThickness;
    m.StrikeOutTop = m.Baseline - int(std::nearbyint(ppem * 0.27));
  }
  PlaceLine(m.StrikeOutTop, m.StrikeOutThickness, height);
  return m;
}

} // namespace

FT_Library KestoFreeType() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) return FT_Library(nullptr);
    // The five-tap filter spreads each subpixel's coverage over its neighbours, which keeps the colour
    // fringes of a stem within about two thirds of full strength. Builds without it render with
    // FreeType's own subpixel positions instead.
    FT_Library_SetLcdFilter(l, FT_LCD_FILTER_DEFAULT);
    return l;
  }();
  return lib;
}

namespace {

TKestoSubpixelOrder FontconfigSubpixelOrder() {
  if (!FontconfigReady()) return spoUnknown;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  int rgba = FC_RGBA_UNKNOWN;
  // The matched font carries the configuration's subpixel setting; if nothing matched, the
  // substituted request may still hold it.
  if (FcPatternGetInteger(match ? match : pat, FC_RGBA, 0, &rgba) != FcResultMatch) rgba = FC_RGBA_UNKNOWN;
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pat);
  switch (rgba) {
    case FC_RGBA_RGB: return spoRGB;
    case FC_RGBA_BGR: return spoBGR;
    case FC_RGBA_VRGB: return spoVRGB;
    case FC_RGBA_VBGR: return spoVBGR;
    case FC_RGBA_NONE: return spoNone;
    default: return spoUnknown;
  }
}

// spoUnknown stands for no override, so setting it returns to Fontconfig's answer.
TKestoSubpixelOrder& SubpixelOverride() {
  static TKestoSubpixelOrder order = spoUnknown;
  return order;
}

} // namespace

TKestoSubpixelOrder KestoSubpixelOrder() {
  // The override is read at every call and takes effect at once, while Fontconfig is asked only
  // the first time its answer is needed.
  if (SubpixelOverride() != spoUnknown) return SubpixelOverride();
  static const TKestoSubpixelOrder fontconfig = FontconfigSubpixelOrder();
  return fontconfig;
}

void SetKestoSubpixelOrder(TKestoSubpixelOrder order) { SubpixelOverride() = order; }

TKestoGlyphMode GlyphModeOf(const TKestoFontSettings& font) {
  if (!font.Antialiasing) return gmMono;
  switch (font.Quality) {
    case fqSystem: return gmGreyHinted;
    case fqSystemClearType:
      // Vertical stripes would need FreeType's vertical LCD mode; grey is the honest look for them.
      switch (KestoSubpixelOrder()) {
        case spoRGB: return gmLcdRGB;
        case spoBGR: return gmLcdBGR;
        default: return gmGreyHinted;
      }
    case fqFineClearTypeRGB: return gmLcdRGB;
    case fqFineClearTypeBGR: return gmLcdBGR;
    case fqFineAntialiasing: break;
  }
  return gmGrey;
}

TKestoFaceInfo ResolveKestoFace(std::string_view name, TFontStyles style) {
  // Other style bits do not affect the choice of face, so they are dropped before the key is made.
  style &= fsBold | fsItalic;
  static std::map<std::pair<std::string, int>, TKestoFaceInfo> resolved;
  auto key = std::make_pair(IsDefaultName(name) ? std::string("default") : std::string(name), int(style));
  if (auto it = resolved.find(key); it != resolved.end()) return it->second;
  TKestoFaceInfo info;
  const std::string family = IsDefaultName(name) ? std::string("sans-serif") : std::string(name);
  // A match counts only if the face also opens. Fontconfig usually offers its nearest substitute
  // for an unknown family, so the later steps mostly serve a match that cannot be opened or a
  // missing configuration.
  bool ok = FontconfigMatch(family, style, info) && OpenFace(info.File, info.Index);
  if (!ok) ok = FontconfigMatch("sans-serif", style, info) && OpenFace(info.File, info.Index);
  if (!ok) {
    // The fallback file is the regular upright face, so bold and italic are both synthesised. If
    // it does not open either, the empty info makes Sized build a font without a face.
    info = {kFallbackFile, 0, "DejaVu Sans", bool(style & fsBold), bool(style & fsItalic)};
    if (!OpenFace(info.File, info.Index)) info = {};
  }
  return resolved[key] = info;
}

TKestoFont::TKestoFont() : m_impl(std::make_unique<TImpl>()) {}

// The face is not released here, as other sizes share it through Faces().
TKestoFont::~TKestoFont() {
  if (m_impl->Hb) hb_font_destroy(m_impl->Hb);
  if (m_impl->Size) FT_Done_Size(m_impl->Size);
}

const TKestoFaceInfo& TKestoFont::Face() const { return m_impl->Info; }

TKestoFont& TKestoFont::Sized(const TKestoFaceInfo& info, int height, TFontStyles style, float ppem) {
  static std::map<std::tuple<std::string, int, int, int>, std::unique_ptr<TKestoFont>> fonts;
  static uint32_t nextId = 1;
  // Em-sized fonts are keyed by their negative em in 1/64 px, apart from the line-height sizes.
  const int size = ppem > 0 ? -int(std::lround(ppem * 64)) : height;
  // Fonts are held by pointer and not removed, so the reference returned can be kept, as the quick
  // map and the fallback maps do.
  auto& slot = fonts[{info.File, info.Index, size, style}];
  if (slot) return *slot;
  slot.reset(new TKestoFont());
  TKestoFont& f = *slot;
  f.m_id = nextId++;
  f.m_style = style;
  f.m_impl->Info = info;
  const TFaceRec* face = info.File.empty() ? nullptr : OpenFace(info.File, info.Index);
  if (face) {
    TKestoFont::TImpl& impl = *f.m_impl;
    impl.Face = face->Face;
    // Zero on entry asks ComputeMetrics to derive the em from the height; a positive em makes it
    // derive the height instead.
    f.m_ppem = ppem;
    f.m_metrics = ComputeMetrics(face->Face, height, f.m_ppem);
    FT_New_Size(face->Face, &impl.Size);
    // FT_Set_Char_Size changes the face's active size. Without this step it would resize another
    // font that shares the face.
    FT_Activate_Size(impl.Size);
    // 26.6 fixed point: 20 px is 1280. At 72 dpi a point is a pixel, and the zero width below
    // means the same as the height.
    const FT_F26Dot6 size26 = FT_F26Dot6(std::lround(f.m_ppem * 64));
    FT_Set_Char_Size(face->Face, 0, size26, 72, 72);
    impl.Hb = hb_font_create(face->Hb);
    // The same scale as FreeType's size, so HarfBuzz reports positions in 1/64 px.
    hb_font_set_scale(impl.Hb, int(size26), int(size26));
    // One 24th of the em, at least a quarter pixel: 1280 / 24 gives 53, about 0.83 px, while a 5
    // px em would give 13 and is raised to 16.
    if (info.SyntheticBold) impl.EmboldenStrength = std::max<FT_Pos>(16, FT_Pos(size26 / 24));
    impl.Oblique = info.SyntheticItalic;
  } else {
    // Without a face the font still has a usable line box of the requested height, with the
    // baseline at its bottom.
    f.m_metrics.LineHeight = height;
    f.m_metrics.Baseline = height;
    f.m_metrics.Ascent = float(height);
  }
  f.m_glyphs = std::make_unique<TKestoGlyphCache>(*f.m_impl);
  return f;
}

TKestoFont& KestoFont(const TKestoFontSettings& settings) {
  const int height = std::clamp(settings.Height, 1, kMaxHeight);
  const TFontStyles style = settings.Style & (fsBold | fsItalic);
  // Repeated requests for the same settings skip the resolution.
  using TQuick = std::tuple<std::string, int, int>;
  static std::map<TQuick, TKestoFont*> quick;
  // An empty name and "default" share one entry.
  TQuick qkey{IsDefaultName(settings.Name) ? std::string() : settings.Name, height, style};
  if (auto it = quick.find(qkey); it != quick.end()) return *it->second;
  TKestoFont& f = TKestoFont::Sized(ResolveKestoFace(settings.Name, style), height, style, 0);
  quick[qkey] = &f;
  return f;
}

TKestoFont* KestoFallbackFont(TKestoFont& font, uint32_t cp) {
  TKestoFont::TImpl& impl = font.Impl();
  // A stored null is an answer too: no fallback was found for this character, and the list is not
  // searched again.
  if (auto it = impl.Fallbacks.find(cp); it != impl.Fallbacks.end()) return it->second;
  TKestoFont* found = nullptr;
  FcFontSet* set = impl.Face ? SortedFaces(impl.Info.Family, font.Style()) : nullptr;
  for (int i = 0; set && i < set->nfont && !found; ++i) {
    FcCharSet* chars = nullptr;
    TKestoFaceInfo info;
    // The listed character set is tested first, so faces that cannot help are never opened.
    if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, cp))
      continue;
    // The font itself may be in the list and is skipped.
    if (!FaceOf(set->fonts[i], font.Style(), info) || (info.File == impl.Info.File && info.Index == impl.Info.Index))
      continue;
    if (!OpenFace(info.File, info.Index)) continue;
    // The em decides the size here; the fallback's line height is recomputed from its own metrics
    // and may differ from the font's.
    TKestoFont& candidate = TKestoFont::Sized(info, font.Metrics().LineHeight, font.Style(), font.PixelsPerEm());
    // The opened face has the last word, since the listed set only says what it should contain.
    if (KestoFontHasChar(candidate, cp)) found = &candidate;
  }
  impl.Fallbacks[cp] = found;
  return found;
}

} // namespace kesto
