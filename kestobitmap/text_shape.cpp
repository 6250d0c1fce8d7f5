// Shaping with HarfBuzz, cached per font and text: captions are drawn again and again with the same text.
// A line is cut into items of one script and one face: characters the font's face lacks go to the first
// fontconfig fallback face that has them, and each item is shaped with its own script and direction.
// A line that is one item of the font's own face is shaped exactly as a whole, so its pixels do not
// depend on whether other text needed a fallback.
#include <algorithm>
#include <string>
#include <vector>

#include "kestobitmap/font_p.h"

namespace kesto {
namespace {

struct TItem {
  uint32_t Start{0}, End{0}; // bytes
  hb_script_t Script{HB_SCRIPT_COMMON};
  TKestoFont* Font{nullptr};
};

// One code point from UTF-8 at i (moved past it); a malformed byte reads as U+FFFD on its own.
uint32_t NextUtf8(std::string_view t, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(t[k]); };
  const unsigned c = byte(i);
  const int n = c < 0x80 ? 0 : c >= 0xC2 && c < 0xE0 ? 1 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xF0 && c < 0xF5 ? 3 : -1;
  uint32_t cp = n <= 0 ? c : c & (0x3Fu >> n);
  bool ok = n >= 0 && i + size_t(n) < t.size();
  for (int k = 1; ok && k <= n; ++k) {
    ok = (byte(i + size_t(k)) & 0xC0) == 0x80;
    cp = (cp << 6) | (byte(i + size_t(k)) & 0x3F);
  }
  if (!ok || n == 0) {
    ++i;
    return ok ? cp : 0xFFFD;
  }
  i += size_t(n) + 1;
  return cp;
}

bool IsNeutral(hb_script_t s) { return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN; }
bool IsRtl(hb_script_t s) { return hb_script_get_horizontal_direction(s) == HB_DIRECTION_RTL; }

struct TChar {
  uint32_t Start{0}, End{0}, Cp{0};
  hb_script_t Script{HB_SCRIPT_COMMON};
  bool Neutral{true}; // spaces, punctuation, digits: they take the script and face of their neighbours
};

// Neutral characters take the direction of the strong characters on both sides when those agree and the
// line's otherwise, and the script of the side whose direction they took (a simplified bidi pass: one
// level, no explicit embeddings). Returns whether the line reads right to left.
bool ResolveNeutrals(std::vector<TChar>& chars) {
  const auto strong = std::find_if(chars.begin(), chars.end(), [](const TChar& c) { return !c.Neutral; });
  const bool lineRtl = strong != chars.end() && IsRtl(strong->Script);
  for (size_t a = 0; a < chars.size();) {
    if (!chars[a].Neutral) {
      ++a;
      continue;
    }
    size_t b = a;
    while (b < chars.size() && chars[b].Neutral) ++b;
    const bool prevRtl = a > 0 ? IsRtl(chars[a - 1].Script) : lineRtl;
    const bool nextRtl = b < chars.size() ? IsRtl(chars[b].Script) : lineRtl;
    const bool rtl = prevRtl == nextRtl ? prevRtl : lineRtl;
    hb_script_t script = HB_SCRIPT_COMMON;
    if (a > 0 && prevRtl == rtl) script = chars[a - 1].Script;
    else if (b < chars.size() && nextRtl == rtl) script = chars[b].Script;
    for (size_t i = a; i < b; ++i) chars[i].Script = script;
    a = b;
  }
  return lineRtl;
}

// Items of one script and one face, in logical order.
std::vector<TItem> Itemize(TKestoFont& font, std::string_view text, bool& lineRtl) {
  hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
  std::vector<TChar> chars;
  for (size_t i = 0; i < text.size();) {
    TChar c;
    c.Start = uint32_t(i);
    c.Cp = NextUtf8(text, i);
    c.End = uint32_t(i);
    c.Script = hb_unicode_script(unicode, c.Cp);
    c.Neutral = IsNeutral(c.Script);
    if (c.Script == HB_SCRIPT_INHERITED && !chars.empty()) { // a combining mark belongs to its base
      c.Script = chars.back().Script;
      c.Neutral = chars.back().Neutral;
    }
    chars.push_back(c);
  }
  lineRtl = ResolveNeutrals(chars);
  std::vector<TItem> items;
  for (const TChar& c : chars) {
    TItem* last = items.empty() ? nullptr : &items.back();
    TKestoFont* face = &font; // with no face for it, the font's own missing-glyph box
    // Neutral characters stay with the text before them while that face has them.
    if (last && c.Neutral && last->Script == c.Script && KestoFontHasChar(*last->Font, c.Cp)) face = last->Font;
    else if (!KestoFontHasChar(font, c.Cp))
      if (TKestoFont* fallback = KestoFallbackFont(font, c.Cp)) face = fallback;
    if (last && last->Font == face && last->Script == c.Script) last->End = c.End;
    else items.push_back({c.Start, c.End, c.Script, face});
  }
  return items;
}

// Appends the shaped glyphs of one item (all of `text` when item is null) to the run.
void ShapeItem(TKestoFont& font, std::string_view text, const TItem* item, TKestoShapedRun& run) {
  static hb_buffer_t* buf = hb_buffer_create();
  TKestoFont& face = item ? *item->Font : font;
  hb_buffer_clear_contents(buf);
  if (item) {
    hb_buffer_add_utf8(buf, text.data(), int(text.size()), item->Start, int(item->End - item->Start));
    hb_buffer_set_script(buf, item->Script);
    const hb_direction_t dir = hb_script_get_horizontal_direction(item->Script);
    hb_buffer_set_direction(buf, dir == HB_DIRECTION_RTL ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buf, hb_language_get_default());
  } else {
    hb_buffer_add_utf8(buf, text.data(), int(text.size()), 0, int(text.size()));
    hb_buffer_guess_segment_properties(buf);
  }
  hb_shape(face.Impl().Hb, buf, nullptr, 0);
  unsigned n = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, nullptr);
  const int32_t extra = int32_t(face.Impl().EmboldenStrength);
  for (unsigned i = 0; i < n; ++i) {
    TKestoShapedGlyph& g = run.Glyphs.emplace_back();
    g.Glyph = info[i].codepoint;
    g.Cluster = info[i].cluster;
    g.Advance = pos[i].x_advance + (pos[i].x_advance > 0 ? extra : 0);
    g.XOffset = pos[i].x_offset;
    g.YOffset = pos[i].y_offset;
    g.Font = &face == &font ? nullptr : &face;
    run.Fine += g.Advance;
    run.Hinted += RoundToPixel26(g.Advance);
  }
}

} // namespace

bool KestoFontHasChar(TKestoFont& font, uint32_t cp) {
  const FT_Face face = font.Impl().Face;
  return face && FT_Get_Char_Index(face, cp) != 0;
}

const TKestoShapedRun& TKestoFont::Shape(std::string_view text) {
  auto& runs = m_impl->Runs;
  // No caller holds a run across a Shape call, so this is where the cache may be dropped.
  if (runs.size() >= 2048 || m_impl->RunBytes > TImpl::RunByteBudget) {
    runs.clear();
    m_impl->RunBytes = 0;
  }
  thread_local std::string key;
  key.assign(text);
  if (auto it = runs.find(key); it != runs.end()) return it->second;
  TKestoShapedRun& run = runs[key];
  if (!m_impl->Hb || text.empty()) return run;

  bool lineRtl = false;
  std::vector<TItem> items = Itemize(*this, text, lineRtl);
  if (items.size() == 1 && items[0].Font == this) {
    ShapeItem(*this, text, nullptr, run);
    return run;
  }
  // Items go left to right in reading order, so a right-to-left line reads them from the right, while a
  // left-to-right stretch inside it keeps its own order; HarfBuzz gives each right-to-left item's glyphs
  // in visual order already.
  if (lineRtl) {
    std::reverse(items.begin(), items.end());
    for (auto it = items.begin(); it != items.end();) {
      auto end = std::find_if(it, items.end(), [](const TItem& item) { return IsRtl(item.Script); });
      std::reverse(it, end);
      it = end == items.end() ? end : end + 1;
    }
  }
  for (const TItem& item : items) ShapeItem(*this, text, &item, run);
  return run;
}

} // namespace kesto
