#pragma once
// TListBox: a focusable list of strings with one selected item. The selection moves by click, by the
// arrow keys, Home/End and PageUp/PageDown; the wheel and a scroll bar (shown only when the items do
// not fit) scroll without selecting. Every change of ItemIndex raises OnSelectionChange: with User
// true when the user caused it, false when code set ItemIndex or the items changed under it (but not
// while a window file loads: the stored index is part of the design).
#include <functional>
#include <string>

#include "platform/controls/custom_control.h"
#include "platform/stock/stock_theme.h"
#include "platform/stock/string_list.h"

namespace kesto {

using TSelectionChangeEvent = std::function<void(TObject* Sender, bool User)>;

class TListBox : public TCustomControl {
public:
  void GetAccessibleInfo(TAccessibleInfo& Info) const override;
  KESTO_CLASS(TListBox)
  explicit TListBox(TComponent* AOwner);

  TStringList& Items() { return m_items; }
  const TStringList& Items() const { return m_items; }
  // -1 for no selection; values outside -1 .. Count - 1 are ignored.
  int ItemIndex() const { return m_itemIndex; }
  void SetItemIndex(int v) { SelectIndex(v, false); }
  // Text of the selected item, empty when none.
  std::string SelectedText() const;
  // 0 means "from the font" (the text height plus a little room).
  int ItemHeight() const { return m_itemHeight; }
  void SetItemHeight(int v);
  // The height one row actually takes.
  int RowHeight() const;
  int TopIndex() const { return m_topIndex; }
  void SetTopIndex(int v);
  // The item at a client point, or -1.
  int ItemAtPos(TPoint p) const;
  TRect ItemRect(int index) const;
  // Rows that fit entirely in the client area (at least 1).
  int VisibleRows() const;
  bool ScrollBarVisible() const;
  void MakeCurrentVisible();

  TSelectionChangeEvent OnSelectionChange;

  TSize GetControlClassDefaultSize() const override { return {100, 80}; }
  void Loaded() override;

protected:
  void Paint() override;
  // Paint fills the whole control opaquely first: a fill under it would be overwritten.
  void EraseBackground(TKestoBitmap&, TPoint, const TRect&) override {}
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseLeave() override;
  bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  void DoEnter() override;
  void DoExit() override;
  void FontChanged() override;
  void Resize() override;

private:
  void SelectIndex(int v, bool user);
  void ItemsChanged();
  TRect ListRect() const; // inside the border, left of the scroll bar
  TScrollGeometry ScrollGeometry() const;
  int MaxTopIndex() const;

  TStringList m_items;
  int m_itemIndex{-1};
  int m_itemHeight{0};
  int m_topIndex{0};
  int m_loadedIndex{-1};
  int m_hotIndex{-1};
  bool m_draggingThumb{false};
  int m_dragOffset{0};
  bool m_thumbHot{false};
};

} // namespace kesto
