/*
 * Runs a form's life: creates the native window on first need, shows, hides and closes it, nests a
 * message loop for modal runs, and tracks which control has the keyboard. Bounds, title and
 * constraints are stored in the form and passed on to the window once it exists. Handlers raised
 * on the way may free the form or a control, so several paths take an AliveToken first and test it
 * before touching members again. The modal stack and the queue of delayed calls belong to
 * Application, the list of forms and the active one to Screen.
 */
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/form_input.h"
#include "platform/forms/hint_window.h"
#include "platform/forms/screen.h"

namespace kesto {

TCustomForm::TCustomForm(TComponent* AOwner) : TCustomControl(AOwner), m_input(std::make_unique<TFormInput>(*this)) {
  StoreVisible(false);
  StoreOwnLook(clBtnFace);
  StoreInitialSize(320, 240);
  SetBorderStyle(bsSizeable);
  SetControlStyle(ControlStyle() & ~csSetCaption);
  Screen.AddForm(this);
}

TCustomForm::~TCustomForm() {
  SetComponentState(csDestroying, true);
  m_input->Reset();
  HintManager::Cancel();
  // Owned controls go while the form is still a whole form (they unregister from it as they go).
  DestroyComponents();
  // A form freed during its modal run must leave the modal stack here, because the guard in
  // ShowModal does nothing once the form is gone.
  Application.LeaveModal(this);
  if (Application.MainForm() == this) Application.SetMainForm(nullptr);
  if (Screen.ActiveForm() == this) Screen.SetActiveForm(nullptr);
  Screen.RemoveForm(this);
  ReleaseNativeWindow();
}

void TCustomForm::AfterConstruction() {
  TCustomControl::AfterConstruction();
  if (m_created) return;
  m_created = true;
  // The window exists before OnCreate fires, so the handler can already use the handle.
  HandleNeeded();
  Fire(OnCreate, this);
}

void TCustomForm::BeforeDestruction() {
  TCustomControl::BeforeDestruction();
  if (m_destroyFired) return;
  m_destroyFired = true;
  // OnDestroy is raised only for a form that got as far as AfterConstruction, which pairs it with
  // OnCreate.
  if (m_created) Fire(OnDestroy, this);
}

void TCustomForm::SetBorderStyle(TBorderStyle v) {
  TWinControl::SetBorderStyle(v);
  if (m_handle && HasBackend()) Backend().SetResizable(m_handle, v == bsSizeable || v == bsSizeToolWin);
}

// --- native window ------------------------------------------------------------------------------

void TCustomForm::HandleNeeded() {
  if (m_handle) return;
  TNativeWindowParams p;
  p.Title = Caption();
  p.X = Left();
  p.Y = Top();
  // The window is asked for at least 1 by 1 pixel, even when the form's own size is 0.
  p.Width = std::max(Width(), 1);
  p.Height = std::max(Height(), 1);
  p.Resizable = BorderStyle() == bsSizeable || BorderStyle() == bsSizeToolWin;
  p.Borderless = BorderStyle() == bsNone;
  CreateParams(p);
  m_handle = Backend().CreateNativeWindow(p);
  ConstraintsToWindow();
  m_buffer.SetSize(Width(), Height());
  Invalidate();
  // Auto-sizing waits for the window; run what waited, then lay out.
  std::vector<TControl*> stack{this};
  // Visits the whole control tree with an explicit stack; each auto-sized control except the form
  // adjusts itself before the final alignment.
  while (!stack.empty()) {
    TControl* c = stack.back();
    stack.pop_back();
    if (c != this && c->AutoSize()) c->AdjustSize();
    if (auto* wc = dynamic_cast<TWinControl*>(c))
      for (int i = 0; i < wc->ControlCount(); ++i) stack.push_back(wc->Controls(i));
  }
  ReAlign();
}

void TCustomForm::CreateParams(TNativeWindowParams&) {}

void TCustomForm::ReleaseNativeWindow() {
  if (!m_handle) return;
  if (HasBackend()) Backend().DestroyNativeWindow(m_handle);
  m_handle = 0;
}

void TCustomForm::ConstraintsToWindow() {
  if (!m_handle) return;
  const auto& c = Constraints();
  Backend().SetMinMaxSize(m_handle, c.MinWidth(), c.MinHeight(), c.MaxWidth(), c.MaxHeight());
}

void TCustomForm::SyncWindowBounds() {
  if (!m_handle || m_syncingBounds) return;
  Backend().SetBounds(m_handle, Left(), Top(), std::max(Width(), 1), std::max(Height(), 1));
}

void TCustomForm::BoundsChanged() { SyncWindowBounds(); }

void TCustomForm::ConstraintsChanged() {
  ConstraintsToWindow();
  TCustomControl::ConstraintsChanged();
}

void TCustomForm::TextChanged() {
  if (m_handle) Backend().SetTitle(m_handle, Caption());
}

void TCustomForm::Resize() {
  // Only a real change of size replaces the buffer and marks the form for repainting; otherwise
  // the painted pixels stay valid.
  if (m_buffer.Width() != Width() || m_buffer.Height() != Height()) {
    if (m_handle) Backend().KeepPresented(m_handle);
    m_buffer.SetSize(Width(), Height());
    Invalidate();
  }
  TCustomControl::Resize();
}

void TCustomForm::PlaceOnScreen() {
  // Set once, so hiding and showing the form again keeps the place the user or the program gave
  // it.
  m_placed = true;
  int sw = 0, sh = 0;
  Backend().ScreenSize(sw, sh);
  auto centreOn = [&](int x, int y, int w, int h) {
    // A 320 by 240 form on a 1920 by 1080 screen lands at (1920 - 320) / 2 = 800 and (1080 - 240)
    // / 2 = 420.
    SetBounds(x + (w - Width()) / 2, y + (h - Height()) / 2, Width(), Height());
  };
  TCustomForm* main = Application.MainForm();
  auto* ownerForm = dynamic_cast<TCustomForm*>(Owner());
  switch (m_position) {
    case poScreenCenter:
    case poDesktopCenter:
    case poWorkAreaCenter: centreOn(0, 0, sw, sh); break;
    case poOwnerFormCenter:
      if (ownerForm && ownerForm != this) {
        centreOn(ownerForm->Left(), ownerForm->Top(), ownerForm->Width(), ownerForm->Height());
        break;
      }
      // Without another form as owner, the main form serves as the reference, and without that the
      // screen.
      [[fallthrough]];
    case poMainFormCenter:
      if (main && main != this) centreOn(main->Left(), main->Top(), main->Width(), main->Height());
      else centreOn(0, 0, sw, sh);
      break;
    default: break;
  }
}

// --- showing ------------------------------------------------------------------------------------

void TCustomForm::SetVisible(bool v) {
  if (v == Visible()) {
    if (v) BringToFront();
    return;
  }
  if (v) {
    HandleNeeded();
    if (!m_placed) PlaceOnScreen();
    std::weak_ptr<void> alive = AliveToken();
    // OnShow runs while Visible() is still false and the window not yet shown, so changes made in
    // the handler are in place before the form appears. The handler may also free the form.
    DoShow();
    if (alive.expired()) return;
    StoreVisible(true);
    Perform(CM_VISIBLECHANGED, 1);
    Invalidate();
    Backend().ShowWindow(m_handle, true);
    Screen.SetActiveForm(this);
    // A form shows with the keyboard on its first tab stop unless one was chosen.
    if (!m_activeControl) SelectNext(nullptr, true);
  } else {
    // OnHide runs while the form still counts as visible; only then are input state and hints
    // dropped.
    DoHide();
    StoreVisible(false);
    m_input->Reset();
    HintManager::Cancel();
    Perform(CM_VISIBLECHANGED, 0);
    if (m_handle) Backend().ShowWindow(m_handle, false);
    if (Screen.ActiveForm() == this) Screen.SetActiveForm(nullptr);
  }
}

void TCustomForm::Show() { SetVisible(true); }
void TCustomForm::Hide() { SetVisible(false); }

void TCustomForm::DoShow() { Fire(OnShow, this); }
void TCustomForm::DoHide() { Fire(OnHide, this); }
void TCustomForm::DoClose(TCloseAction& Action) { Fire(OnClose, this, Action); }

bool TCustomForm::CloseQuery() {
  bool can = true;
  Fire(OnCloseQuery, this, can);
  return can;
}

void TCustomForm::Close() {
  if (Modal()) {
    // The modal loop runs the close handlers when it sees the result.
    m_modalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  std::weak_ptr<void> alive = AliveToken();
  DoClose(action);
  // Any action but caNone hides the form. For the main form it also ends the application, and
  // caFree does not queue a release.
  if (alive.expired() || action == caNone) return;
  if (Application.MainForm() == this) {
    Hide();
    Application.Terminate();
    return;
  }
  Hide();
  if (action == caFree) Release();
}

void TCustomForm::Release() {
  std::weak_ptr<void> alive = AliveToken();
  // The token makes repeated calls harmless: the first queued call frees the form, and a later one
  // finds the token expired. It also covers a form freed by its owner in between.
  Application.QueueAsyncCall([this, alive] {
    if (!alive.expired()) Free(this);
  });
}

TModalResult TCustomForm::ShowModal() {
  if (Modal()) throw EKestoError("ShowModal: the form \"" + Name() + "\" is already modal.");
  if (Visible()) throw EKestoError("ShowModal: cannot make a visible window modal.");
  m_modalResult = mrNone;
  ++m_modalLevel;
  Application.EnterModal(this);
  // Undoes the modal state on every way out, exceptions included. The level drops first, so
  // Modal() is already false when OnHide runs, and the other windows are enabled before one of
  // them gets the focus. A form freed meanwhile is left alone.
  struct TGuard {
    TCustomForm* f;
    std::weak_ptr<void> alive;
    ~TGuard() {
      if (alive.expired()) return;
      --f->m_modalLevel;
      Application.LeaveModal(f);
      if (f->Visible()) f->Hide();
      f->FocusAfterModal();
    }
  } guard{this, AliveToken()};
  Show();
  for (;;) {
    // The token is tested first because the other two conditions read members of the form.
    Application.RunLoopUntil([this, &guard] { return guard.alive.expired() || m_modalResult != mrNone || !Visible(); });
    if (guard.alive.expired()) return mrCancel;
    // Termination or hiding ends the run without asking the close handlers; a result still unset
    // becomes mrCancel.
    if (Application.Terminated() || !Visible()) {
      if (m_modalResult == mrNone) m_modalResult = mrCancel;
      break;
    }
    // A result was set: the close handlers may still refuse.
    if (!CloseQuery()) {
      // The refused result must be cleared, or the nested loop would return at once and ask again
      // without end.
      m_modalResult = mrNone;
      continue;
    }
    TCloseAction action = caHide;
    DoClose(action);
    if (guard.alive.expired()) return mrCancel;
    if (action == caNone) {
      m_modalResult = mrNone;
      continue;
    }
    // The release is only queued, so the form is still there for the guard and for reading the
    // result below.
    if (action == caFree) Release();
    break;
  }
  return m_modalResult;
}

void TCustomForm::FocusAfterModal() {
  // The keyboard goes back to the next modal window down, else the owner's form, else the main one.
  TCustomForm* back = Application.InputForm();
  // Climbs the owner chain to the nearest form, passing over owners that are not forms; skipped
  // when another modal form was found.
  for (TComponent* c = Owner(); c && !back; c = c->Owner()) back = dynamic_cast<TCustomForm*>(c);
  if (!back || !back->Visible()) back = Application.MainForm();
  if (!back || back == this || !back->Visible() || !back->m_handle || !HasBackend()) return;
  Backend().FocusWindow(back->m_handle);
}

bool TCustomForm::Active() const { return Screen.ActiveForm() == this; }

void TCustomForm::BringToFront() {
  if (m_handle) Backend().RaiseWindow(m_handle);
  if (Visible()) Screen.SetActiveForm(this);
}

bool TCustomForm::AcceptsInput() const {
  TCustomForm* top = Application.InputForm();
  if (!top) return true;
  // Starts at the form itself, so the innermost modal form passes, as does a popup it owns through
  // any number of components.
  for (const TComponent* c = this; c; c = c->Owner())
    if (c == top) return true;
  return false;
}

void TCustomForm::BeginFormUpdate() {
  ++m_formUpdateCount;
  DisableAutoSizing();
}

void TCustomForm::EndFormUpdate() {
  // A surplus call is ignored, which keeps the auto-sizing count in step with the update count.
  if (m_formUpdateCount <= 0) return;
  --m_formUpdateCount;
  EnableAutoSizing();
}

// --- focus --------------------------------------------------------------------------------------

void TCustomForm::SetActiveControl(TControl* c) {
  if (c == this) c = nullptr;
  if (c == m_activeControl) return;
  if (c && (!IsParentOf(c) || !c->CanFocus())) return;
  TControl* old = m_activeControl;
  // The new control is stored before OnExit runs. If that handler moves the focus elsewhere, the
  // comparisons below fail and neither OnEnter nor the focus notification is raised for the
  // outdated choice.
  m_activeControl = c;
  if (old) {
    std::weak_ptr<void> alive = old->AliveToken();
    old->DoExit();
    if (!alive.expired()) old->Invalidate();
  }
  if (m_activeControl == c && c) {
    c->DoEnter();
    c->Invalidate();
  }
  if (m_activeControl == c && Screen.OnFocusChanged) Screen.OnFocusChanged(this, c);
}

void TCustomForm::SelectNext(TControl* current, bool forward) {
  std::vector<TControl*> list;
  GetTabOrderList(list);
  std::vector<TControl*> stops;
  for (TControl* w : list)
    if (w->TabStop() && w->CanFocus()) stops.push_back(w);
  if (stops.empty()) return;
  auto it = std::find(stops.begin(), stops.end(), current);
  size_t i;
  // A current control that is null or no tab stop starts at the first stop going forward, or the
  // last going back.
  if (it == stops.end()) i = forward ? 0 : stops.size() - 1;
  else {
    size_t cur = size_t(it - stops.begin());
    // Wraps at both ends. With three stops, going back from index 0 gives (0 + 3 - 1) % 3 = 2;
    // adding the size first keeps the unsigned value from dropping below zero.
    i = forward ? (cur + 1) % stops.size() : (cur + stops.size() - 1) % stops.size();
  }
  SetActiveControl(stops[i]);
}

bool TCustomForm::PerformMnemonic(uint16_t key) {
  if (key == 0) return false;
  std::vector<TControl*> list;
  GetTabOrderList(list);
  for (TControl* c : list) {
    if (c->MnemonicKey() != key || !c->IsVisible() || !c->IsEnabled()) continue;
    // Moving the focus runs handlers that may free the control. The key still counts as used then,
    // and the first match in tab order is the only one tried.
    std::weak_ptr<void> alive = c->AliveToken();
    if (c->TabStop()) c->SetFocus();
    if (!alive.expired()) c->PerformClick();
    return true;
  }
  return false;
}

TControl* TCustomForm::CaptureControl() const { return m_input->Capture(); }
TControl* TCustomForm::MouseControl() const { return m_input->Hover(); }

void TCustomForm::ControlHidden(TControl* c) {
  m_input->ControlHidden(c);
  // Goes through SetActiveControl so that the control losing the focus still gets its OnExit,
  // unlike in ForgetControl.
  if (m_activeControl && c->IsParentOf(m_activeControl)) SetActiveControl(nullptr);
}

void TCustomForm::ForgetControl(const TControl* c) {
  m_input->Forget(c);
  // Clears the pointer directly, raising no OnExit on a control the form is to drop.
  if (m_activeControl && c->IsParentOf(m_activeControl)) m_activeControl = nullptr;
}

} // namespace kesto
