/*
 * Builds, runs and frees the window of a modal dialog. A derived Execute calls NewDialogForm, adds
 * its controls, calls RunDialogForm, reads the results from the controls and then calls
 * ReleaseDialogForm.
 */
#include "platform/stock/common_dialog.h"

#include "platform/forms/application.h"

namespace kesto {

TCommonDialog::~TCommonDialog() = default;

TForm& TCommonDialog::NewDialogForm(int width, int height, const std::string& fallbackTitle) {
  // The form has no owner, so m_form alone controls its lifetime. A window left from an earlier
  // run is freed here.
  m_form = std::make_unique<TForm>(nullptr);
  m_form->SetBorderStyle(bsDialog);
  m_form->SetBorderIcons(biSystemMenu);
  m_form->SetPosition(Application.MainForm() && Application.MainForm()->Visible() ? poMainFormCenter : poScreenCenter);
  m_form->SetCaption(m_title.empty() ? fallbackTitle : m_title);
  m_form->SetBounds(0, 0, width, height);
  m_form->SetColor(clBtnFace);
  return *m_form;
}

TModalResult TCommonDialog::RunDialogForm() {
  std::weak_ptr<void> alive = AliveToken();
  TForm& f = *m_form;
  f.OnShow = [this](TObject*) { Fire(OnShow, this); };
  // The focus can only go to a control of a showing window: once the modal loop runs.
  if (TWinControl* c = m_initialFocus) {
    std::weak_ptr<void> formAlive = f.AliveToken(), controlAlive = c->AliveToken();
    Application.QueueAsyncCall([&f, c, formAlive, controlAlive] {
      // The tokens are tested first because f and c may be gone by the time the queued call runs.
      if (!formAlive.expired() && !controlAlive.expired() && f.Visible()) f.SetActiveControl(c);
    });
  }
  const TModalResult r = f.ShowModal();
  // A handler may have freed the dialog during the modal loop, so OnClose is not touched then.
  if (alive.expired()) return mrCancel;
  Fire(OnClose, this);
  return r;
}

void TCommonDialog::ReleaseDialogForm() {
  // The control goes with the form, and a later run must not queue a pointer to it.
  m_initialFocus = nullptr;
  m_form.reset();
}

} // namespace kesto
