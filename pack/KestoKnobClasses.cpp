// Window-file registration of the knob. Every property is always stored, and the order is the one a
// loaded knob needs: the body, the marker, then the range before the value, so a stored value lands
// inside its stored range.
#include "pack/KestoKnob.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/control_idents.h"

namespace kesto {

namespace {
constexpr TIdent kPositionTypeIdents[] = {{"kptLineSquareCap", kptLineSquareCap},
                                          {"kptLineRoundCap", kptLineRoundCap},
                                          {"kptFilledCircle", kptFilledCircle},
                                          {"kptHollowCircle", kptHollowCircle}};
} // namespace

void RegisterKestoKnob() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoKnob")) return;
  using K = TKestoKnob;
  RegisterClass<K>("TKestoKnob", "TGraphicControl")
      .Set("Anchors", &K::Anchors, &K::SetAnchors, akDefault, AlwaysStored, kAnchorBits)
      .Float("CurveExponent", &K::CurveExponent, &K::SetCurveExponent, 0.2)
      .Color("KnobColor", &K::KnobColor, &K::SetKnobColor, clBtnFace)
      .Int("LightIntensity", &K::LightIntensity, &K::SetLightIntensity, 300)
      .Color("PositionColor", &K::PositionColor, &K::SetPositionColor, clBtnText)
      .Float("PositionWidth", &K::PositionWidth, &K::SetPositionWidth, 4)
      .Int("PositionOpacity", &K::PositionOpacity, &K::SetPositionOpacity, 192)
      .Float("PositionMargin", &K::PositionMargin, &K::SetPositionMargin, 4)
      .Enum("PositionType", &K::PositionType, &K::SetPositionType, kptLineSquareCap, AlwaysStored, kPositionTypeIdents)
      .Bool("UsePhongLighting", &K::UsePhongLighting, &K::SetUsePhongLighting, true)
      .Float("MinValue", &K::MinValue, &K::SetMinValue, 30)
      .Float("MaxValue", &K::MaxValue, &K::SetMaxValue, 330)
      .Float("Value", &K::Value, &K::SetValue, 270)
      .Event("OnValueChanged", &K::OnValueChanged)
      .Bool("StartFromBottom", &K::StartFromBottom, &K::SetStartFromBottom, true);
}

} // namespace kesto
