#pragma once
// The ATK side of the screen-reader bridge: one AtkObject per control (made when a client first asks,
// dropped when the control goes), an application root whose children are the shown forms, and the
// AtkUtil hooks that let the AT-SPI bridge find the root and listen to signals. Works without any bus,
// so tests read the object model through plain ATK calls.
#include <atk/atk.h>

namespace kesto {

class TControl;

namespace a11y {

// Installs the AtkUtil class hooks and the change observer; idempotent.
void InitAtkObjects();
// The change observer alone (InitAtkObjects installs it).
void InitAtkEvents();
// Points ATK's AtkUtil class at the root, the toolkit's name and the listener hooks (atk_util.cpp;
// InitAtkObjects does it).
void InstallAtkUtil();
// Remembers the states of a new object, so that its first change reports only what changed.
void ObjectCreated(const TControl* c, AtkObject* o);
// Signals the activation of the form that became the active one since the last call.
void FollowActiveForm();
// The application's root object (role application, named after the main form's caption).
AtkObject* Root();
// The object of a control (not a new reference), made on first use; null for null.
AtkObject* AccessibleOf(const TControl* c);
// The control behind an object, or null when it is gone (the object is then defunct).
TControl* ControlOf(AtkObject* o);
// The object of a control if a client has asked for it already, else null.
AtkObject* ExistingObject(const TControl* c);
// The control is going: its object turns defunct and is released.
void ForgetObject(const TControl* c);

} // namespace a11y
} // namespace kesto
