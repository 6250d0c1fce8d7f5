#pragma once
// Identifier tables of the class layer's enumerations that the pack's surfaces publish (the shared
// ones are in platform/stream/control_idents.h).
#include "platform/controls/panel.h"
#include "platform/stream/control_idents.h"
#include "platform/stream/property_info.h"
#include "platform/controls/win_control.h"

namespace kesto {

inline constexpr TIdent kKestoBorderStyleIdents[] = {{"bsNone", bsNone}, {"bsSingle", bsSingle}};

} // namespace kesto
