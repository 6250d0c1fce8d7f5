#include "pack/KestoButtonOptions.h"

#include "pack/KestoButton.h"

namespace kesto {

// --- corner options -----------------------------------------------------------------------------

TRoundRectangleOptions TKestoBorderStyleOptions::RoundRectangleOptions() const {
  struct TCornerFlags { TKestoBorderStyle TKestoBorderStyleOptions::*corner; uint8_t bevel, square; };
  static constexpr TCornerFlags kCorners[] = {
      {&TKestoBorderStyleOptions::m_topLeft, rrTopLeftBevel, rrTopLeftSquare},
      {&TKestoBorderStyleOptions::m_topRight, rrTopRightBevel, rrTopRightSquare},
      {&TKestoBorderStyleOptions::m_bottomRight, rrBottomRightBevel, rrBottomRightSquare},
      {&TKestoBorderStyleOptions::m_bottomLeft, rrBottomLeftBevel, rrBottomLeftSquare}};
  TRoundRectangleOptions o = 0;
  for (const TCornerFlags& c : kCorners) {
    const TKestoBorderStyle s = this->*c.corner;
    if (s == bsBevel) o |= c.bevel;
    else if (s == bsSquare) o |= c.square;
  }
  return o;
}

void TKestoBorderStyleOptions::CopyCorners(const TKestoBorderStyleOptions& s) {
  m_topLeft = s.m_topLeft;
  m_topRight = s.m_topRight;
  m_bottomRight = s.m_bottomRight;
  m_bottomLeft = s.m_bottomLeft;
}

void TKestoBorderStyleOptions::Assign(const TPersistent& Source) {
  const auto* s = dynamic_cast<const TKestoBorderStyleOptions*>(&Source);
  if (!s) {
    TPersistent::Assign(Source);
    return;
  }
  CopyCorners(*s);
  if (m_control) m_control->Invalidate();
}

// --- body ---------------------------------------------------------------------------------------

TBody::TBody(TControl* AControl)
    : m_font(std::make_unique<TFont>()),
      m_gradient1(std::make_unique<TKestoGradient>(AControl)),
      m_gradient2(std::make_unique<TKestoGradient>(AControl)),
      m_control(AControl) {
  if (AControl) m_font->Assign(AControl->Font());
  m_font->SetColor(DefaultFontColor);
  m_font->OnChange = [this](TObject*) { FontChanged(); };
}

TBody::~TBody() {
  m_gradient1.reset();
  m_gradient2.reset();
  m_font.reset();
}

void TBody::FontChanged() {
  NotifyControlChanged(m_control);
  // The caption may have changed size.
  if (auto* b = dynamic_cast<TCustomKestoButton*>(m_control)) b->RefreshGeometry();
}

void TBody::StoreObject(TPersistent& owned, const TPersistent& v) {
  if (&owned == &v) return;
  owned.Assign(v);
  NotifyControlChanged(m_control);
}

void TBody::SetFont(const TFont& v) { StoreObject(*m_font, v); }

void TBody::SetGradient1EndPercent(float v) {
  if (v == m_gradient1EndPercent) return;
  m_gradient1EndPercent = v;
  NotifyControlChanged(m_control);
}

void TBody::Assign(const TPersistent& Source) {
  const auto* s = dynamic_cast<const TBody*>(&Source);
  if (!s) {
    TPersistent::Assign(Source);
    return;
  }
  m_borderColor = s->m_borderColor;
  m_borderColorOpacity = s->m_borderColorOpacity;
  m_borderStyle = s->m_borderStyle;
  m_color = s->m_color;
  m_colorOpacity = s->m_colorOpacity;
  m_style = s->m_style;
  m_gradient1EndPercent = s->m_gradient1EndPercent;
  m_lightOpacity = s->m_lightOpacity;
  m_lightWidth = s->m_lightWidth;
  m_lightColor = s->m_lightColor;
  m_font->Assign(*s->m_font);
  m_gradient1->Assign(*s->m_gradient1);
  m_gradient2->Assign(*s->m_gradient2);
  if (m_control) {
    m_control->Invalidate();
    m_control->InvalidatePreferredSize();
    m_control->AdjustSize();
  }
}

} // namespace kesto
