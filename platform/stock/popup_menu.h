#pragma once
// TPopupMenu: a list of menu items shown in a borderless popup window at a screen point. PopUp runs
// the window modally and returns when it closes: a click on an enabled item (or Enter on the
// highlighted one) closes it and then runs that item's OnClick; Esc, a press outside the window or
// the window losing the focus closes it without a choice. The pointer highlights the item under it;
// Up/Down move the highlight over the enabled items. Separators ("-") and hidden items are skipped.
#include <memory>

#include "platform/controls/control.h"
#include "platform/stock/menu_item.h"

namespace kesto {

class TPopupMenuWindow;

class TPopupMenu : public TPopupMenuBase {
public:
  KESTO_CLASS(TPopupMenu)
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  // The top-level items (owned by the menu).
  TMenuItem& Items() { return *m_items; }
  void PopUp(int x, int y) override;
  // The window while the menu is showing, else null.
  TPopupMenuWindow* Window() const { return m_window; }

  TNotifyEvent OnPopup, OnClose;

private:
  TMenuItem* m_items{nullptr};
  TPopupMenuWindow* m_window{nullptr};
};

} // namespace kesto
