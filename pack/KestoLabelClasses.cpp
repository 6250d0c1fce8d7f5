// Window-file registration of the label and its background. Two stored-value defaults differ from the
// construction values: Background.Color (clDefault, constructed clBtnFace) and
// Background.Gradient1EndPercent (50, constructed 35); AutoSize is stored unless True, though a new
// label starts without it.
#include "pack/KestoLabel.h"
#include "platform/stream/class_registry.h"

namespace kesto {

namespace {
// A window file spells the style with these names, so renaming one breaks files that already hold
// it.
constexpr TIdent kBackgroundStyleIdents[] = {
    {"bbsClear", bbsClear}, {"bbsColor", bbsColor}, {"bbsGradient", bbsGradient}};
// The same values index kAlignments in the label's paint code, so a new alignment needs a name
// here and an entry there; btaCenter, for example, becomes taCenter.
constexpr TIdent kTextAlignIdents[] = {{"btaLeft", btaLeft}, {"btaCenter", btaCenter}, {"btaRight", btaRight}};
// Tied in the same way to the paint code's kLayouts: btvaBottom picks tlBottom.
constexpr TIdent kTextVAlignIdents[] = {{"btvaTop", btvaTop}, {"btvaCenter", btvaCenter}, {"btvaBottom", btvaBottom}};
} // namespace

void RegisterKestoLabel() {
  TClassRegistry& registry = TClassRegistry::Global();
  // The label's name stands for both classes: the background is registered only past this test, so
  // the two have to stay together in this function.
  if (registry.Contains("TKestoLabel")) return;
  // The panel's registration and the pack's list call this too, so it has to bear repeated calls.
  RegisterKestoControlsTypes();
  using B = TKestoBackground;
  // Where two values are given, the first is the construction value and the second the stored
  // default. A new background's Gradient1EndPercent of 35 differs from 50 and is therefore
  // written. The gradients are given as references to the owned objects, so reading fills them in
  // place and they keep their control.
  RegisterPersistent<B>("TKestoBackground", "TPersistent")
      .Color("Color", &B::Color, &B::SetColor, clBtnFace, B::StoredColor)
      .Int("ColorOpacity", &B::ColorOpacity, &B::SetColorOpacity, 255, 255)
      .Object("Gradient1", [](B& b) -> TKestoGradient& { return b.Gradient1(); })
      .Object("Gradient2", [](B& b) -> TKestoGradient& { return b.Gradient2(); })
      .Float("Gradient1EndPercent", &B::Gradient1EndPercent, &B::SetGradient1EndPercent, 35,
             B::StoredGradient1EndPercent)
      .Enum("Style", &B::Style, &B::SetStyle, bbsClear, bbsClear, kBackgroundStyleIdents)
      .Int("LightWidth", &B::LightWidth, &B::SetLightWidth, 0)
      .Int("LightOpacity", &B::LightOpacity, &B::SetLightOpacity, 64);
  using L = TKestoLabel;
  // ParentColor follows the AutoSize pattern: a new label has it off while the stored default is
  // True, so a fresh label is written with ParentColor = False. Changing a construction value in
  // TKestoLabelLook means changing the first value here as well.
  RegisterClass<L>("TKestoLabel", "TGraphicControl")
      .Defaults("Height", 33)
      .Defaults("Width", 123)
      .Defaults("AutoSize", false, true)
      .Object("Background", [](L& l) -> TKestoBackground& { return l.Background(); })
      .Int("BorderWidth", &L::BorderWidth, &L::SetBorderWidth, 1, 1)
      .Defaults("ParentColor", false, true)
      .Int("RoundX", &L::RoundX, &L::SetRoundX, 1, 1)
      .Int("RoundY", &L::RoundY, &L::SetRoundY, 1, 1)
      .Enum("TextAlign", &L::TextAlign, &L::SetTextAlign, btaLeft, btaLeft, kTextAlignIdents)
      .Enum("TextVAlign", &L::TextVAlign, &L::SetTextVAlign, btvaTop, btvaTop, kTextVAlignIdents)
      .Bool("TextAntialiasing", &L::TextAntialiasing, &L::SetTextAntialiasing, true, true)
      .Bool("TextShadowAntialiasing", &L::TextShadowAntialiasing, &L::SetTextShadowAntialiasing, true, true)
      .Bool("TextShadow", &L::TextShadow, &L::SetTextShadow, true, true)
      .Color("TextShadowColor", &L::TextShadowColor, &L::SetTextShadowColor, clBlack, clBlack)
      .Int("TextShadowColorOpacity", &L::TextShadowColorOpacity, &L::SetTextShadowColorOpacity, 255)
      .Int("TextShadowOffsetX", &L::TextShadowOffsetX, &L::SetTextShadowOffsetX, 5, 5)
      .Int("TextShadowOffsetY", &L::TextShadowOffsetY, &L::SetTextShadowOffsetY, 5, 5)
      .Int("TextShadowRadius", &L::TextShadowRadius, &L::SetTextShadowRadius, 5, 5)
      .Int("GlobalOpacity", &L::GlobalOpacity, &L::SetGlobalOpacity, 255)
      .Bool("TextApplyGlobalOpacity", &L::TextApplyGlobalOpacity, &L::SetTextApplyGlobalOpacity, false)
      .Bool("WordWrap", &L::WordWrap, &L::SetWordWrap, false, false);
}

} // namespace kesto
