// Shaping with HarfBuzz, cached per font and text: captions are drawn again and again with the same text.
#include <string>

#include "kestobitmap/font_p.h"

namespace kesto {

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

  static hb_buffer_t* buf = hb_buffer_create();
  hb_buffer_clear_contents(buf);
  hb_buffer_add_utf8(buf, text.data(), int(text.size()), 0, int(text.size()));
  hb_buffer_guess_segment_properties(buf);
  hb_shape(m_impl->Hb, buf, nullptr, 0);
  unsigned n = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, nullptr);
  run.Glyphs.resize(n);
  const int32_t extra = int32_t(m_impl->EmboldenStrength);
  for (unsigned i = 0; i < n; ++i) {
    TKestoShapedGlyph& g = run.Glyphs[i];
    g.Glyph = info[i].codepoint;
    g.Cluster = info[i].cluster;
    g.Advance = pos[i].x_advance + (pos[i].x_advance > 0 ? extra : 0);
    g.XOffset = pos[i].x_offset;
    g.YOffset = pos[i].y_offset;
    run.Fine += g.Advance;
    run.Hinted += RoundToPixel26(g.Advance);
  }
  return run;
}

} // namespace kesto
