#pragma once
// Pieces shared by the aligned pass (layout.cpp) and the grid (layout_grid.cpp).
#include <algorithm>
#include <span>
#include <vector>

#include "platform/layout/layout.h"

namespace kesto::layout_detail {

// What is left of the parent's client area after the aligned children took their strips, with the
// smallest gap that whatever borders each side asks for (a parent edge or an aligned neighbour).
struct TFreeArea {
  int Left{0}, Top{0}, Right{0}, Bottom{0};
  int PendLeft{0}, PendTop{0}, PendRight{0}, PendBottom{0};
};

// One direction of the layout, so that each rule is written once for both: which fields of the free
// area, of a child and of the parent's spacings belong to it. Index 0 is horizontal, 1 vertical.
struct TLayoutAxis {
  // The low (left, top) or high (right, bottom) side of the axis.
  struct TSide {
    int TFreeArea::*Edge;               // the free area's edge
    int TFreeArea::*Pend;               // the gap pending at that edge
    int TBorderSpacingValues::*Spacing; // a child's spacing there, Around not included
    int TRect::*RectEdge;
    TAnchorKind Anchor;
  };
  int Index;
  TSide Side[2];
  int TLayoutExtent::*Length;
  int TSizeConstraintValues::*Min;
  int TSizeConstraintValues::*Max;
  int TChildSizingValues::*Between;   // between neighbours along this axis
  int TChildSizingValues::*EdgeSpace; // at the parent's edges
  TChildControlResizeStyle TChildSizingValues::*Enlarge;
  TChildControlResizeStyle TChildSizingValues::*Shrink;
  TControlCellAlign TBorderSpacingValues::*CellAlign;
  int TLayoutChild::*BaseParentLength;
};

inline constexpr TLayoutAxis kAxes[2] = {
    {0,
     {{&TFreeArea::Left, &TFreeArea::PendLeft, &TBorderSpacingValues::Left, &TRect::Left, akLeft},
      {&TFreeArea::Right, &TFreeArea::PendRight, &TBorderSpacingValues::Right, &TRect::Right, akRight}},
     &TLayoutExtent::Width,
     &TSizeConstraintValues::MinWidth,
     &TSizeConstraintValues::MaxWidth,
     &TChildSizingValues::HorizontalSpacing,
     &TChildSizingValues::LeftRightSpacing,
     &TChildSizingValues::EnlargeHorizontal,
     &TChildSizingValues::ShrinkHorizontal,
     &TBorderSpacingValues::CellAlignHorizontal,
     &TLayoutChild::BaseParentWidth},
    {1,
     {{&TFreeArea::Top, &TFreeArea::PendTop, &TBorderSpacingValues::Top, &TRect::Top, akTop},
      {&TFreeArea::Bottom, &TFreeArea::PendBottom, &TBorderSpacingValues::Bottom, &TRect::Bottom, akBottom}},
     &TLayoutExtent::Height,
     &TSizeConstraintValues::MinHeight,
     &TSizeConstraintValues::MaxHeight,
     &TChildSizingValues::VerticalSpacing,
     &TChildSizingValues::TopBottomSpacing,
     &TChildSizingValues::EnlargeVertical,
     &TChildSizingValues::ShrinkVertical,
     &TBorderSpacingValues::CellAlignVertical,
     &TLayoutChild::BaseParentHeight}};

// A child's spacing on one side of an axis, Around included.
inline int SideSpacing(const TBorderSpacingValues& bs, const TLayoutAxis::TSide& s) {
  return bs.*s.Spacing + bs.Around;
}

// The gap a child keeps from the free area's edge on one side: the larger of its spacing and the pending one.
inline int SideGap(const TFreeArea& a, const TBorderSpacingValues& bs, const TLayoutAxis::TSide& s) {
  return std::max(a.*s.Pend, SideSpacing(bs, s));
}

// `v` held within a child's size limits along the axis.
inline int ClampLength(const TSizeConstraintValues& k, const TLayoutAxis& ax, int v) {
  return ax.Index == 0 ? k.ClampWidth(v) : k.ClampHeight(v);
}

// A position and a length on each axis, by axis index.
struct TSpans {
  int Pos[2]{0, 0}, Len[2]{0, 0};
  TRect Bounds() const { return Rect(Pos[0], Pos[1], Pos[0] + Len[0], Pos[1] + Len[1]); }
};

// Adds `amount` (either sign) to `sizes`, split in proportion to `weights` by cumulative truncation:
// part i is trunc(A·W(0..i)/W) − trunc(A·W(0..i−1)/W), so the parts add up exactly and leftover pixels
// are spread evenly, the last one landing on the last element. Zero total weight splits equally.
void Distribute(std::span<int> sizes, std::span<const int> weights, int amount);

// Shrinks `sizes` by `amount` (> 0) in proportion to `weights` without taking any below its entry in
// `lower`; what a size cannot give is asked from the others. Returns the part that could not be taken.
int ShrinkBounded(std::span<int> sizes, std::span<const int> weights, std::span<const int> lower, int amount);

// Places the grid of `members` (indices into children) inside `area`, writing their bounds to `out`.
void LayoutGrid(const TChildSizingValues& cs, std::span<const TLayoutChild> children, std::span<const int> members,
                const TFreeArea& area, std::vector<TRect>& out);

// The width and height the grid needs, edge gaps from `area`'s pending spacings included.
TLayoutExtent GridPreferredSize(const TChildSizingValues& cs, std::span<const TLayoutChild> children,
                                std::span<const int> members, const TFreeArea& area);

} // namespace kesto::layout_detail
