// The state images, the caption layer, the paint that composes them, and the preferred size.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "kestobitmap/blur.h"
#include "kestobitmap/text.h"
#include "pack/CustomKestoImageButton.h"
#include "pack/KestoFocusRing.h"

namespace kesto {

namespace {

// The blur reaches this far at most (the library blurs larger radii as this one).
constexpr int kMaxShadowRadius = 300;

// A plain copy of the settings the caption depends on, so the renderer below reads no control
// property.
struct TCaptionLook {
  TKestoFontSettings Font;
  TKestoPixel Text, Shadow;
  int OffsetX{0}, OffsetY{0}, Radius{0};
  bool ShowShadow{false};
};

// The caption centred in a width x height layer, over its shadow: the same text in the shadow colour,
// blurred over the radius and displaced by the offset (a sharp copy for radius 0).
TKestoBitmap RenderShadowedCaption(int width, int height, const std::string& caption, const TCaptionLook& look) {
  TKestoBitmap out(width, height);
  // The font is set before the empty-caption return because CalculatePreferredSize measures with
  // the layer's font. An empty caption therefore still yields a transparent layer of full size
  // that carries the right font.
  out.Font() = look.Font;
  const TMnemonicText text = ParseMnemonic(caption);
  if (caption.empty()) return out;
  const TSize t = TextSize(out, text.Text);
  // Both halves are rounded separately, ties to even: width 123 and text 41 give 62 - 20 = 42.
  const int x = RoundHalfEven(width / 2.0) - RoundHalfEven(t.cx / 2.0);
  const int y = RoundHalfEven(height / 2.0) - RoundHalfEven(t.cy / 2.0);
  if (look.ShowShadow) {
    const int R = std::clamp(look.Radius, 0, kMaxShadowRadius);
    // The shadow gets a margin of R on each side so that the blur has room to spread, and the
    // margin is subtracted again when it is placed. Text of 40 x 12 with R = 5 needs a 50 x 22
    // bitmap, put 5 pixels left of and above the displaced text.
    TKestoBitmap s(t.cx + 2 * R, t.cy + 2 * R);
    s.Font() = look.Font;
    TextOutMnemonic(s, float(R), float(R), text, look.Shadow);
    out.PutImage(x + look.OffsetX - R, y + look.OffsetY - R, FastRadialBlur(s, R), dmDrawWithTransparency, 255);
  }
  TextOutMnemonic(out, float(x), float(y), text, look.Text);
  return out;
}

int ClampToInt(int64_t v) {
  return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void TCustomKestoImageButton::RebuildStateImages(TObject* Sender) {
  if (Updating() || (m_bitmap->Width() < 1 && m_bitmap->Height() < 1)) return;
  const int W = Width(), H = Height();
  m_surface.SetSize(W, H);
  {
    const TKestoBitmapThemeUtil cut(m_bitmap->AsKestoBitmap(), 4, m_bitmapOptions->BorderWidth(),
                                    m_bitmapOptions->BorderHeight());
    // m_cut points at a local object, so it is valid only inside this block. The guard sets it
    // back to null on the way out, also when building an image throws.
    m_cut = &cut;
    struct TForget {
      const TKestoBitmapThemeUtil*& p;
      ~TForget() { p = nullptr; }
    } forget{m_cut};
    // Each image is created at the control's size and built at once, while the cut is still alive.
    for (size_t k = ibiNormal; k <= ibiDisabled; ++k) {
      m_images.Create(k, W, H);
      m_images.Ensure(k);
    }
  }
  ++m_rebuilds;
  RefreshAutoSize();
  // Only a change of the picture itself asks for a repaint. Paint passes a null sender, so a
  // rebuild in the middle of painting does not request another paint here.
  if (Sender == m_bitmap.get()) Invalidate();
}

void TCustomKestoImageButton::RenderCaptionLayer() {
  // RebuildStateImages gives the surface its size; until then there is nothing to lay a caption
  // over.
  if (HasState(csLoading) || (m_surface.Width() < 1 && m_surface.Height() < 1)) return;
  TCaptionLook look;
  look.Font.Name = Font().Name().empty() ? std::string("default") : Font().Name();
  // Height is the line height in pixels; an em height (negative) is turned into one.
  look.Font.Height = Font().PixelHeight();
  look.Font.Style = Font().Style();
  look.Font.Quality = fqFineAntialiasing;
  look.Font.Antialiasing = true;
  look.Text = ColorToKestoPixel(Font().ResolvedColor(clWindowText), 255);
  look.Shadow = ColorToKestoPixel(m_shadow->Color(), m_shadow->Alpha());
  look.OffsetX = m_shadow->OffsetX();
  look.OffsetY = m_shadow->OffsetY();
  look.Radius = m_shadow->Radius();
  look.ShowShadow = m_shadow->Visible();
  m_captionLayer = RenderShadowedCaption(Width(), Height(), Caption(), look);
  ++m_captionRenders;
  RefreshAutoSize();
}

void TCustomKestoImageButton::Paint() {
  const int W = Width(), H = Height();
  if (HasState(csDesigning)) {
    Canvas().Pen().SetColor(clBlack);
    Canvas().Pen().SetStyle(psDash);
    Canvas().MoveTo(0, 0);
    Canvas().LineTo(W - 1, 0);
    Canvas().LineTo(W - 1, H - 1);
    Canvas().LineTo(0, H - 1);
    Canvas().LineTo(0, 0);
  }
  if (m_bitmap->Width() < 1 && m_bitmap->Height() < 1) return;
  // Both caches are compared with the current size, so a resize is caught here at the latest. The
  // surface comes first because RenderCaptionLayer refuses to work while the surface has no size.
  if (m_surface.Width() != W || m_surface.Height() != H) RebuildStateImages(nullptr);
  if (m_textVisible && (m_captionLayer.Width() != W || m_captionLayer.Height() != H)) RenderCaptionLayer();
  m_surface.Clear();

  const TButtonState s = ShownState();
  const TDrawMode mode = m_bitmapOptions->DrawMode();
  auto draw = [this](TKestoImageButtonImage i, TDrawMode m, int opacity) {
    if (const TKestoBitmap* b = m_images.Face(i)) m_surface.PutImage(0, 0, *b, m, uint8_t(opacity));
  };
  const bool fading = m_fadeTimer->Enabled();
  // The mask keeps the opacity within 0 to 255; a level of 300 would become 44.
  const int overlay = m_fadeLevel & 0xFF;
  if (!Enabled()) {
    draw(ibiDisabled, mode, 255);
  } else {
    switch (s) {
      case bsUp: draw(ibiNormal, mode, 255); break;
      case bsHot:
        // While fading, the normal image is the base and the hover image is blended over it at the
        // fade level: at 128 the two are mixed about evenly. Once the timer is off, the hover
        // image stands alone.
        draw(fading ? ibiNormal : ibiHover, mode, 255);
        if (fading) draw(ibiHover, dmDrawWithTransparency, overlay);
        break;
      case bsDown:
        draw(ibiPressed, mode, 255);
        if (fading) draw(ibiHover, dmDrawWithTransparency, overlay);
        break;
      case bsDisabled: draw(ibiDisabled, mode, 255); break;
      case bsExclusive: break;
    }
  }
  if (m_textVisible) m_surface.PutImage(0, 0, m_captionLayer, dmDrawWithTransparency, 255);
  // Inside the picture's nine-slice border, which is where the strips draw their frame.
  if (Focused() && Enabled())
    DrawFocusRing(m_surface, Rect(0, 0, W - 1, H - 1), std::max(2 * FocusRingWidth(), m_bitmapOptions->BorderWidth() / 2),
                  float(3 * FocusRingWidth()), float(3 * FocusRingWidth()), 0,
                  FocusRingColor(Font().Color()));
  // The handler gets the finished surface before it reaches the canvas; when Fire returns false,
  // the copy to the canvas is skipped.
  if (!Fire(OnRedraw, this, m_surface, s)) return;
  Canvas().DrawKesto(0, 0, m_surface, false);
}

void TCustomKestoImageButton::CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool) {
  // The sums are 64-bit so that extreme offsets or radii cannot overflow before the final clamp.
  // Extra 24, text 40, offset 5 and radius 5 give 24 + 40 + 10 + 10 = 84.
  int64_t cx = m_autoSizeExtraHorizontal, cy = m_autoSizeExtraVertical;
  if (m_textVisible) {
    // Measured with the font of the last rendering (the library's default before the first).
    const TSize t = TextSize(m_captionLayer.Font(), ParseMnemonic(Caption()).Text);
    cx += t.cx;
    cy += t.cy;
    if (m_shadow->Visible()) {
      cx += 2 * std::abs(int64_t(m_shadow->OffsetX())) + 2 * int64_t(m_shadow->Radius());
      cy += 2 * std::abs(int64_t(m_shadow->OffsetY())) + 2 * int64_t(m_shadow->Radius());
    }
  }
  PreferredWidth = std::max(m_bitmap->Width(), ClampToInt(cx));
  // The picture is divided into four, so only a quarter of its height counts: 120 pixels ask for
  // at least 30.
  PreferredHeight = std::max(m_bitmap->Height() / 4, ClampToInt(cy));
}

// The options' control-changed message ends up here. It rebuilds the state images and leaves the
// caption layer as it is.
void TCustomKestoImageButton::CMChanged(TMessage& Message) {
  TGraphicControl::CMChanged(Message);
  RebuildStateImages(nullptr);
}

void TCustomKestoImageButton::FontChanged() {
  TGraphicControl::FontChanged();
  // A font change touches only the caption layer, so the state images are kept.
  if (m_textVisible && !HasState(csUpdating)) RenderCaptionLayer();
}

void TCustomKestoImageButton::RealSetText(const std::string& v) {
  // The base class takes the text first, since the rendering reads it back through Caption().
  TGraphicControl::RealSetText(v);
  if (!m_textVisible) return;
  RenderCaptionLayer();
  Invalidate();
}

} // namespace kesto
