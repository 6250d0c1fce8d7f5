#pragma once
// Value types of the layout properties. Controls store these directly (wrapping them in persistent
// objects where a property needs change notifications); the layout engine (layout.h) reads them
// without knowing anything about controls.
#include <cstdint>

namespace kesto {

// Where a control sticks inside its parent. Aligned controls are placed in the order
// top, bottom, left, right, client; alCustom is left to the parent's own code.
enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

// Anchors: a set of the four sides, one bit each, combined with `|`.
enum TAnchorKind : uint8_t { akTop = 1, akLeft = 2, akRight = 4, akBottom = 8 };
using TAnchors = uint8_t;
inline constexpr TAnchors akDefault = akTop | akLeft;
inline constexpr TAnchors akAll = akTop | akLeft | akRight | akBottom;
constexpr bool HasAnchor(TAnchors a, TAnchorKind k) { return (a & k) != 0; }

// Placement of a child inside its cell of the child-sizing grid.
enum TControlCellAlign : uint8_t { ccaFill, ccaLeftTop, ccaRightBottom, ccaCenter };

// Space a control keeps around itself. Around adds to each side; InnerBorder is added on every side of
// the preferred size when the control sizes itself.
struct TBorderSpacingValues {
  int Left{0}, Top{0}, Right{0}, Bottom{0};
  int Around{0};
  int InnerBorder{0};
  TControlCellAlign CellAlignHorizontal{ccaFill};
  TControlCellAlign CellAlignVertical{ccaFill};

  int SpaceLeft() const { return Left + Around; }
  int SpaceTop() const { return Top + Around; }
  int SpaceRight() const { return Right + Around; }
  int SpaceBottom() const { return Bottom + Around; }
  friend bool operator==(const TBorderSpacingValues&, const TBorderSpacingValues&) = default;
};

// Size limits; 0 means no limit. A maximum below the minimum counts as the minimum.
struct TSizeConstraintValues {
  int MinWidth{0}, MinHeight{0}, MaxWidth{0}, MaxHeight{0};

  int ClampWidth(int w) const { return Clamp(w, MinWidth, MaxWidth); }
  int ClampHeight(int h) const { return Clamp(h, MinHeight, MaxHeight); }
  friend bool operator==(const TSizeConstraintValues&, const TSizeConstraintValues&) = default;

private:
  static int Clamp(int v, int lo, int hi) {
    if (hi > 0 && v > hi) v = hi;
    if (lo > 0 && v < lo) v = lo;
    return v;
  }
};

// How the children of a parent are arranged when they are not aligned.
enum TControlChildrenLayout : uint8_t {
  cclNone,                       // children keep their bounds (anchors apply)
  cclLeftToRightThenTopToBottom, // rows of ControlsPerLine children
  cclTopToBottomThenLeftToRight  // columns of ControlsPerLine children
};

// What happens to the cells of the child-sizing grid when the parent has more (enlarge) or less
// (shrink) room than the children prefer.
enum TChildControlResizeStyle : uint8_t {
  crsAnchorAligning,        // cells keep their preferred size, the grid stays at the top-left
  crsScaleChilds,           // cells grow or shrink in proportion to their preferred size
  crsHomogenousChildResize, // every cell grows or shrinks by the same amount
  crsHomogenousSpaceResize, // the spaces around and between the cells grow or shrink equally
  crsSameSize               // every cell takes the same share of the room
};

struct TChildSizingValues {
  TControlChildrenLayout Layout{cclNone};
  int ControlsPerLine{0};   // below 1 counts as 1
  int LeftRightSpacing{0};  // from the parent's left and right edges to the children
  int TopBottomSpacing{0};  // from the parent's top and bottom edges to the children
  int HorizontalSpacing{0}; // between horizontal neighbours
  int VerticalSpacing{0};   // between vertical neighbours
  TChildControlResizeStyle EnlargeHorizontal{crsAnchorAligning};
  TChildControlResizeStyle EnlargeVertical{crsAnchorAligning};
  TChildControlResizeStyle ShrinkHorizontal{crsAnchorAligning};
  TChildControlResizeStyle ShrinkVertical{crsAnchorAligning};
  friend bool operator==(const TChildSizingValues&, const TChildSizingValues&) = default;
};

} // namespace kesto
