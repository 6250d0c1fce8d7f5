#include "platform/forms/application.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "platform/backends/backend.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/form_input.h"
#include "platform/forms/hint_window.h"
#include "platform/forms/screen.h"
#include "platform/core/ticks.h"
#include "platform/core/timer.h"

namespace kesto {

// Screen is defined before Application so that it outlives it: freeing the forms at exit
// unregisters them from the screen.
TScreen Screen;
TApplication Application;

namespace {
// The application as the headless backend drives it.
class THeadlessApplication final : public THeadlessClient {
public:
  THeadlessApplication() { SetHeadlessClient(this); }
  ~THeadlessApplication() { SetHeadlessClient(nullptr); }
  void ProcessMessages() override { Application.ProcessMessages(); }
  void Reset() override { Application.Reset(); }
  TNativeWindow FormWindow(TCustomForm& form) override {
    form.HandleNeeded();
    return form.Handle();
  }
  TPoint FormClientToScreen(TCustomForm& form, TPoint p) override { return form.ClientToScreen(p); }
  const TKestoBitmap& FormPixels(TCustomForm& form) override {
    form.PaintPending();
    return form.BackBuffer();
  }
};
THeadlessApplication g_headlessApplication;

// A form from an earlier list that a handler may have freed since.
bool StillShown(TCustomForm* f) {
  for (int i = 0; i < Screen.FormCount(); ++i)
    if (Screen.Forms(i) == f) return f->Visible();
  return false;
}
} // namespace

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
  // Forms reach back into the application while they go, so they go while it is still whole.
  SetComponentState(csDestroying, true);
  DestroyComponents();
  m_queued.clear();
  m_modalForms.clear();
}

// The screen-reader bridge (platform/a11y/): starts only on a real display with an accessibility bus.
void StartAccessibilityBridge();

void TApplication::Initialize() {
  if (!Backend().Headless()) StartAccessibilityBridge();
  // A window resized while the loop waits is painted at its new size before the system shows it.
  Backend().SetLiveResizeHandler([this](const TBackendEvent& e) {
    try {
      Dispatch(e);
      for (int i = 0; i < Screen.FormCount(); ++i)
        if (Screen.Forms(i)->Handle() == e.Window) {
          Screen.Forms(i)->PaintPending();
          break;
        }
    } catch (const std::exception& ex) { HandleException(ex); }
  });
}

void TApplication::RegisterCreatedForm(TCustomForm* f) {
  if (!m_mainForm) m_mainForm = f;
}

void TApplication::Terminate() {
  m_terminated = true;
  if (HasBackend()) Backend().Wake();
}

void TApplication::QueueAsyncCall(std::function<void()> fn) {
  m_queued.push_back(std::move(fn));
  if (HasBackend()) Backend().Wake();
}

void TApplication::EnterModal(TCustomForm* f) {
  m_modalForms.push_back(f);
  for (int i = 0; i < Screen.FormCount(); ++i) {
    TCustomForm* other = Screen.Forms(i);
    if (other != f && other->FormHandleAllocated()) Backend().SetWindowEnabled(other->Handle(), false);
  }
  // Forms can go while their leave handlers run: walk a copy, checking each is still there.
  std::vector<TCustomForm*> blocked;
  for (int i = 0; i < Screen.FormCount(); ++i)
    if (Screen.Forms(i) != f && !Screen.Forms(i)->AcceptsInput()) blocked.push_back(Screen.Forms(i));
  for (TCustomForm* other : blocked)
    if (StillShown(other)) other->m_input->Block();
  HintManager::Cancel();
}

void TApplication::LeaveModal(TCustomForm* f) {
  auto it = std::find(m_modalForms.begin(), m_modalForms.end(), f);
  if (it == m_modalForms.end()) return;
  m_modalForms.erase(it);
  // Windows become usable again up to the next modal form down the stack.
  TCustomForm* top = InputForm();
  for (int i = 0; i < Screen.FormCount(); ++i) {
    TCustomForm* other = Screen.Forms(i);
    if (other->FormHandleAllocated() && HasBackend()) Backend().SetWindowEnabled(other->Handle(), !top || other == top);
  }
}

void TApplication::Dispatch(const TBackendEvent& e) {
  if (e.Kind == bevQuit) {
    Terminate();
    return;
  }
  if (e.Kind == bevMouseUp && DispatchToCapture(e)) return;
  for (int i = 0; i < Screen.FormCount(); ++i) {
    TCustomForm* f = Screen.Forms(i);
    if (f->Handle() == e.Window && e.Window != 0) {
      f->HandleBackendEvent(e);
      return;
    }
  }
}

bool TApplication::DispatchToCapture(const TBackendEvent& e) {
  // A release belongs to the control that holds the capture, whichever window the system names
  // (none at all once the pointer left a window without the keyboard focus).
  TCustomForm* holder = nullptr;
  TCustomForm* named = nullptr;
  for (int i = 0; i < Screen.FormCount(); ++i) {
    TCustomForm* f = Screen.Forms(i);
    if (f->CaptureControl() && f->FormHandleAllocated()) holder = f;
    if (e.Window != 0 && f->Handle() == e.Window) named = f;
  }
  if (!holder || holder == named) return false;
  TBackendEvent r = e;
  r.Window = holder->Handle();
  TPoint at = Point(e.X, e.Y);
  if (named) {
    at = named->ClientToScreen(at);
  } else {
    Backend().CursorPos(at.X, at.Y);
  }
  at = holder->ScreenToClient(at);
  r.X = at.X;
  r.Y = at.Y;
  holder->HandleBackendEvent(r);
  return true;
}

bool TApplication::RunQueuedCalls() {
  if (m_queued.empty()) return false;
  // Only what was queued before this pass; calls queued meanwhile wait for the next one.
  auto batch = std::move(m_queued);
  m_queued.clear();
  for (auto& fn : batch) fn();
  return true;
}

void TApplication::PaintForms() {
  // A paint handler may free or create forms: iterate over a copy, checking each is still there.
  std::vector<TCustomForm*> forms;
  for (int i = 0; i < Screen.FormCount(); ++i) forms.push_back(Screen.Forms(i));
  for (TCustomForm* f : forms) {
    if (StillShown(f)) f->PaintPending();
  }
}

bool TApplication::DispatchReady() {
  TBackend& b = Backend();
  bool any = false;
  TBackendEvent e;
  while (b.WaitEvent(e, 0)) {
    Dispatch(e);
    any = true;
  }
  if (FireDueTimers(GetTickCount64())) any = true;
  if (RunQueuedCalls()) any = true;
  if (m_externalPump) m_externalPump();
  PaintForms();
  if (any) Fire(OnIdle, this);
  return any;
}

int TApplication::WaitTimeout() const {
  if (!m_queued.empty()) return 0;
  for (int i = 0; i < Screen.FormCount(); ++i)
    if (Screen.Forms(i)->Visible() && Screen.Forms(i)->HasDirty() && !Screen.Forms(i)->FormUpdating()) return 0;
  uint64_t due = 0;
  if (!NextTimerDue(due)) return -1;
  uint64_t now = GetTickCount64();
  if (due <= now) return 0;
  return int(std::min<uint64_t>(due - now, INT_MAX));
}

void TApplication::ProcessMessages() { DispatchReady(); }

void TApplication::HandleMessage() {
  if (DispatchReady()) return;
  int timeout = WaitTimeout();
  if (timeout == 0) return;
  TBackendEvent e;
  if (Backend().WaitEvent(e, timeout)) Dispatch(e);
}

void TApplication::RunLoopUntil(const std::function<bool()>& done) {
  while (!done() && !m_terminated) {
    try {
      HandleMessage();
    } catch (const std::exception& e) {
      if (!OnException && HasBackend() && Backend().Headless()) throw;
      HandleException(e);
    }
  }
}

void TApplication::HandleException(const std::exception& E) {
  if (OnException) {
    auto handler = OnException;
    handler(this, E);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", m_title.empty() ? "kesto" : m_title.c_str(), E.what());
}

void TApplication::Run() {
  Initialize();
  if (m_mainForm && m_showMainForm && !m_terminated) m_mainForm->Show();
  RunLoopUntil([] { return false; });
}

void TApplication::Reset() {
  HintManager::Cancel();
  m_modalForms.clear();
  m_queued.clear();
  DestroyComponents();
  m_queued.clear();
  m_mainForm = nullptr;
  m_terminated = false;
  m_showMainForm = true;
  OnIdle = nullptr;
  OnException = nullptr;
}

} // namespace kesto
