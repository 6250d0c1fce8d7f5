#pragma once
// Identifier tables of the class layer's enumerations that the pack's surfaces publish (the shared
// ones are in platform/stream/control_idents.h), and the frame properties every surface publishes.
#include "pack/KestoSurfaceFace.h"
#include "platform/controls/panel.h"
#include "platform/controls/win_control.h"
#include "platform/stream/class_registry.h"
#include "platform/stream/control_idents.h"
#include "platform/stream/property_info.h"

namespace kesto {

inline constexpr TIdent kKestoBorderStyleIdents[] = {{"bsNone", bsNone}, {"bsSingle", bsSingle}};

// Alignment, the bevels and the border of a surface, in storage order; `face` (what the constructor
// starts with) gives the construction values and the stored-value defaults. Alignment is always written.
template <class C>
TClassBuilder<C> PublishSurfaceFrame(TClassBuilder<C> b, const TKestoSurfaceFace& face) {
  return b.Enum("Alignment", &C::Alignment, &C::SetAlignment, face.Alignment, AlwaysStored, kAlignmentIdents)
      .Enum("BevelInner", &C::BevelInner, &C::SetBevelInner, face.BevelInner, face.BevelInner, kBevelIdents)
      .Enum("BevelOuter", &C::BevelOuter, &C::SetBevelOuter, face.BevelOuter, face.BevelOuter, kBevelIdents)
      .Int("BevelWidth", &C::BevelWidth, &C::SetBevelWidth, face.BevelWidth, face.BevelWidth)
      .Int("BorderWidth", &C::BorderWidth, &C::SetBorderWidth, face.BorderWidth, face.BorderWidth);
}

} // namespace kesto
