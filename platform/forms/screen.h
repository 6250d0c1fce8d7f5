#pragma once
// TScreen: the list of forms (in creation order) and the screen's size and resolution, read from
// the backend. The global `Screen`, and the pointer: the global `Mouse`.
#include <functional>
#include <vector>

#include "platform/controls/control.h"

namespace kesto {

class TCustomForm;

// A form's keyboard focus moved to `Focused` (null: to the form itself).
using TFocusChangedEvent = std::function<void(TCustomForm* Form, TControl* Focused)>;

class TScreen {
public:
  int FormCount() const { return int(m_forms.size()); }
  TCustomForm* Forms(int i) const { return m_forms.at(size_t(i)); }
  int CustomFormCount() const { return FormCount(); }
  TCustomForm* CustomForms(int i) const { return Forms(i); }
  // The screen's logical dots per inch (the backend's): vertically, and in each direction.
  int PixelsPerInch() const { return PixelsPerInchY(); }
  int PixelsPerInchX() const;
  int PixelsPerInchY() const;
  int Width() const;
  int Height() const;
  // The form that has the input focus (the last one activated), or null.
  TCustomForm* ActiveForm() const { return m_activeForm; }
  // The control the pointer is over, or null.
  TControl* MouseControl() const { return m_mouseControl; }

  // Kept by the forms themselves.
  void AddForm(TCustomForm* f);
  void RemoveForm(TCustomForm* f);
  void SetActiveForm(TCustomForm* f) { m_activeForm = f; }
  void SetMouseControl(TControl* c) { m_mouseControl = c; }

  // Raised after every focus change in any form (for tools that follow the focus, as screen readers do).
  TFocusChangedEvent OnFocusChanged;

private:
  std::vector<TCustomForm*> m_forms;
  TCustomForm* m_activeForm{nullptr};
  TControl* m_mouseControl{nullptr};
};

extern TScreen Screen;

// The pointer.
class TMouse {
public:
  // Screen pixels.
  TPoint CursorPos() const;
  // The control holding the pointer capture (the one that got the press), or null.
  TControl* Capture() const;
};
extern TMouse Mouse;

} // namespace kesto
