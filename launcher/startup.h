#pragma once
// The showcase's start-up: the application title, every window created once and hidden in the
// entry point's order, resolution scaling from the designed 96 DPI, double buffering, and the
// image-button test window last. kesto-showcase runs the message loop after it; kesto-snapshot
// renders a window from the same state.
#include <string_view>

#include "platform/controls/control.h"
#include "platform/forms/form.h"

namespace kesto {

// Scales one control (and a windowed control's children) from FromDPI to the screen's resolution,
// rounding halves away from zero; nothing changes when the screen has FromDPI.
void ScaleControlFromDPI(TControl* Control, int FromDPI);
// Scales every window that exists, in the screen's order.
void ScaleFormsFromDPI(int FromDPI);

// Everything the entry point does before the message loop (the backend must be chosen already).
void StartShowcase();
// Any window of the program by name (frmMain or a showcase window), or null.
TCustomForm* FindForm(std::string_view name);

} // namespace kesto
