/*
 * Turns the per-corner shapes into the drawing library's flag set and keeps a body's font and two
 * gradients tied to their control. The owned objects are changed by copying into them, so
 * references handed out earlier stay valid. A font edit reaches the control through the OnChange
 * hook set in the constructor, whereas the gradients are given the control themselves.
 */
#include "pack/KestoButtonOptions.h"

#include "pack/KestoButton.h"

namespace kesto {

// --- corner options -----------------------------------------------------------------------------

TRoundRectangleOptions TKestoBorderStyleOptions::RoundRectangleOptions() const {
  struct TCornerFlags {
    TKestoBorderStyle TKestoBorderStyleValues::*corner;
    uint8_t bevel, square;
  };
  static constexpr TCornerFlags kCorners[] = {
      {&TKestoBorderStyleValues::TopLeft, rrTopLeftBevel, rrTopLeftSquare},
      {&TKestoBorderStyleValues::TopRight, rrTopRightBevel, rrTopRightSquare},
      {&TKestoBorderStyleValues::BottomRight, rrBottomRightBevel, rrBottomRightSquare},
      {&TKestoBorderStyleValues::BottomLeft, rrBottomLeftBevel, rrBottomLeftSquare}};
  TRoundRectangleOptions o = 0;
  // A round corner adds no bit: top left bevelled and bottom right square gives rrTopLeftBevel |
  // rrBottomRightSquare, four round corners give 0.
  for (const TCornerFlags& c : kCorners) {
    const TKestoBorderStyle s = m_v.*c.corner;
    if (s == bsBevel) o |= c.bevel;
    else if (s == bsSquare) o |= c.square;
  }
  return o;
}

void TKestoBorderStyleOptions::Assigned(const TKestoOptions&) {
  if (Control()) Control()->Invalidate();
}

// --- body ---------------------------------------------------------------------------------------

TBody::TBody(TControl* AControl)
    : TKestoOptions(AControl),
      m_font(std::make_unique<TFont>()),
      m_gradient1(std::make_unique<TKestoGradient>(AControl)),
      m_gradient2(std::make_unique<TKestoGradient>(AControl)) {
  if (AControl) m_font->Assign(AControl->Font());
  m_font->SetColor(DefaultFontColor);
  // Hooked up last, so the font copy and the recolouring above do not run FontChanged during
  // construction.
  m_font->OnChange = [this](TObject*) { FontChanged(); };
}

TBody::~TBody() {
  m_gradient1.reset();
  m_gradient2.reset();
  m_font.reset();
}

void TBody::FontChanged() {
  Changed();
  // The caption may have changed size.
  if (auto* b = dynamic_cast<TCustomKestoButton*>(Control())) b->RefreshGeometry();
}

void TBody::StoreObject(TPersistent& owned, const TPersistent& v) {
  // Setting an object to itself ends here and notifies nobody.
  if (&owned == &v) return;
  owned.Assign(v);
  Changed();
}

void TBody::SetFont(const TFont& v) { StoreObject(*m_font, v); }

void TBody::Assigned(const TKestoOptions& Source) {
  if (const auto* s = dynamic_cast<const TBody*>(&Source)) {
    m_font->Assign(*s->m_font);
    m_gradient1->Assign(*s->m_gradient1);
    m_gradient2->Assign(*s->m_gradient2);
  }
  if (TControl* c = Control()) {
    c->Invalidate();
    c->InvalidatePreferredSize();
    c->AdjustSize();
  }
}

} // namespace kesto
