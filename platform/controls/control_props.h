#pragma once
// The persistent parts that every control carries for sizing and placement: border spacing, size
// constraints and the child-sizing rules of a container. Each wraps the plain values the layout
// engine reads (layout_types.h) and says when they changed (OnChange); the control decides what to
// redo.
#include <cstdint>
#include <functional>

#include "platform/core/change.h"
#include "platform/layout/layout_types.h"
#include "platform/core/object.h"

namespace kesto {

// Base of the parts: a persistent object whose setters compare and store (Change), then fire OnChange.
class TControlPart : public TPersistent {
public:
  KESTO_CLASS(TControlPart)
  std::function<void()> OnChange;

protected:
  void Changed() {
    if (OnChange) OnChange();
  }
};

class TControlBorderSpacing : public TControlPart {
public:
  KESTO_CLASS(TControlBorderSpacing)
  int Left() const { return m_v.Left; }
  void SetLeft(int v) {
    if (Change(m_v.Left, v)) Changed();
  }
  int Top() const { return m_v.Top; }
  void SetTop(int v) {
    if (Change(m_v.Top, v)) Changed();
  }
  int Right() const { return m_v.Right; }
  void SetRight(int v) {
    if (Change(m_v.Right, v)) Changed();
  }
  int Bottom() const { return m_v.Bottom; }
  void SetBottom(int v) {
    if (Change(m_v.Bottom, v)) Changed();
  }
  // Added to every side.
  int Around() const { return m_v.Around; }
  void SetAround(int v) {
    if (Change(m_v.Around, v)) Changed();
  }
  // Extra room on every side of the preferred size.
  int InnerBorder() const { return m_v.InnerBorder; }
  void SetInnerBorder(int v) {
    if (Change(m_v.InnerBorder, v)) Changed();
  }
  TControlCellAlign CellAlignHorizontal() const { return m_v.CellAlignHorizontal; }
  void SetCellAlignHorizontal(TControlCellAlign v) {
    if (Change(m_v.CellAlignHorizontal, v)) Changed();
  }
  TControlCellAlign CellAlignVertical() const { return m_v.CellAlignVertical; }
  void SetCellAlignVertical(TControlCellAlign v) {
    if (Change(m_v.CellAlignVertical, v)) Changed();
  }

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
  void SetMinWidth(int v) {
    if (Change(m_v.MinWidth, v < 0 ? 0 : v)) Changed();
  }
  int MinHeight() const { return m_v.MinHeight; }
  void SetMinHeight(int v) {
    if (Change(m_v.MinHeight, v < 0 ? 0 : v)) Changed();
  }
  int MaxWidth() const { return m_v.MaxWidth; }
  void SetMaxWidth(int v) {
    if (Change(m_v.MaxWidth, v < 0 ? 0 : v)) Changed();
  }
  int MaxHeight() const { return m_v.MaxHeight; }
  void SetMaxHeight(int v) {
    if (Change(m_v.MaxHeight, v < 0 ? 0 : v)) Changed();
  }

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
  void SetLayout(TControlChildrenLayout v) {
    if (Change(m_v.Layout, v)) Changed();
  }
  // Children per row (left-to-right layout) or per column (top-to-bottom); below 1 counts as 1.
  int ControlsPerLine() const { return m_v.ControlsPerLine; }
  void SetControlsPerLine(int v) {
    if (Change(m_v.ControlsPerLine, v < 0 ? 0 : v)) Changed();
  }
  // Space between the children and the container's left/right and top/bottom sides.
  int LeftRightSpacing() const { return m_v.LeftRightSpacing; }
  void SetLeftRightSpacing(int v) {
    if (Change(m_v.LeftRightSpacing, v)) Changed();
  }
  int TopBottomSpacing() const { return m_v.TopBottomSpacing; }
  void SetTopBottomSpacing(int v) {
    if (Change(m_v.TopBottomSpacing, v)) Changed();
  }
  // Space between neighbouring children.
  int HorizontalSpacing() const { return m_v.HorizontalSpacing; }
  void SetHorizontalSpacing(int v) {
    if (Change(m_v.HorizontalSpacing, v)) Changed();
  }
  int VerticalSpacing() const { return m_v.VerticalSpacing; }
  void SetVerticalSpacing(int v) {
    if (Change(m_v.VerticalSpacing, v)) Changed();
  }
  // What happens when the container is larger (enlarge) or smaller (shrink) than the children need.
  TChildControlResizeStyle EnlargeHorizontal() const { return m_v.EnlargeHorizontal; }
  void SetEnlargeHorizontal(TChildControlResizeStyle v) {
    if (Change(m_v.EnlargeHorizontal, v)) Changed();
  }
  TChildControlResizeStyle EnlargeVertical() const { return m_v.EnlargeVertical; }
  void SetEnlargeVertical(TChildControlResizeStyle v) {
    if (Change(m_v.EnlargeVertical, v)) Changed();
  }
  TChildControlResizeStyle ShrinkHorizontal() const { return m_v.ShrinkHorizontal; }
  void SetShrinkHorizontal(TChildControlResizeStyle v) {
    if (Change(m_v.ShrinkHorizontal, v)) Changed();
  }
  TChildControlResizeStyle ShrinkVertical() const { return m_v.ShrinkVertical; }
  void SetShrinkVertical(TChildControlResizeStyle v) {
    if (Change(m_v.ShrinkVertical, v)) Changed();
  }

  const TChildSizingValues& Values() const { return m_v; }
  void Assign(const TPersistent& Source) override;

private:
  TChildSizingValues m_v;
};

} // namespace kesto
