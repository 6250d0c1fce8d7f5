#pragma once
// The persistent parts that every control carries for sizing and placement: border spacing, size
// constraints and the child-sizing rules of a container. Each wraps the plain values the layout
// engine reads (layout_types.h) and says when they changed (OnChange); the control decides what to
// redo.
#include <cstdint>
#include <functional>

#include "platform/layout_types.h"
#include "platform/object.h"

namespace kesto {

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
  int Left() const { return m_v.Left; }
  void SetLeft(int v) { Store(m_v.Left, v); }
  int Top() const { return m_v.Top; }
  void SetTop(int v) { Store(m_v.Top, v); }
  int Right() const { return m_v.Right; }
  void SetRight(int v) { Store(m_v.Right, v); }
  int Bottom() const { return m_v.Bottom; }
  void SetBottom(int v) { Store(m_v.Bottom, v); }
  // Added to every side.
  int Around() const { return m_v.Around; }
  void SetAround(int v) { Store(m_v.Around, v); }
  // Extra room on every side of the preferred size.
  int InnerBorder() const { return m_v.InnerBorder; }
  void SetInnerBorder(int v) { Store(m_v.InnerBorder, v); }
  TControlCellAlign CellAlignHorizontal() const { return m_v.CellAlignHorizontal; }
  void SetCellAlignHorizontal(TControlCellAlign v) { Store(m_v.CellAlignHorizontal, v); }
  TControlCellAlign CellAlignVertical() const { return m_v.CellAlignVertical; }
  void SetCellAlignVertical(TControlCellAlign v) { Store(m_v.CellAlignVertical, v); }

  const TBorderSpacingValues& Values() const { return m_v; }
  void Assign(const TPersistent& Source) override;

private:
  TBorderSpacingValues m_v;
};

// Limits of a control's size; 0 means "no limit".
class TSizeConstraints : public TControlPart {
public:
  KESTO_CLASS(TSizeConstraints)
  int MinWidth() const { return m_v.MinWidth; }
  void SetMinWidth(int v) { Store(m_v.MinWidth, v < 0 ? 0 : v); }
  int MinHeight() const { return m_v.MinHeight; }
  void SetMinHeight(int v) { Store(m_v.MinHeight, v < 0 ? 0 : v); }
  int MaxWidth() const { return m_v.MaxWidth; }
  void SetMaxWidth(int v) { Store(m_v.MaxWidth, v < 0 ? 0 : v); }
  int MaxHeight() const { return m_v.MaxHeight; }
  void SetMaxHeight(int v) { Store(m_v.MaxHeight, v < 0 ? 0 : v); }

  int ConstrainWidth(int w) const { return m_v.ClampWidth(w); }
  int ConstrainHeight(int h) const { return m_v.ClampHeight(h); }

  const TSizeConstraintValues& Values() const { return m_v; }
  void Assign(const TPersistent& Source) override;

private:
  TSizeConstraintValues m_v;
};

// How a container arranges its children in rows or columns (cclNone: not at all).
class TControlChildSizing : public TControlPart {
public:
  KESTO_CLASS(TControlChildSizing)
  TControlChildrenLayout Layout() const { return m_v.Layout; }
  void SetLayout(TControlChildrenLayout v) { Store(m_v.Layout, v); }
  // Children per row (left-to-right layout) or per column (top-to-bottom); below 1 counts as 1.
  int ControlsPerLine() const { return m_v.ControlsPerLine; }
  void SetControlsPerLine(int v) { Store(m_v.ControlsPerLine, v < 0 ? 0 : v); }
  // Space between the children and the container's left/right and top/bottom sides.
  int LeftRightSpacing() const { return m_v.LeftRightSpacing; }
  void SetLeftRightSpacing(int v) { Store(m_v.LeftRightSpacing, v); }
  int TopBottomSpacing() const { return m_v.TopBottomSpacing; }
  void SetTopBottomSpacing(int v) { Store(m_v.TopBottomSpacing, v); }
  // Space between neighbouring children.
  int HorizontalSpacing() const { return m_v.HorizontalSpacing; }
  void SetHorizontalSpacing(int v) { Store(m_v.HorizontalSpacing, v); }
  int VerticalSpacing() const { return m_v.VerticalSpacing; }
  void SetVerticalSpacing(int v) { Store(m_v.VerticalSpacing, v); }
  // What happens when the container is larger (enlarge) or smaller (shrink) than the children need.
  TChildControlResizeStyle EnlargeHorizontal() const { return m_v.EnlargeHorizontal; }
  void SetEnlargeHorizontal(TChildControlResizeStyle v) { Store(m_v.EnlargeHorizontal, v); }
  TChildControlResizeStyle EnlargeVertical() const { return m_v.EnlargeVertical; }
  void SetEnlargeVertical(TChildControlResizeStyle v) { Store(m_v.EnlargeVertical, v); }
  TChildControlResizeStyle ShrinkHorizontal() const { return m_v.ShrinkHorizontal; }
  void SetShrinkHorizontal(TChildControlResizeStyle v) { Store(m_v.ShrinkHorizontal, v); }
  TChildControlResizeStyle ShrinkVertical() const { return m_v.ShrinkVertical; }
  void SetShrinkVertical(TChildControlResizeStyle v) { Store(m_v.ShrinkVertical, v); }

  const TChildSizingValues& Values() const { return m_v; }
  void Assign(const TPersistent& Source) override;

private:
  TChildSizingValues m_v;
};

} // namespace kesto
