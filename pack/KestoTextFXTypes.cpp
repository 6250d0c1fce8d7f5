/*
 * Gives the shadow and outline options their starting values, copies them between objects of one
 * class, and registers them for streaming. The constructors and the registration state the same
 * starting values separately, so a change to one has to be made in the other.
 */
#include "pack/KestoTextFXTypes.h"

#include <typeinfo>

#include "platform/stream/class_registry.h"

namespace kesto {

void TKestoTextEffectBase::Assign(const TPersistent& Source) {
  // typeid compares the dynamic types, so even a class derived from the source's class is refused,
  // not just a shadow given to an outline.
  if (typeid(Source) != typeid(*this)) {
    TPersistent::Assign(Source); // fails with the class layer's "Cannot assign" error
    return;
  }
  TKestoOptions::Assign(Source);
}

// The construction values are not changes: nothing is told yet.
TKestoTextEffectShadow::TKestoTextEffectShadow(TControl* AOwner) : TKestoTextEffectBase(AOwner) {
  m_v.Color = clBlack;
  m_v.OffsetX = 1;
  m_v.OffsetY = 1;
  m_v.Radius = 1;
}

TKestoTextEffectOutline::TKestoTextEffectOutline(TControl* AOwner) : TKestoTextEffectBaseTex(AOwner) {
  // Only the colour differs from the TKestoTextEffectValues initialisers; offsets stay 0 and alpha
  // 255.
  m_v.Color = clWhite;
}

void RegisterKestoTextFXTypes() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoTextEffectBase")) return;
  // No stored-value defaults: every value is written with the window.
  using B = TKestoTextEffectBase;
  // Parents are registered before the classes that name them, and Defaults further down adjusts
  // properties declared here.
  RegisterPersistent<B>("TKestoTextEffectBase", "TPersistent")
      .Int("Alpha", &B::Alpha, &B::SetAlpha, 255)
      .Color("Color", &B::Color, &B::SetColor, clNone)
      .Int("OffsetX", &B::OffsetX, &B::SetOffsetX, 0)
      .Int("OffsetY", &B::OffsetY, &B::SetOffsetY, 0)
      .Bool("Visible", &B::Visible, &B::SetVisible, true);
  using S = TKestoTextEffectShadow;
  RegisterPersistent<S>("TKestoTextEffectShadow", "TKestoTextEffectBase")
      .Defaults("Color", clBlack)
      .Defaults("OffsetX", 1)
      .Defaults("OffsetY", 1)
      .Int("Radius", &S::Radius, &S::SetRadius, 1);
  RegisterPersistent<TKestoTextEffectBaseTex>("TKestoTextEffectBaseTex", "TKestoTextEffectBase");
  RegisterPersistent<TKestoTextEffectOutline>("TKestoTextEffectOutline", "TKestoTextEffectBaseTex")
      .Defaults("Color", clWhite);
}

} // namespace kesto
