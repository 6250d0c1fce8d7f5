/*
 * Recolours existing buttons in place, one at a time or across a whole control tree. The tree
 * walks share one depth-first template that picks controls by their dynamic type and hands each
 * match its own Color as the accent. Nothing is remembered between calls, so a button added later
 * is not touched until a walk runs again.
 */
#include "pack/kestosamples_tiles.h"

#include "pack/KestoImageButton.h"
#include "pack/kestosamples_imagelooks.h"
#include "platform/controls/win_control.h"

namespace kesto {
namespace {

template <class T, class Apply>
void ForEachUnder(TControl* Control, Apply apply) {
  if (!Control) return;
  if (auto* t = dynamic_cast<T*>(Control)) apply(*t);
  // A match is still searched for children, so a T nested inside another T is visited too, after
  // its container.
  if (auto* w = dynamic_cast<TWinControl*>(Control))
    for (int i = 0; i < w->ControlCount(); ++i) ForEachUnder<T>(w->Controls(i), apply);
}

void MetroBody(TBody& Body, TColor Color) {
  Body.SetBorderColor(Color);
  Body.SetBorderColorOpacity(255);
  Body.SetBorderStyle(bboSolid);
  Body.SetColor(Color);
  Body.SetColorOpacity(255);
  Body.Font().SetColor(TColor(0x00FFFFFF));
  Body.Font().SetName("Segoe WP Light");
  Body.SetStyle(bbsColor);
}

} // namespace

void ApplyMetroStyle(TKestoButton& Button, TColor Color) {
  Button.SetTextShadow(true);
  Button.SetTextShadowOffsetX(1);
  Button.SetTextShadowOffsetY(1);
  Button.SetTextShadowRadius(1);
  MetroBody(Button.BodyNormal(), Color);
  MetroBody(Button.BodyHover(), TColor(0x00FFFFFF));
  MetroBody(Button.BodyClicked(), Color);
}

void ApplyMetroStyles(TControl* Control) {
  ForEachUnder<TKestoButton>(Control, [](TKestoButton& b) { ApplyMetroStyle(b, b.Color()); });
}

void ApplyNiceStyles(TControl* Control) {
  ForEachUnder<TKestoImageButton>(Control, [](TKestoImageButton& b) { ApplyNiceStyle(b, b.Color()); });
}

} // namespace kesto
