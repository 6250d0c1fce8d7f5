#pragma once
// TControlHost: what a control asks of the window its tree is shown in (the form). Declared with the
// controls so that they never include the form classes; the form implements it and the top control
// of a tree hands it out through AsHost().
#include "kestobitmap/geometry_types.h"
#include "platform/core/accessible.h"

namespace kesto {

class TControl;
class TWinControl;
class TCustomForm;

class TControlHost {
public:
  // The form behind this interface (the same object).
  virtual TCustomForm* HostForm() = 0;
  // Marks a rectangle (the host's client coordinates) for repainting.
  virtual void InvalidateClientRect(const TRect& r) = 0;
  // Repaints what is dirty now; false when nothing was.
  virtual bool PaintPending() = 0;
  // `c` was hidden: the pointer leaves it, and it gives up the capture and the focus.
  virtual void ControlHidden(TControl* c) = 0;
  // `c` leaves the tree: every reference to it and its children is dropped.
  virtual void ForgetControl(const TControl* c) = 0;
  virtual bool FormHandleAllocated() const = 0;
  // The control with the keyboard focus (null: the form itself).
  virtual TControl* ActiveControl() const = 0;
  virtual void SetActiveControl(TControl* c) = 0;

protected:
  ~TControlHost() = default;
};

// Runs for every control as it is destroyed, on a form or not: the form layer installs it to drop
// what the screen and the hint logic remember of the control.
using TControlDestroyedHook = void (*)(const TControl* c);
void SetControlDestroyedHook(TControlDestroyedHook hook);

// The screen-reader bridge, while one runs: told what changed in a control and when one goes away or
// joins a parent. Declared here so that controls never include the bridge.
class TAccessibleObserver {
public:
  virtual void ControlChanged(const TControl* c, TAccessibleChange What) = 0;
  virtual void ControlDestroyed(const TControl* c) = 0;

protected:
  ~TAccessibleObserver() = default;
};
void SetAccessibleObserver(TAccessibleObserver* o);
TAccessibleObserver* AccessibleObserver();

} // namespace kesto
