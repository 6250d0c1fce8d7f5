#pragma once
// Identifier tables of the class layer's enumerations that the pack's surfaces publish.
#include "platform/controls/panel.h"
#include "platform/stream/property_info.h"
#include "platform/controls/win_control.h"

namespace kesto {

inline constexpr TIdent kKestoBevelIdents[] = {
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
inline constexpr TIdent kKestoAlignmentIdents[] = {
    {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
inline constexpr TIdent kKestoTextLayoutIdents[] = {{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}};
inline constexpr TIdent kKestoBorderStyleIdents[] = {{"bsNone", bsNone}, {"bsSingle", bsSingle}};

} // namespace kesto
