/*
 * Turns glyph numbers into coverage bitmaps and keeps them. On a miss, Get has Render load the
 * outline, shift it by the subpixel offset, rasterise it with FreeType and copy the result out.
 * The copy is needed because the glyph slot belongs to a face shared by all sizes of a file, and
 * the next load overwrites it.
 */
#include "kestobitmap/glyph_cache.h"

#include <cstring>

#include "kestobitmap/font_p.h"

namespace kesto {
namespace {

struct TLoad {
  FT_Int32 Flags;
  FT_Render_Mode Render;
};

TLoad LoadFor(TKestoGlyphMode mode) {
  switch (mode) {
    case gmMono: return {FT_LOAD_TARGET_MONO, FT_RENDER_MODE_MONO};
    case gmGreyHinted: return {FT_LOAD_TARGET_NORMAL, FT_RENDER_MODE_NORMAL};
    case gmLcdRGB:
    case gmLcdBGR: return {FT_LOAD_TARGET_LCD, FT_RENDER_MODE_LCD};
    case gmGrey: break;
  }
  return {FT_LOAD_TARGET_LIGHT, FT_RENDER_MODE_NORMAL};
}

} // namespace

// Mono bits become 0 / 255, BGR panels swap to red-green-blue order.
void CopyKestoBitmap(const FT_Bitmap& bm, TKestoGlyphMode mode, TKestoGlyph& g) {
  const bool lcd = bm.pixel_mode == FT_PIXEL_MODE_LCD;
  g.Channels = lcd ? 3 : 1;
  // FreeType counts LCD width in samples, three per pixel: 12 samples make 4 pixels.
  g.Width = lcd ? int(bm.width) / 3 : int(bm.width);
  g.Height = int(bm.rows);
  if (g.Empty()) {
    g.Width = g.Height = 0;
    return;
  }
  const int rowBytes = g.Width * g.Channels;
  g.Data.assign(size_t(rowBytes) * size_t(g.Height), 0);
  for (int y = 0; y < g.Height; ++y) {
    // With a negative pitch the rows lie bottom-up in memory, so row 0 is read from the last one.
    const unsigned char* src = bm.buffer + (bm.pitch >= 0 ? y * bm.pitch : (g.Height - 1 - y) * -bm.pitch);
    uint8_t* dst = g.Data.data() + size_t(y) * size_t(rowBytes);
    if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
      // The leftmost pixel is the high bit: x = 10 tests 0x20 in byte 1.
      for (int x = 0; x < g.Width; ++x) dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    } else if (lcd && mode == gmLcdBGR) {
      for (int x = 0; x < g.Width; ++x) {
        dst[3 * x] = src[3 * x + 2];
        dst[3 * x + 1] = src[3 * x + 1];
        dst[3 * x + 2] = src[3 * x];
      }
    } else {
      std::memcpy(dst, src, size_t(rowBytes));
    }
  }
}

FT_Render_Mode KestoRenderMode(TKestoGlyphMode mode) { return LoadFor(mode).Render; }

bool LoadKestoOutline(TKestoFont::TImpl& f, uint32_t glyph, TKestoGlyphMode mode) {
  if (!f.Face) return false;
  // Another size of the same face may have been active since the last call.
  FT_Activate_Size(f.Size);
  if (FT_Load_Glyph(f.Face, glyph, FT_LOAD_NO_BITMAP | LoadFor(mode).Flags) != 0) return false;
  FT_GlyphSlot slot = f.Face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  if (f.Oblique) {
    const FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000}; // about 12 degrees, slanting right
    FT_Outline_Transform(&slot->outline, &shear);
  }
  if (f.EmboldenStrength) {
    FT_Outline_EmboldenXY(&slot->outline, f.EmboldenStrength, f.EmboldenStrength);
    FT_Outline_Translate(&slot->outline, 0, -f.EmboldenStrength / 2); // keep the baseline in place
  }
  return true;
}

TKestoGlyph TKestoGlyphCache::Render(uint32_t glyph, int subpixel, TKestoGlyphMode mode) {
  TKestoGlyph g;
  if (!LoadKestoOutline(m_font, glyph, mode)) return g;
  FT_GlyphSlot slot = m_font.Face->glyph;
  // Outline units are 1/64 pixel, so step 1 shifts by 16 and step 3 by 48.
  if (subpixel > 0 && mode == gmGrey) FT_Outline_Translate(&slot->outline, subpixel * 64 / SubpixelSteps, 0);
  if (FT_Render_Glyph(slot, KestoRenderMode(mode)) != 0) return g;
  CopyKestoBitmap(slot->bitmap, mode, g);
  g.Left = slot->bitmap_left;
  // FreeType measures the top upwards from the baseline, while rows here grow downwards.
  g.Top = -slot->bitmap_top;
  return g;
}

const TKestoGlyph& TKestoGlyphCache::Get(uint32_t glyph, int subpixel, TKestoGlyphMode mode) {
  if (mode != gmGrey) subpixel = 0;
  // Mode takes bits 0-3, the offset bits 4-7, the glyph the rest: glyph 5, offset 2, gmGrey gives
  // 1280 + 32 + 1 = 1313.
  const uint64_t key = (uint64_t(glyph) << 8) | (uint64_t(subpixel & 15) << 4) | uint64_t(mode);
  if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
  // Clearing before the insert keeps the returned glyph alive, but ends every reference handed out
  // earlier. The total can pass the budget until the next miss.
  if (m_bytes > ByteBudget) Clear();
  TKestoGlyph g = Render(glyph, subpixel, mode);
  m_bytes += g.Data.size() + sizeof(TKestoGlyph) + 32;
  // A glyph that failed to load is stored empty too, so it is not tried again until the cache is
  // cleared.
  return m_glyphs.emplace(key, std::move(g)).first->second;
}

void TKestoGlyphCache::Clear() {
  m_glyphs.clear();
  m_bytes = 0;
}

} // namespace kesto
