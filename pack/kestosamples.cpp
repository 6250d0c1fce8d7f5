/*
 * Restyling runs in two stages: a style procedure writes its settings into a scratch button, then
 * a depth-first walk over the control tree copies that button onto each TKestoButton found. One
 * scratch button serves the whole walk and is altered at each stop. Fonts and double buffering are
 * separate helpers that touch no template.
 */
#include "pack/kestosamples.h"

#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/controls/win_control.h"

namespace kesto {

void ApplySampleStyle(TControl* Control, TKestoSampleStyle Style) {
  // One template per call, built from construction values, so no setting of an earlier style survives.
  TKestoButton tmpl(nullptr);
  ApplyStyleProcedure(tmpl, Style);
  ApplyStyleTemplate(Control, tmpl);
}

void ApplyStyleTemplate(TControl* Control, TKestoButton& Template) {
  if (!Control) return;
  if (auto* b = dynamic_cast<TKestoButton*>(Control)) {
    // These seven values must be loaded before Assign, which would otherwise hand this button the
    // ones left by the button visited before it.
    Template.SetGlyph(b->Glyph());
    Template.SetGlyphMargin(b->GlyphMargin());
    Template.SetStaticButton(b->StaticButton());
    Template.SetDown(b->Down());
    Template.SetStyle(b->Style());
    Template.SetTextAlign(b->TextAlign());
    Template.SetTextVAlign(b->TextVAlign());
    b->Assign(Template);
  }
  // Not an else branch, so a button that also holds controls has its children visited too.
  if (auto* w = dynamic_cast<TWinControl*>(Control))
    for (int i = 0; i < w->ControlCount(); ++i) ApplyStyleTemplate(w->Controls(i), Template);
}

void SetButtonFont(TKestoButton& Button, const TFont& Font) {
  Button.BodyClicked().SetFont(Font);
  Button.BodyHover().SetFont(Font);
  Button.BodyNormal().SetFont(Font);
}

void SetButtonsFont(TControl* Control, const TFont& Font) {
  if (!Control) return;
  if (auto* b = dynamic_cast<TKestoButton*>(Control)) SetButtonFont(*b, Font);
  if (auto* w = dynamic_cast<TWinControl*>(Control))
    for (int i = 0; i < w->ControlCount(); ++i)
      if (auto* child = dynamic_cast<TKestoButton*>(w->Controls(i))) SetButtonFont(*child, Font);
}

void DoubleBufferForms() {
  for (int i = 0; i < Screen.FormCount(); ++i) Screen.Forms(i)->SetDoubleBuffered(true);
}

} // namespace kesto
