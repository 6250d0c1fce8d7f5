#include "pack/KestoGraphicControl.h"

#include "kestobitmap/text.h"
#include "pack/KestoBevelFrame.h"
#include "pack/KestoSurfaceIdents.h"
#include "platform/stream/class_registry.h"

namespace kesto {

namespace {
constexpr TKestoBevelColors kOuterColors{{255, 255, 255, 200}, {0, 0, 0, 160}};
constexpr TKestoBevelColors kInnerColors{{255, 255, 255, 160}, {0, 0, 0, 160}};
} // namespace

TKestoGraphicControl::TKestoGraphicControl(TComponent* AOwner) : TGraphicControl(AOwner) { SetColor(clWhite); }

TKestoGraphicControl::~TKestoGraphicControl() = default;

void TKestoGraphicControl::SetBevelInner(TPanelBevel v) { StoreAndReset(m_bevelInner, v); }
void TKestoGraphicControl::SetBevelOuter(TPanelBevel v) { StoreAndReset(m_bevelOuter, v); }
void TKestoGraphicControl::SetBevelWidth(int v) { StoreAndReset(m_bevelWidth, v); }
void TKestoGraphicControl::SetBorderWidth(int v) { StoreAndReset(m_borderWidth, v); }
void TKestoGraphicControl::SetAlignment(TAlignment v) { StoreAndReset(m_alignment, v); }
void TKestoGraphicControl::SetColorOpacity(uint8_t v) { StoreAndReset(m_colorOpacity, v); }

void TKestoGraphicControl::ResetBitmap() {
  if (m_bitmap.Empty()) return;
  m_bitmap.SetSize(0, 0);
  Invalidate();
}

void TKestoGraphicControl::ResizeBitmap(int NewWidth, int NewHeight) {
  if (m_bitmap.Width() == NewWidth || m_bitmap.Height() == NewHeight) return;
  m_bitmap.SetSize(NewWidth, NewHeight);
  DrawBitmapContent();
}

TRect TKestoGraphicControl::CaptionRect() const {
  return KestoFrameInterior(ClientRect(), m_bevelOuter, m_bevelInner, m_bevelWidth, m_borderWidth);
}

void TKestoGraphicControl::DrawBitmapContent() {
  if (m_bitmap.Empty()) return;
  const TColor fill = ResolveDefaultColor(Color(), clBtnFace);
  m_bitmap.Fill(ColorToKestoPixel(fill, m_colorOpacity));
  const TRect r = DrawKestoFrame(m_bitmap, ClientRect(), m_bevelOuter, m_bevelInner, m_bevelWidth, m_borderWidth,
                                 kOuterColors, kInnerColors);
  if (!Caption().empty()) {
    TKestoFontSettings font = Font().ToKestoFontSettings();
    font.Style = Enabled() ? 0 : fsStrikeOut;
    m_bitmap.Font() = font;
    TTextStyle style{};
    style.Alignment = m_alignment;
    style.Layout = tlCenter;
    style.Clipping = false;
    TextRect(m_bitmap, font, r, r.Left, r.Top, Caption(), style,
             TKestoPaint::Solid(ColorToKestoPixel(InvertedCaptionColor(fill))));
  }
  Fire(OnRedraw, this, m_bitmap);
}

void TKestoGraphicControl::ColorChanged() {
  ResetBitmap();
  TGraphicControl::ColorChanged();
}

void TKestoGraphicControl::EnabledChanged() {
  ResetBitmap();
  TGraphicControl::EnabledChanged();
}

void TKestoGraphicControl::TextChanged() {
  TGraphicControl::TextChanged();
  ResetBitmap();
}

void TKestoGraphicControl::Resize() {
  TGraphicControl::Resize();
  ResetBitmap();
}

void TKestoGraphicControl::Paint() {
  std::weak_ptr<void> alive = AliveToken();
  ResizeBitmap(Width(), Height());
  if (alive.expired()) return;
  TGraphicControl::Paint();
  if (alive.expired()) return;
  Canvas().DrawKesto(0, 0, m_bitmap, false);
}

void RegisterKestoGraphicControl() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoGraphicControl")) return;
  using G = TKestoGraphicControl;
  RegisterClass<G>("TKestoGraphicControl", "TGraphicControl")
      .Defaults("Color", clWhite, clDefault)
      .Defaults("ParentColor", false, false)
      .Enum("Alignment", &G::Alignment, &G::SetAlignment, taCenter, AlwaysStored, kKestoAlignmentIdents)
      .Enum("BevelInner", &G::BevelInner, &G::SetBevelInner, bvNone, bvNone, kKestoBevelIdents)
      .Enum("BevelOuter", &G::BevelOuter, &G::SetBevelOuter, bvRaised, bvRaised, kKestoBevelIdents)
      .Int("BevelWidth", &G::BevelWidth, &G::SetBevelWidth, 1, 1)
      .Int("BorderWidth", &G::BorderWidth, &G::SetBorderWidth, 0, 0)
      .Int("ColorOpacity", &G::ColorOpacity, &G::SetColorOpacity, 128)
      .Event("OnRedraw", &G::OnRedraw);
}

} // namespace kesto
