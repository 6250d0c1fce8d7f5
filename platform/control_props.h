#pragma once
// The small value types and persistent parts that every control carries for sizing and placement:
// alignment, anchors, border spacing, size constraints and the child-sizing rules of a container.
// The parts only hold data and say when it changed (OnChange); the control decides what to redo and
// the layout arithmetic reads them.
#include <cstdint>
#include <functional>

#include "platform/object.h"

namespace kesto {

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

// A set of bits; a control keeps its distance to each anchored side of its parent's client area.
enum TAnchorKind : uint8_t { akTop = 1, akLeft = 2, akRight = 4, akBottom = 8 };
using TAnchors = uint8_t;
inline constexpr TAnchors akDefault = akTop | akLeft;
inline constexpr TAnchors akAll = akTop | akLeft | akRight | akBottom;

enum TControlChildrenLayout : uint8_t { cclNone, cclLeftToRightThenTopToBottom, cclTopToBottomThenLeftToRight };
enum TChildControlResizeStyle : uint8_t {
  crsAnchorAligning,         // keep the designed sizes (anchors decide)
  crsScaleChilds,            // scale every child's size by the same factor
  crsHomogenousChildResize,  // add the same amount to every child
  crsHomogenousSpaceResize,  // add the same amount to every gap
  crsSameSize                // make every child the same size
};

// Base of the parts: a persistent object whose setters compare, store and then fire OnChange.
class TControlPart : public TPersistent {
public:
  KESTO_CLASS(TControlPart)
  std::function<void()> OnChange;

protected:
  template <class T> void Store(T& field, const T& v) {
    if (field == v) return;
    field = v;
    Changed();
  }
  void Changed() { if (OnChange) OnChange(); }
};

class TControlBorderSpacing : public TControlPart {
public:
  KESTO_CLASS(TControlBorderSpacing)
  int Left() const { return m_left; }
  void SetLeft(int v) { Store(m_left, v); }
  int Top() const { return m_top; }
  void SetTop(int v) { Store(m_top, v); }
  int Right() const { return m_right; }
  void SetRight(int v) { Store(m_right, v); }
  int Bottom() const { return m_bottom; }
  void SetBottom(int v) { Store(m_bottom, v); }
  // Added to every side.
  int Around() const { return m_around; }
  void SetAround(int v) { Store(m_around, v); }
  // Extra room inside the control that its preferred size includes.
  int InnerBorder() const { return m_innerBorder; }
  void SetInnerBorder(int v) { Store(m_innerBorder, v); }

  int EffectiveLeft() const { return m_left + m_around; }
  int EffectiveTop() const { return m_top + m_around; }
  int EffectiveRight() const { return m_right + m_around; }
  int EffectiveBottom() const { return m_bottom + m_around; }

  void Assign(const TPersistent& Source) override;

private:
  int m_left{0}, m_top{0}, m_right{0}, m_bottom{0}, m_around{0}, m_innerBorder{0};
};

// Limits of a control's size; 0 means "no limit". A maximum below the minimum is ignored.
class TSizeConstraints : public TControlPart {
public:
  KESTO_CLASS(TSizeConstraints)
  int MinWidth() const { return m_minWidth; }
  void SetMinWidth(int v) { Store(m_minWidth, v < 0 ? 0 : v); }
  int MinHeight() const { return m_minHeight; }
  void SetMinHeight(int v) { Store(m_minHeight, v < 0 ? 0 : v); }
  int MaxWidth() const { return m_maxWidth; }
  void SetMaxWidth(int v) { Store(m_maxWidth, v < 0 ? 0 : v); }
  int MaxHeight() const { return m_maxHeight; }
  void SetMaxHeight(int v) { Store(m_maxHeight, v < 0 ? 0 : v); }

  int ConstrainWidth(int w) const { return Constrain(w, m_minWidth, m_maxWidth); }
  int ConstrainHeight(int h) const { return Constrain(h, m_minHeight, m_maxHeight); }

  void Assign(const TPersistent& Source) override;

private:
  static int Constrain(int v, int lo, int hi) {
    if (hi > 0 && hi >= lo && v > hi) v = hi;
    if (v < lo) v = lo;
    return v;
  }
  int m_minWidth{0}, m_minHeight{0}, m_maxWidth{0}, m_maxHeight{0};
};

// How a container arranges its children in rows or columns (cclNone: not at all).
class TControlChildSizing : public TControlPart {
public:
  KESTO_CLASS(TControlChildSizing)
  TControlChildrenLayout Layout() const { return m_layout; }
  void SetLayout(TControlChildrenLayout v) { Store(m_layout, v); }
  // Children per row (left-to-right layout) or per column (top-to-bottom); below 1 counts as 1.
  int ControlsPerLine() const { return m_controlsPerLine; }
  void SetControlsPerLine(int v) { Store(m_controlsPerLine, v < 0 ? 0 : v); }
  // Space between the children and the container's left/right and top/bottom sides.
  int LeftRightSpacing() const { return m_leftRightSpacing; }
  void SetLeftRightSpacing(int v) { Store(m_leftRightSpacing, v); }
  int TopBottomSpacing() const { return m_topBottomSpacing; }
  void SetTopBottomSpacing(int v) { Store(m_topBottomSpacing, v); }
  // Space between neighbouring children.
  int HorizontalSpacing() const { return m_horizontalSpacing; }
  void SetHorizontalSpacing(int v) { Store(m_horizontalSpacing, v); }
  int VerticalSpacing() const { return m_verticalSpacing; }
  void SetVerticalSpacing(int v) { Store(m_verticalSpacing, v); }
  // What happens when the container is larger (enlarge) or smaller (shrink) than the children need.
  TChildControlResizeStyle EnlargeHorizontal() const { return m_enlargeHorizontal; }
  void SetEnlargeHorizontal(TChildControlResizeStyle v) { Store(m_enlargeHorizontal, v); }
  TChildControlResizeStyle EnlargeVertical() const { return m_enlargeVertical; }
  void SetEnlargeVertical(TChildControlResizeStyle v) { Store(m_enlargeVertical, v); }
  TChildControlResizeStyle ShrinkHorizontal() const { return m_shrinkHorizontal; }
  void SetShrinkHorizontal(TChildControlResizeStyle v) { Store(m_shrinkHorizontal, v); }
  TChildControlResizeStyle ShrinkVertical() const { return m_shrinkVertical; }
  void SetShrinkVertical(TChildControlResizeStyle v) { Store(m_shrinkVertical, v); }

  void Assign(const TPersistent& Source) override;

private:
  TControlChildrenLayout m_layout{cclNone};
  int m_controlsPerLine{0};
  int m_leftRightSpacing{0}, m_topBottomSpacing{0}, m_horizontalSpacing{0}, m_verticalSpacing{0};
  TChildControlResizeStyle m_enlargeHorizontal{crsAnchorAligning}, m_enlargeVertical{crsAnchorAligning};
  TChildControlResizeStyle m_shrinkHorizontal{crsAnchorAligning}, m_shrinkVertical{crsAnchorAligning};
};

} // namespace kesto
