#include "pack/KestoGraphicControl.h"

#include "pack/KestoSurfaceIdents.h"
#include "platform/stream/class_registry.h"

namespace kesto {

TKestoGraphicControl::TKestoGraphicControl(TComponent* AOwner) : TGraphicControl(AOwner) { SetColor(clWhite); }

TKestoGraphicControl::~TKestoGraphicControl() = default;

void TKestoGraphicControl::SetBevelInner(TPanelBevel v) { StoreAndReset(m_face.BevelInner, v); }
void TKestoGraphicControl::SetBevelOuter(TPanelBevel v) { StoreAndReset(m_face.BevelOuter, v); }
void TKestoGraphicControl::SetBevelWidth(int v) { StoreAndReset(m_face.BevelWidth, v); }
void TKestoGraphicControl::SetBorderWidth(int v) { StoreAndReset(m_face.BorderWidth, v); }
void TKestoGraphicControl::SetAlignment(TAlignment v) { StoreAndReset(m_face.Alignment, v); }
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
  return m_face.Interior(ClientRect());
}

void TKestoGraphicControl::DrawBitmapContent() {
  if (m_bitmap.Empty()) return;
  const TColor fill = ResolveDefaultColor(Color(), clBtnFace);
  m_bitmap.Fill(ColorToKestoPixel(fill, m_colorOpacity));
  DrawKestoSurfaceFace(m_bitmap, ClientRect(), m_face, fill, Font(), Enabled(), Caption(), tlCenter);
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
