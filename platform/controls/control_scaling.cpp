/*
 * Rescales a control and everything below it from one resolution to another. The entry point lists
 * the windowed controls, holds alignment on each, scales bounds and fonts recursively, then
 * releases the same list, so every DisableAlign has its EnableAlign.
 */
#include "platform/controls/control_scaling.h"

#include <vector>

#include "platform/layout/dpi_scale.h"
#include "platform/controls/win_control.h"

namespace kesto {
namespace {

// Puts each parent before its children, the order the release loop relies on.
void CollectWindowed(TControl& c, std::vector<TWinControl*>& out) {
  auto* w = dynamic_cast<TWinControl*>(&c);
  if (!w) return;
  out.push_back(w);
  for (int i = 0; i < w->ControlCount(); ++i) CollectWindowed(*w->Controls(i), out);
}

void ScaleTree(TControl& c, int dx, int dy, int from) {
  // Going from 96 to 144, a Left of 10 becomes 15.
  c.SetLeft(ScaleFromDPI(c.Left(), dx, from));
  c.SetTop(ScaleFromDPI(c.Top(), dy, from));
  c.SetWidth(ScaleFromDPI(c.Width(), dx, from));
  c.SetHeight(ScaleFromDPI(c.Height(), dy, from));
  c.ScaleFontsFromDPI(dy, from); // text keeps its size relative to the bounds
  if (auto* w = dynamic_cast<TWinControl*>(&c))
    for (int i = 0; i < w->ControlCount(); ++i) ScaleTree(*w->Controls(i), dx, dy, from);
}

} // namespace

void ScaleControlTreeFromDPI(TControl& control, int toDpiX, int toDpiY, int fromDPI) {
  if (toDpiX == fromDPI && toDpiY == fromDPI) return;
  std::vector<TWinControl*> held;
  CollectWindowed(control, held);
  for (TWinControl* w : held) w->DisableAlign();
  ScaleTree(control, toDpiX, toDpiY, fromDPI);
  // Outermost first: each container settles before its children lay out their own children.
  for (TWinControl* w : held) w->EnableAlign();
}

} // namespace kesto
