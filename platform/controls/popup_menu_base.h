#pragma once
// TPopupMenuBase: a menu that pops up over a control (its PopupMenu); the concrete menu class lives
// with the stock controls.
#include "platform/core/object.h"

namespace kesto {

class TControl;

class TPopupMenuBase : public TComponent {
public:
  KESTO_CLASS(TPopupMenuBase)
  using TComponent::TComponent;
  // x, y in screen pixels.
  virtual void PopUp(int x, int y) = 0;
  // The control the menu was last opened for (set before PopUp).
  TControl* PopupComponent() const { return m_popupComponent; }
  void SetPopupComponent(TControl* c) { m_popupComponent = c; }

private:
  TControl* m_popupComponent{nullptr};
};

} // namespace kesto
