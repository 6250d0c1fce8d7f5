#pragma once
// The container's built-in arrangement of its children: Align sides first, then the child-sizing
// grid (when a layout is chosen) or the anchors for the rest. TWinControl::AlignControls calls it;
// a container with its own arrangement overrides AlignControls instead.
#include "kestobitmap/geometry_types.h"

namespace kesto {

class TWinControl;

// Places the visible children of `parent` inside `area` (parent client coordinates); on return
// `area` is what the aligned children left over.
void LayoutChildren(TWinControl& parent, TRect& area);
// The size the children need (for an auto-sized container), client border included; 0 when empty.
void PreferredChildrenSize(TWinControl& parent, int& width, int& height);

} // namespace kesto
