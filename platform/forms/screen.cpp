/*
 * Keeps the list of forms and answers questions about the screen and the pointer by asking the
 * backend on each call, without caching. It also installs the hook that clears hint and hover
 * references to a destroyed control.
 */
#include "platform/forms/screen.h"

#include <algorithm>

#include "platform/backends/backend.h"
#include "platform/forms/form.h"
#include "platform/forms/hint_window.h"

namespace kesto {

TMouse Mouse;

namespace {
// A control going away is forgotten by the hint logic and the screen, whatever tree it was in.
void ForgetDestroyedControl(const TControl* c) {
  HintManager::Forget(c);
  if (Screen.MouseControl() == c) Screen.SetMouseControl(nullptr);
}
// The variable exists for its initialiser, which installs the hook during static initialisation.
[[maybe_unused]] const bool g_hookInstalled = (SetControlDestroyedHook(&ForgetDestroyedControl), true);
} // namespace

int TScreen::PixelsPerInchX() const { return Backend().ScreenDpi().X; }
int TScreen::PixelsPerInchY() const { return Backend().ScreenDpi().Y; }

int TScreen::Width() const {
  int w = 0, h = 0;
  Backend().ScreenSize(w, h);
  return w;
}

int TScreen::Height() const {
  int w = 0, h = 0;
  Backend().ScreenSize(w, h);
  return h;
}

void TScreen::AddForm(TCustomForm* f) {
  // Adding a form again keeps its first position.
  if (std::find(m_forms.begin(), m_forms.end(), f) == m_forms.end()) m_forms.push_back(f);
}

void TScreen::RemoveForm(TCustomForm* f) {
  std::erase(m_forms, f);
  if (m_activeForm == f) m_activeForm = nullptr;
}

TPoint TMouse::CursorPos() const {
  int x = 0, y = 0;
  if (HasBackend()) Backend().CursorPos(x, y);
  return Point(x, y);
}

TControl* TMouse::Capture() const {
  // Forms are asked in list order, and the first one with a captured control decides.
  for (int i = 0; i < Screen.FormCount(); ++i)
    if (TControl* c = Screen.Forms(i)->CaptureControl()) return c;
  return nullptr;
}

} // namespace kesto
