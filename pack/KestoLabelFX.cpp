#include "pack/KestoLabelFX.h"

#include <cstdlib>

#include "platform/stream/class_registry.h"

namespace kesto {

namespace {
// The value as stored, lowest byte red: these options never resolve system colours.
TKestoPixel RawPixel(TColor c, uint8_t alpha) { return KestoRGBA(Red(c), Green(c), Blue(c), alpha); }

TSize ShadowMargins(const TKestoTextEffectShadow& s) {
  if (!s.Visible()) return {0, 0};
  return {2 * s.Radius() + 2 * std::abs(s.OffsetX()), 2 * s.Radius() + 2 * std::abs(s.OffsetY())};
}

// A negative offset leaves the shadow under the text in that direction; the margin still grows.
int ShadowAt(int radius, int offset) { return offset < 0 ? radius - offset : radius + 2 * offset; }
} // namespace

TKestoLabelFXLayout LayoutKestoLabelFX(TSize text, TSize control, const TKestoTextEffectShadow& Shadow,
                                       const TKestoTextEffectOutline& Outline) {
  const TSize m = ShadowMargins(Shadow);
  TKestoLabelFXLayout l;
  l.Surface = {text.cx + m.cx, text.cy + m.cy};
  // Integer division truncates toward zero, as the placement wants for a control narrower than the surface.
  l.Text = Point((l.Surface.cx - text.cx) / 2, (l.Surface.cy - text.cy) / 2);
  l.Place = Point((control.cx - l.Surface.cx) / 2, (control.cy - l.Surface.cy) / 2);
  l.Shadow = Point(ShadowAt(Shadow.Radius(), Shadow.OffsetX()), ShadowAt(Shadow.Radius(), Shadow.OffsetY()));
  l.Outline = Point(l.Text.X + Outline.OffsetX(), l.Text.Y + Outline.OffsetY());
  return l;
}

TKestoLabelFX::TKestoLabelFX(TComponent* AOwner)
    : TGraphicControl(AOwner),
      m_outline(std::make_unique<TKestoTextEffectOutline>(this)),
      m_shadow(std::make_unique<TKestoTextEffectShadow>(this)) {
  SetBounds(0, 0, 24, 24);
  Font().SetHeight(24);
  BuildTextEffect();
  SetAutoSize(true);
  m_shadow->SetOffsetX(0);
  m_shadow->SetOffsetY(0);
  m_shadow->SetRadius(5);
}

TKestoLabelFX::~TKestoLabelFX() = default;

void TKestoLabelFX::BuildTextEffect() {
  TKestoFontSettings font = Font().ToKestoFontSettings();
  font.Antialiasing = true;
  m_textEffect = std::make_unique<TKestoTextEffect>(Caption(), font);
}

void TKestoLabelFX::CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool) {
  const TSize m = ShadowMargins(*m_shadow);
  PreferredWidth = m_textEffect->Width() + m.cx;
  PreferredHeight = m_textEffect->Height() + m.cy;
}

void TKestoLabelFX::Paint() {
  BuildTextEffect();
  // With AutoSize this may resize the label, which paints it again.
  InvalidatePreferredSize();
  AdjustSize();
  const TKestoLabelFXLayout at = LayoutKestoLabelFX(m_textEffect->Size(), {Width(), Height()}, *m_shadow, *m_outline);
  m_surface.SetSize(at.Surface.cx, at.Surface.cy);
  m_surface.FillTransparent();
  const TKestoTextEffectShadow& s = *m_shadow;
  if (s.Visible())
    m_textEffect->DrawShadow(m_surface, at.Shadow.X, at.Shadow.Y, s.Radius(), RawPixel(s.Color(), s.Alpha()));
  const TKestoTextEffectOutline& o = *m_outline;
  if (o.Visible()) m_textEffect->DrawOutline(m_surface, at.Outline.X, at.Outline.Y, RawPixel(o.Color(), o.Alpha()));
  m_textEffect->Draw(m_surface, at.Text.X, at.Text.Y, RawPixel(Font().Color(), 255));
  Canvas().DrawKesto(at.Place.X, at.Place.Y, m_surface, false);
}

void RegisterKestoLabelFX() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoLabelFX")) return;
  RegisterKestoTextFXTypes();
  using L = TKestoLabelFX;
  // AutoSize keeps the class layer's stored default: a new label is written with AutoSize = True.
  RegisterClass<L>("TKestoLabelFX", "TGraphicControl")
      .Defaults("Height", 24)
      .Defaults("Width", 24)
      .Defaults("AutoSize", true, false)
      .Object("Outline", [](L& l) -> TKestoTextEffectOutline& { return l.Outline(); })
      .Object("Shadow", [](L& l) -> TKestoTextEffectShadow& { return l.Shadow(); });
}

} // namespace kesto
