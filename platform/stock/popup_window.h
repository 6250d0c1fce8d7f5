#pragma once
// The window a popup menu shows its items in: a borderless form of the popup kind that paints the
// items itself and ends its modal loop with the chosen item (or none).
#include <vector>

#include "platform/forms/form.h"
#include "platform/stock/menu_item.h"

namespace kesto {

class TPopupMenuWindow : public TCustomForm {
public:
  KESTO_CLASS(TPopupMenuWindow)
  // Lists the visible items of `root`; sized to them and placed at the screen point (kept on screen).
  TPopupMenuWindow(TMenuItem& root, int x, int y, TNativeWindow ownerWindow);

  int ItemCount() const { return int(m_items.size()); }
  TMenuItem* ItemAt(int index) const { return m_items.at(size_t(index)); }
  // Client rectangle of item `index`.
  TRect ItemRect(int index) const;
  int HotIndex() const { return m_hot; }
  // The item chosen when the loop ended, or null.
  TMenuItem* Chosen() const { return m_chosen; }

protected:
  void CreateParams(TNativeWindowParams& Params) override;
  void Paint() override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseLeave() override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;

private:
  int IndexAt(int X, int Y) const;
  void SetHot(int index);
  void Choose(int index);
  void MoveHot(int step);

  std::vector<TMenuItem*> m_items;
  std::vector<int> m_tops; // top of each item, then the bottom of the last
  TNativeWindow m_ownerWindow{0};
  int m_hot{-1};
  bool m_pressedInside{false};
  TMenuItem* m_chosen{nullptr};
};

} // namespace kesto
