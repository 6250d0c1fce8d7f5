// Window-file registration of the gradient button: its corner options and bodies as nested objects, and
// the button's published properties in storage order. The construction changes Color and ParentColor,
// so stored buttons carry both.
#include "pack/KestoButton.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/control_idents.h"

namespace kesto {

namespace {
// RegisterOptions hands this one table to all four corners, so a further corner style needs a
// single entry here to be named for each of them.
constexpr TIdent kBorderStyleIdents[] = {{"bsRound", bsRound}, {"bsBevel", bsBevel}, {"bsSquare", bsSquare}};
// DrawBody copies the chosen value unchanged into the look it passes to the body painter.
constexpr TIdent kBodyStyleIdents[] = {{"bbsClear", bbsClear}, {"bbsColor", bbsColor}, {"bbsGradient", bbsGradient}};
// With bboNone, DrawBody swaps the border colour for a transparent one, while the border width
// still goes to the painter and still insets the body.
constexpr TIdent kBodyBorderIdents[] = {{"bboNone", bboNone}, {"bboSolid", bboSolid}};
// bbtDropDown widens the preferred size by the drop-down width plus twice the border width, and
// makes room for the arrow part when the caption is placed.
constexpr TIdent kButtStyleIdents[] = {{"bbtButton", bbtButton}, {"bbtDropDown", bbtDropDown}};
// The alignment counts glyph and caption as one group; PlaceKestoCaption has one case for each of
// these three values.
constexpr TIdent kTextAlignIdents[] = {{"btaLeft", btaLeft}, {"btaCenter", btaCenter}, {"btaRight", btaRight}};
constexpr TIdent kTextVAlignIdents[] = {{"btvaTop", btvaTop}, {"btvaCenter", btvaCenter}, {"btvaBottom", btvaBottom}};

// A pointer to an inherited member has the type of the class that declares it, so
// &TControl::OnClick is not a pointer into TKestoButton. This turns it into one, with F deduced
// from the event's type. It takes only members whose pointer type names TControl; the button's own
// two events spell out their casts in their rows instead.
template <class F>
F TKestoButton::*Member(F TControl::*m) {
  // Base to derived is the safe direction for a member pointer, but it compiles only while
  // TControl is an unambiguous, non-virtual base of TKestoButton.
  return static_cast<F TKestoButton::*>(m);
}

// Registers the two nested types that the button's object rows return. It has no check of its own
// for an earlier run and relies on the one in RegisterKestoButton.
void RegisterOptions() {
  using O = TKestoBorderStyleOptions;
  // One registration serves both BorderStyle and BorderStyleDropDown. AlwaysStored stands where
  // other rows give a second value, so a corner is written even when it is still bsRound.
  RegisterPersistent<O>("TKestoBorderStyleOptions", "TPersistent")
      .Enum("TopLeft", &O::TopLeft, &O::SetTopLeft, bsRound, AlwaysStored, kBorderStyleIdents)
      .Enum("TopRight", &O::TopRight, &O::SetTopRight, bsRound, AlwaysStored, kBorderStyleIdents)
      .Enum("BottomRight", &O::BottomRight, &O::SetBottomRight, bsRound, AlwaysStored, kBorderStyleIdents)
      .Enum("BottomLeft", &O::BottomLeft, &O::SetBottomLeft, bsRound, AlwaysStored, kBorderStyleIdents);
  using B = TBody;
  // Shared by the normal, hover and clicked bodies. The font and gradient getters return
  // references, so reading a stored button changes the objects the body already owns. Color lists
  // clBtnFace and clDefault, which look the same on screen, since DrawBody resolves the default
  // colour to clBtnFace.
  RegisterPersistent<B>("TBody", "TPersistent")
      .Color("BorderColor", &B::BorderColor, &B::SetBorderColor, B::DefaultBorderColor, clBlack)
      .Int("BorderColorOpacity", &B::BorderColorOpacity, &B::SetBorderColorOpacity, 255, 255)
      .Enum("BorderStyle", &B::BorderStyle, &B::SetBorderStyle, bboSolid, bboSolid, kBodyBorderIdents)
      .Color("Color", &B::Color, &B::SetColor, clBtnFace, clDefault)
      .Int("ColorOpacity", &B::ColorOpacity, &B::SetColorOpacity, 255, 255)
      .Font("Font", [](B& b) -> TFont& { return b.Font(); })
      .Object("Gradient1", [](B& b) -> TKestoGradient& { return b.Gradient1(); })
      .Object("Gradient2", [](B& b) -> TKestoGradient& { return b.Gradient2(); })
      .Float("Gradient1EndPercent", &B::Gradient1EndPercent, &B::SetGradient1EndPercent, 35, 35)
      .Enum("Style", &B::Style, &B::SetStyle, bbsGradient, bbsGradient, kBodyStyleIdents)
      .Int("LightWidth", &B::LightWidth, &B::SetLightWidth, 0)
      .Int("LightOpacity", &B::LightOpacity, &B::SetLightOpacity, 64)
      .Color("LightColor", &B::LightColor, &B::SetLightColor, clWhite, clWhite);
}
} // namespace

// Can be called repeatedly: once the button's name is in the registry, further calls return
// without registering anything.
void RegisterKestoButton() {
  TClassRegistry& registry = TClassRegistry::Global();
  // Testing the button's name alone is enough because the button is registered last, so its
  // presence means that the steps before it have run. Moving its registration ahead of the others
  // would break that.
  if (registry.Contains("TKestoButton")) return;
  RegisterKestoControlsTypes();
  RegisterOptions();
  using K = TKestoButton;
  // Rows follow the storage order, so a new property goes in at its place, not at the end.
  // StoredWhen qualifies the Color row just before it: a button that takes its parent's colour
  // leaves Color out. A new button has ParentColor false, so the condition holds for it.
  RegisterClass<K>("TKestoButton", "TGraphicControl")
      .Defaults("Height", 33)
      .Defaults("Width", 123)
      .Enum("Align", &K::Align, &K::SetAlign, alNone, alNone, kAlignIdents)
      .Set("Anchors", &K::Anchors, &K::SetAnchors, akDefault, akDefault, kAnchorBits)
      .Bool("AutoSize", &K::AutoSize, &K::SetAutoSize, false, false)
      .Object("BodyClicked", [](K& k) -> TBody& { return k.BodyClicked(); })
      .Object("BodyHover", [](K& k) -> TBody& { return k.BodyHover(); })
      .Object("BodyNormal", [](K& k) -> TBody& { return k.BodyNormal(); })
      .Object("BorderSpacing", [](K& k) -> TControlBorderSpacing& { return k.BorderSpacing(); })
      .Object("BorderStyle", [](K& k) -> TKestoBorderStyleOptions& { return k.BorderStyle(); })
      .Object("BorderStyleDropDown", [](K& k) -> TKestoBorderStyleOptions& { return k.BorderStyleDropDown(); })
      .Int("BorderWidth", &K::BorderWidth, &K::SetBorderWidth, 1, 1)
      .String("Caption", &K::Caption, &K::SetCaption, "", "")
      .Color("Color", &K::Color, &K::SetColor, clNone, clDefault)
      .StoredWhen([](K& k) { return !k.ParentColor(); })
      .Bool("Down", &K::Down, &K::SetDown, false, false)
      .Bool("Enabled", &K::Enabled, &K::SetEnabled, true, true)
      .Bool("FlipArrow", &K::FlipArrow, &K::SetFlipArrow, false)
      .Int("GlobalOpacity", &K::GlobalOpacity, &K::SetGlobalOpacity, 255)
      .Picture("Glyph", [](K& k) -> TBitmap& { return k.Glyph(); })
      .Int("GlyphMargin", &K::GlyphMargin, &K::SetGlyphMargin, 5, 5)
      .Event("OnAfterPrepareKestoButton", static_cast<TOnAfterPrepareKestoButton K::*>(&K::OnAfterPrepareKestoButton))
      .Event("OnButtonClick", static_cast<TNotifyEvent K::*>(&K::OnButtonClick))
      .Event("OnClick", Member(&TControl::OnClick))
      .Event("OnDblClick", Member(&TControl::OnDblClick))
      .Event("OnMouseDown", Member(&TControl::OnMouseDown))
      .Event("OnMouseEnter", Member(&TControl::OnMouseEnter))
      .Event("OnMouseLeave", Member(&TControl::OnMouseLeave))
      .Event("OnMouseMove", Member(&TControl::OnMouseMove))
      .Event("OnMouseUp", Member(&TControl::OnMouseUp))
      .Bool("ParentColor", &K::ParentColor, &K::SetParentColor, false, true)
      .Component("PopupMenu", &K::PopupMenu, &K::SetPopupMenu)
      .Int("RoundX", &K::RoundX, &K::SetRoundX, 1, 1)
      .Int("RoundY", &K::RoundY, &K::SetRoundY, 1, 1)
      .Bool("StaticButton", &K::StaticButton, &K::SetStaticButton, false, false)
      .Enum("Style", &K::Style, &K::SetStyle, bbtButton, bbtButton, kButtStyleIdents)
      .Enum("TextAlign", &K::TextAlign, &K::SetTextAlign, btaCenter, btaCenter, kTextAlignIdents)
      .Bool("TextApplyGlobalOpacity", &K::TextApplyGlobalOpacity, &K::SetTextApplyGlobalOpacity, false)
      .Bool("TextCanvas", &K::TextCanvas, &K::SetTextCanvas, false, false)
      .Bool("TextShadow", &K::TextShadow, &K::SetTextShadow, true, true)
      .Color("TextShadowColor", &K::TextShadowColor, &K::SetTextShadowColor, clBlack, clBlack)
      .Int("TextShadowColorOpacity", &K::TextShadowColorOpacity, &K::SetTextShadowColorOpacity, 255)
      .Int("TextShadowOffsetX", &K::TextShadowOffsetX, &K::SetTextShadowOffsetX, 5, 5)
      .Int("TextShadowOffsetY", &K::TextShadowOffsetY, &K::SetTextShadowOffsetY, 5, 5)
      .Int("TextShadowRadius", &K::TextShadowRadius, &K::SetTextShadowRadius, 5, 5)
      .Enum("TextVAlign", &K::TextVAlign, &K::SetTextVAlign, btvaCenter, btvaCenter, kTextVAlignIdents)
      .Bool("Visible", &K::Visible, &K::SetVisible, true, true);
}

} // namespace kesto
