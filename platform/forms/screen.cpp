#include "platform/forms/screen.h"

#include <algorithm>

#include "platform/backends/backend.h"

namespace kesto {

int TScreen::PixelsPerInch() const { return Backend().ScreenPixelsPerInch(); }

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
  if (std::find(m_forms.begin(), m_forms.end(), f) == m_forms.end()) m_forms.push_back(f);
}

void TScreen::RemoveForm(TCustomForm* f) {
  std::erase(m_forms, f);
  if (m_activeForm == f) m_activeForm = nullptr;
}

} // namespace kesto
