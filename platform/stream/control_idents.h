#pragma once
// Window-file identifiers of the enumerations every control class publishes the same way: alignment
// in the parent, anchors, bevels, text alignment and layout. One table each, shared by the class
// layer's, the stock and the pack's registrations.
#include "kestobitmap/frame3d.h"
#include "kestobitmap/text.h"
#include "platform/layout/layout_types.h"
#include "platform/stream/property_info.h"

namespace kesto {

inline constexpr TIdent kAlignIdents[] = {{"alNone", alNone},    {"alTop", alTop},     {"alBottom", alBottom},
                                          {"alLeft", alLeft},    {"alRight", alRight}, {"alClient", alClient},
                                          {"alCustom", alCustom}};
inline constexpr TIdent kAnchorBits[] = {
    {"akTop", akTop}, {"akLeft", akLeft}, {"akRight", akRight}, {"akBottom", akBottom}};
inline constexpr TIdent kBevelIdents[] = {
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};
inline constexpr TIdent kAlignmentIdents[] = {
    {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
inline constexpr TIdent kTextLayoutIdents[] = {{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}};

} // namespace kesto
