/*
 * Finds the button that Enter or Esc stands for on a form and clicks it.
 */
#include "platform/stock/dialog_keys.h"

#include <vector>

#include "platform/forms/form.h"
#include "platform/stock/button.h"

namespace kesto {

namespace {
// Searches depth first in control order and returns the first match. A hidden or disabled
// container is skipped with everything inside it.
TButton* FindButton(TWinControl* root, bool wantDefault) {
  for (int i = 0; i < root->ControlCount(); ++i) {
    TControl* c = root->Controls(i);
    if (!c->IsVisible() || !c->IsEnabled()) continue;
    if (auto* b = dynamic_cast<TButton*>(c))
      if (wantDefault ? b->Default() : b->Cancel()) return b;
    if (auto* w = dynamic_cast<TWinControl*>(c))
      if (TButton* found = FindButton(w, wantDefault)) return found;
  }
  return nullptr;
}
} // namespace

bool PerformDialogKey(TControl* from, uint16_t& Key) {
  if (Key != VK_RETURN && Key != VK_ESCAPE) return false;
  TCustomForm* form = from ? GetParentForm(from) : nullptr;
  // The sender may be the form itself. A null sender ends up with no form and returns false.
  if (!form) form = dynamic_cast<TCustomForm*>(from);
  if (!form) return false;
  TButton* b = FindButton(form, Key == VK_RETURN);
  if (!b) return false;
  // Cleared before the click, which may close the form.
  Key = 0;
  b->Click();
  return true;
}

} // namespace kesto
