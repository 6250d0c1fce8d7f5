/*
 * Paints a semi-transparent face with its caption from a cached bitmap and registers the control
 * for designed windows. Paint sizes the bitmap, runs the inherited painting and then blends the
 * bitmap over the result. A caption change resets the bitmap, because the text is part of it. The
 * constructor and the registration share one constant for the frame's defaults, so the two cannot
 * drift apart.
 */
#include "pack/KestoGraphicControl.h"

#include "pack/KestoSurfaceIdents.h"
#include "platform/stream/class_registry.h"

namespace kesto {

namespace {
constexpr TKestoSurfaceFace kGraphicControlFace{bvNone, bvRaised, 1, 0, taCenter};
} // namespace

TKestoGraphicControl::TKestoGraphicControl(TComponent* AOwner) : TKestoSurface(AOwner, kGraphicControlFace) {
  SetColor(clWhite);
}

TKestoGraphicControl::~TKestoGraphicControl() = default;

void TKestoGraphicControl::DrawBitmapContent() { DrawSurface(clBtnFace, m_colorOpacity, tlCenter); }

void TKestoGraphicControl::TextChanged() {
  TGraphicControl::TextChanged();
  ResetBitmap();
}

void TKestoGraphicControl::Paint() {
  // Sizing the bitmap and the inherited painting can reach handlers that destroy the control, so
  // the token is tested after both before a member is used again.
  std::weak_ptr<void> alive = AliveToken();
  ResizeBitmap(Width(), Height());
  if (alive.expired()) return;
  TGraphicControl::Paint();
  if (alive.expired()) return;
  Canvas().DrawKesto(0, 0, Bitmap(), false);
}

void RegisterKestoGraphicControl() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoGraphicControl")) return;
  using G = TKestoGraphicControl;
  PublishSurfaceFrame(RegisterClass<G>("TKestoGraphicControl", "TGraphicControl")
                          .Defaults("Color", clWhite, clDefault)
                          .Defaults("ParentColor", false, false),
                      kGraphicControlFace)
      .Int("ColorOpacity", &G::ColorOpacity, &G::SetColorOpacity, 128)
      .Event("OnRedraw", static_cast<TKestoRedrawEvent G::*>(&G::OnRedraw));
}

} // namespace kesto
