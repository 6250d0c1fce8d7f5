#pragma once
// TWinControl: a control that holds children (in z-order, first painted first), lays them out
// (Align, anchors, ChildSizing) and takes the keyboard focus. It has no native window of its own:
// the form owns the one native window and the back buffer, and a windowed control paints on a view
// of that buffer like every other control.
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace kesto {

// LParam of WM_ERASEBKGND: the back buffer, the control's (0,0) in it and the part to fill.
struct TEraseBackgroundArgs {
  TKestoBitmap* Buffer{nullptr};
  TPoint Origin{};
  TRect Clip{};
};

enum TFormBorderStyle : uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;

class TWinControl : public TControl {
public:
  KESTO_CLASS(TWinControl)
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // --- children -------------------------------------------------------------------------------
  int ControlCount() const { return int(m_controls.size()); }
  TControl* Controls(int i) const { return m_controls.at(size_t(i)); }
  int GetControlIndex(const TControl* c) const;
  void SetControlIndex(TControl* c, int index); // z-order position
  // Called through TControl::SetParent.
  void InsertControl(TControl* c);
  void RemoveControl(TControl* c);
  // The topmost visible child under the client point (recursing into windowed children when asked).
  TControl* ControlAtPos(TPoint p, bool AllowDisabled = false, bool AllowWinControls = true,
                         bool Recursive = false) const;
  bool ContainsControl(const TControl* c) const { return c && c != this && IsParentOf(c); }

  // --- layout ---------------------------------------------------------------------------------
  TControlChildSizing& ChildSizing() { return m_childSizing; }
  const TControlChildSizing& ChildSizing() const { return m_childSizing; }
  int BorderWidth() const { return m_borderWidth; }
  void SetBorderWidth(int v);
  TBorderStyle BorderStyle() const { return m_borderStyle; }
  virtual void SetBorderStyle(TBorderStyle v);
  // Lays out the children again (Align, anchors, child sizing). With `changed`, only that child's
  // bounds or arrival changed: a child placed on its own is then laid out alone.
  void ReAlign(TControl* changed = nullptr);
  void DisableAlign() { ++m_alignDisabled; }
  void EnableAlign();
  bool AlignDisabled() const { return m_alignDisabled > 0; }
  // The area the children are laid out in: the client rect less BorderWidth.
  virtual void AdjustClientRect(TRect& ARect) const;

  // --- painting -------------------------------------------------------------------------------
  bool DoubleBuffered() const { return m_doubleBuffered; }
  void SetDoubleBuffered(bool v) { m_doubleBuffered = v; }
  bool ParentDoubleBuffered() const { return m_parentDoubleBuffered; }
  void SetParentDoubleBuffered(bool v) { m_parentDoubleBuffered = v; }

  // True when the form this control is on has its native window.
  bool HandleAllocated() const;

  // --- keyboard -------------------------------------------------------------------------------
  // Descendants in tab order (depth first), windowed and windowless alike.
  void GetTabOrderList(std::vector<TControl*>& list) const;

  void Loaded() override;
  void Invalidate() override;
  // Passes font, colour and show-hint changes on to the children that follow the parent.
  void WndProc(TMessage& Message) override;

protected:
  friend class TControl;
  friend class TCustomForm;
  friend class TFormInput;

  // Places the children inside ARect (client coordinates, already adjusted). The layout engine
  // plugs in here; subclasses may override to arrange children themselves. AControl, when given, is
  // the one child whose bounds or arrival called for the pass (null: any child may have moved).
  virtual void AlignControls(TControl* AControl, TRect& ARect);
  // A child changed in a way that may move its siblings (boundsOnly: only its own bounds were set).
  virtual void ChildChanged(TControl* child, bool boundsOnly = false);
  // True when `c` is laid out without regard to its siblings and they without regard to it.
  bool PlacedAlone(const TControl* c) const;

  // Fills the client area with Color before Paint (none for clNone); reached through WM_ERASEBKGND.
  virtual void EraseBackground(TKestoBitmap& buffer, TPoint origin, const TRect& clip);
  // Paints the control's own face (TCustomControl: Canvas + Paint); children follow.
  virtual void PaintWindow(TKestoBitmap& buffer, TPoint origin, const TRect& clip);
  void PaintOnto(TKestoBitmap& buffer, TPoint origin, const TRect& clip) override;
  // Paints the visible children in z-order, each clipped to itself and `clip`.
  void PaintControls(TKestoBitmap& buffer, TPoint origin, const TRect& clip);
  // During a paint: the parts of `clip` (buffer pixels) that the children will cover with opaque pixels.
  const std::vector<TRect>& Covered() const { return m_covered; }

  void CalculatePreferredSize(int& PreferredWidth, int& PreferredHeight, bool WithThemeSpace) override;

  // The colour clDefault stands for in this control.
  virtual TColor DefaultColor() const { return clBtnFace; }

private:
  void DoAlign(TControl* changed);

  std::vector<TControl*> m_controls;
  std::vector<TRect> m_covered;
  TControlChildSizing m_childSizing;
  int m_borderWidth{0};
  TBorderStyle m_borderStyle{bsNone};
  int m_alignDisabled{0};
  bool m_alignPending{false};
  bool m_aligning{false};
  bool m_doubleBuffered{false};
  bool m_parentDoubleBuffered{true};
};

} // namespace kesto
