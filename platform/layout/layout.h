#pragma once
// The layout engine: given a parent's client area and a plain description of its children, it computes
// where every child goes. It knows nothing about controls, so it is tested on its own and a windowed
// control only has to copy its children's properties in and the resulting bounds out.
//
// One pass, in this order:
//  1. Aligned children (visible, Align other than alNone/alCustom) take strips off the free area: all
//     alTop first (ordered by their current Top), then alBottom (lowest Bottom first), alLeft (by Left),
//     alRight (rightmost first), and every alClient child gets what is left.
//  2. With ChildSizing.Layout = cclNone, the alNone children follow their anchors relative to the
//     whole client area. Otherwise the alNone children form a grid inside what the aligned ones left
//     (anchors are ignored there), see layout_grid.cpp.
//  3. Constraints clamp every size.
//
// Spacing rule: the gap between a child and whatever lies next to it (a parent edge or an aligned
// neighbour or a neighbouring grid cell) is the largest of the spacings that meet there: the
// child's BorderSpacing side (+ Around), the neighbour's facing side, and the parent's ChildSizing
// minimum (LeftRightSpacing / TopBottomSpacing at the edges, Horizontal/VerticalSpacing between).
//
// Further rules:
//  - A child that does not size itself wants its base size (see BaseBounds), in a grid cell too, so
//    growing a window and shrinking it back returns every child to where it was.
//  - Every alClient child gets the whole remaining area (they overlap).
//  - Anchors: both sides of an axis stretch the child with the parent (this wins over AutoSize),
//    one side keeps the distance to that edge, none moves the child by half the growth.
//  - Pixels that do not split evenly go by cumulative truncation (see layout_p.h), which spreads
//    them evenly and gives the last one to the last cell.
//  - An auto-sized parent is not asked to be as wide as a strip it stretches (an alTop child's width,
//    an alLeft child's height) unless that child sizes itself.
#include <span>
#include <vector>

#include "kestobitmap/geometry_types.h"
#include "platform/layout/layout_types.h"

namespace kesto {

struct TLayoutChild {
  TRect Bounds;       // current bounds in the parent's client coordinates
  bool Visible{true}; // hidden children take no room and keep their bounds
  TAlign Align{alNone};
  TAnchors Anchors{akDefault};
  TBorderSpacingValues BorderSpacing;
  TSizeConstraintValues Constraints;
  bool AutoSize{false};
  // The size the child wants when it sizes itself (AutoSize); 0 means "no preference": keep the size.
  int PreferredWidth{0}, PreferredHeight{0};
  // The bounds last given to the child from outside the layout (by code or by the designed window)
  // and the parent's client size at that moment. Anchors and preferred cell sizes are measured from
  // these, so laying out again and again never drifts. Base parent size 0 × 0 means "nothing
  // remembered": the current Bounds serve as base and the current client size as base parent size.
  TRect BaseBounds;
  int BaseParentWidth{0}, BaseParentHeight{0};
};

struct TLayoutParent {
  TRect ClientRect;   // the area the children share, in their own coordinates
  int BorderWidth{0}; // extra inset inside ClientRect on every side
  TChildSizingValues ChildSizing;
};

struct TLayoutExtent {
  int Width{0}, Height{0};
  friend bool operator==(const TLayoutExtent&, const TLayoutExtent&) = default;
};

// New bounds for each child, in the order given. `remaining`, when given, receives the part of the
// client area (less BorderWidth) that the strip-aligned children left over.
std::vector<TRect> LayoutChildren(const TLayoutParent& parent, std::span<const TLayoutChild> children,
                                  TRect* remaining = nullptr);

// The client size (ClientRect size, BorderWidth included) in which every visible child gets its
// preferred size; what an auto-sized parent asks for. Its non-client parts are the caller's.
TLayoutExtent PreferredClientSize(const TLayoutParent& parent, std::span<const TLayoutChild> children);

// The size a child wants for itself: its preferred size (+ InnerBorder on both sides) when it sizes
// itself and has a preference, its base size otherwise; clamped by its constraints.
TLayoutExtent ChildWantedSize(const TLayoutChild& child);

// The bounds a child uses as its base (see TLayoutChild::BaseBounds).
TRect ChildBaseBounds(const TLayoutChild& child);

} // namespace kesto
