/*
 * Draws a surface's frame and then its caption in the space the frame leaves. The caller has
 * already filled the bitmap and passes the same fill colour, from which the caption colour is
 * derived.
 */
#include "pack/KestoSurfaceFace.h"

#include "pack/KestoBevelFrame.h"

namespace kesto {

namespace {
constexpr TKestoBevelColors kOuterColors{{255, 255, 255, 200}, {0, 0, 0, 160}};
constexpr TKestoBevelColors kInnerColors{{255, 255, 255, 160}, {0, 0, 0, 160}};
} // namespace

TRect TKestoSurfaceFace::Interior(const TRect& client) const {
  return KestoFrameInterior(client, BevelOuter, BevelInner, BevelWidth, BorderWidth);
}

// White, 0xFFFFFF, gives black, and 0x102030 gives 0xEFDFCF.
TColor InvertedCaptionColor(TColor fill) {
  // Resolved first: inverting a system colour's bits would name another (meaningless) system colour.
  return ColorToRGB(fill) ^ 0x00FFFFFF;
}

void DrawKestoSurfaceFace(TKestoBitmap& bmp, const TRect& client, const TKestoSurfaceFace& face, TColor fill,
                          const TFont& font, bool enabled, const std::string& caption, TTextLayout layout) {
  // The frame comes before the empty-caption test, so a surface without a caption still gets its
  // bevels and border. The returned rectangle is the interior that the caption is aligned in.
  const TRect r = DrawKestoFrame(bmp, client, face.BevelOuter, face.BevelInner, face.BevelWidth, face.BorderWidth,
                                 kOuterColors, kInnerColors);
  if (caption.empty()) return;
  TKestoFontSettings settings = font.ToKestoFontSettings();
  settings.Style = enabled ? 0 : fsStrikeOut;
  bmp.Font() = settings;
  TTextStyle style{};
  style.Alignment = face.Alignment;
  style.Layout = layout;
  style.Clipping = false;
  TextRect(bmp, settings, r, r.Left, r.Top, caption, style,
           TKestoPaint::Solid(ColorToKestoPixel(InvertedCaptionColor(fill))));
}

} // namespace kesto
