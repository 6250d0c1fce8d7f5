"""A screen reader's view of kesto-showcase through AT-SPI (pyatspi): the launcher's buttons by name and role,
the installer opened and closed through the buttons' click actions, and the all-controls window's knob read,
turned and read again (with the progress bar that follows it)."""
import sys
import time

import pyatspi

LAUNCHER = "Test Kesto Controls"
BUTTONS = ["Flash Player Setup", "Win7 ToolBar", "Glass Menu", "Ribbon", "Accent Color Buttons", "Math Game",
           "Accent Color Image Buttons", "iOS Elements", "Image Button", "Animation", "All Of Them"]


def fail(msg):
    print("a11y: FAIL: " + msg, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail("no " + what + " within %d s" % seconds)


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == LAUNCHER:
            return a
    return None


def frame(application, title):
    for f in application:
        if f is not None and f.getRoleName() == "frame" and f.name == title:
            return f
    return None


def descendants(o):
    for c in o:
        if c is None:
            continue
        yield c
        yield from descendants(c)


def by_role(o, role):
    return [c for c in descendants(o) if c.getRoleName() == role]


def click(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "click" not in names:
        fail("%r offers no click action (%s)" % (button.name, names))
    action.doAction(names.index("click"))


application = wait_for("application named %r on the accessibility bus" % LAUNCHER, app)
launcher = wait_for("launcher frame", lambda: frame(application, LAUNCHER))
buttons = {b.name: b for b in by_role(launcher, "push button")}
for name in BUTTONS:
    if name not in buttons:
        fail("the launcher has no push button %r (it has %s)" % (name, sorted(buttons)))
    states = buttons[name].getState()
    if not states.contains(pyatspi.STATE_ENABLED) or not states.contains(pyatspi.STATE_SHOWING):
        fail("%r is not enabled and showing" % name)
    print("a11y: launcher button %r (%s)" % (name, buttons[name].getRoleName()))

click(buttons["Flash Player Setup"])
installer = wait_for("installer window", lambda: frame(application, "Install Adobe\u00ae Flash\u00ae Player"))
print("a11y: the installer opened (%d children)" % installer.childCount)
quit_button = [b for b in by_role(installer, "push button") if b.name == "QUIT"]
if not quit_button:
    fail("the installer has no QUIT button")
click(quit_button[0])
wait_for("installer closed", lambda: None if frame(application, "Install Adobe\u00ae Flash\u00ae Player") else True)

click(buttons["All Of Them"])
window = wait_for("all-controls window", lambda: frame(application, "KestoControls"))
sliders = by_role(window, "slider")
bars = by_role(window, "progress bar")
if len(sliders) != 1 or len(bars) != 1:
    fail("the all-controls window shows %d sliders and %d progress bars" % (len(sliders), len(bars)))
knob = sliders[0].queryValue()
print("a11y: knob %g in %g..%g" % (knob.currentValue, knob.minimumValue, knob.maximumValue))
if abs(knob.currentValue - 50) > 0.01 or knob.maximumValue != 360:
    fail("the knob reads %g of %g, not 50 of 360" % (knob.currentValue, knob.maximumValue))
knob.currentValue = 180
wait_for("knob at 180", lambda: True if abs(sliders[0].queryValue().currentValue - 180) < 0.01 else None, 5)
bar = bars[0].queryValue()
if bar.currentValue != 180:
    fail("the progress bar reads %g after the knob turned to 180" % bar.currentValue)
print("a11y: knob turned to 180, the bar follows: %g" % bar.currentValue)
print("a11y: ok")
