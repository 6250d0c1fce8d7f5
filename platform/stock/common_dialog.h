#pragma once
// TCommonDialog: the base of the modal dialogs. Execute builds the dialog's window, runs it modally
// (on any backend; headless tests drive it through DialogForm while it shows) and frees it again.
#include <memory>
#include <string>

#include "platform/forms/form.h"

namespace kesto {

class TCommonDialog : public TComponent {
public:
  KESTO_CLASS(TCommonDialog)
  using TComponent::TComponent;
  ~TCommonDialog() override;

  const std::string& Title() const { return m_title; }
  void SetTitle(const std::string& v) { m_title = v; }
  // Shows the dialog and returns whether the user confirmed it.
  virtual bool Execute() = 0;
  // The dialog's window while Execute runs, else null.
  TForm* DialogForm() const { return m_form.get(); }

  TNotifyEvent OnShow, OnClose;

protected:
  // A fresh window of the given client size with the title (or `fallbackTitle`), centred.
  TForm& NewDialogForm(int width, int height, const std::string& fallbackTitle);
  // The control that has the focus once the window shows.
  void SetInitialFocus(TWinControl* c) { m_initialFocus = c; }
  // Runs it modally; the window stays until ReleaseDialogForm (so results can be read from it).
  TModalResult RunDialogForm();
  void ReleaseDialogForm();

private:
  std::string m_title;
  std::unique_ptr<TForm> m_form;
  TWinControl* m_initialFocus{nullptr};
};

// Places a new control of type T on `parent` at the given bounds, owned by the dialog's window.
template <class T>
T* AddDialogControl(TWinControl& parent, const char* name, int l, int t, int w, int h) {
  auto* c = new T(GetParentForm(&parent) ? static_cast<TComponent*>(GetParentForm(&parent)) : &parent);
  c->SetName(name);
  c->SetParent(&parent);
  c->SetBounds(l, t, w, h);
  return c;
}

} // namespace kesto
