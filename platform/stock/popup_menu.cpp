/*
 * Runs a popup menu from opening to the picked item's click. Handlers and the modal loop may
 * destroy the menu, the previously active form or the picked item, so alive tokens taken
 * beforehand are tested before each is used again. Window() is non-null just for the span of the
 * loop.
 */
#include "platform/stock/popup_menu.h"

#include "platform/forms/application.h"
#include "platform/forms/screen.h"
#include "platform/stock/popup_window.h"

namespace kesto {

TPopupMenu::TPopupMenu(TComponent* AOwner) : TPopupMenuBase(AOwner) { m_items = new TMenuItem(this); }

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::PopUp(int x, int y) {
  if (m_window) return; // already showing
  std::weak_ptr<void> alive = AliveToken();
  if (!Fire(OnPopup, this)) return;
  TCustomForm* previous = Screen.ActiveForm();
  std::weak_ptr<void> previousAlive = previous ? previous->AliveToken() : std::weak_ptr<void>();
  auto window = std::make_unique<TPopupMenuWindow>(*m_items, x, y, previous ? previous->Handle() : 0);
  std::weak_ptr<void> chosenAlive;
  TMenuItem* chosen = nullptr;
  m_window = window.get();
  try {
    window->ShowModal();
  } catch (...) {
    m_window = nullptr;
    throw;
  }
  // A destroyed menu has no m_window left to reset, so this test precedes the member write.
  if (alive.expired()) return;
  m_window = nullptr;
  chosen = window->Chosen();
  if (chosen) chosenAlive = chosen->AliveToken();
  window.reset();
  if (previous && !previousAlive.expired() && previous->Visible()) previous->BringToFront();
  if (!Fire(OnClose, this)) return;
  // The item runs once the menu is gone, so its handler may open windows of its own.
  if (chosen && !chosenAlive.expired()) chosen->Click();
}

} // namespace kesto
