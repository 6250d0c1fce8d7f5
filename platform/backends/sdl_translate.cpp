/*
 * Turns one SDL event into one TBackendEvent. TranslateEvent switches on the event type, leaves
 * window and button events to two helpers, and takes codes from the tables in sdl_events. Keyboard
 * and mouse state that an event does not carry comes in through SdlInputState, so nothing here
 * asks SDL for it. False means the event has no counterpart in the class layer.
 */
#include "platform/backends/sdl_translate.h"

#include "platform/backends/sdl_events.h"

namespace kesto::sdl {
namespace {

// The two shift-state schemes must agree bit for bit; the table code stays free of the layer's enum.
static_assert(uint32_t(ssShift) == sbShift && uint32_t(ssAlt) == sbAlt && uint32_t(ssCtrl) == sbCtrl &&
              uint32_t(ssLeft) == sbLeft && uint32_t(ssRight) == sbRight && uint32_t(ssMiddle) == sbMiddle &&
              uint32_t(ssMeta) == sbMeta && uint32_t(ssExtra1) == sbExtra1 && uint32_t(ssExtra2) == sbExtra2);

// SDL_WINDOWEVENT_ENTER falls to bevNone on purpose of the caller: the backend sets the cursor for
// it in the branch where translation returned false. Mapping it here would bypass that.
TBackendEventKind WindowEventKind(uint8_t e) {
  switch (e) {
    case SDL_WINDOWEVENT_CLOSE: return bevClose;
    case SDL_WINDOWEVENT_SIZE_CHANGED: return bevResize;
    case SDL_WINDOWEVENT_MOVED: return bevMove;
    case SDL_WINDOWEVENT_EXPOSED: return bevExpose;
    case SDL_WINDOWEVENT_LEAVE: return bevMouseLeave;
    case SDL_WINDOWEVENT_FOCUS_GAINED: return bevFocusIn;
    case SDL_WINDOWEVENT_FOCUS_LOST: return bevFocusOut;
    default: return bevNone;
  }
}

bool Button(const SDL_MouseButtonEvent& b, const SdlInputState& st, bool down, TBackendEvent& out) {
  const int mb = MouseButtonFromSdl(b.button);
  // Must come before the cast to TMouseButton below, which has no value for -1. Mouse events that
  // SDL makes up from touches are dropped, here as for moves and the wheel.
  if (mb < 0 || b.which == SDL_TOUCH_MOUSEID) return false;
  // The event's own button counts as held on the press and as released on the release.
  const uint32_t buttons = down ? st.Buttons | SDL_BUTTON(b.button) : st.Buttons & ~SDL_BUTTON(b.button);
  out.Kind = down ? bevMouseDown : bevMouseUp;
  out.Window = b.windowID;
  out.X = b.x;
  out.Y = b.y;
  out.Button = TMouseButton(mb);
  out.Shift = ShiftBitsFromSdl(st.KeyMod, buttons);
  // A third click is a plain press again, a fourth a double click, as on the classic desktop.
  out.ClickCount = down && b.clicks % 2 == 0 ? 2 : 1;
  // Set on presses only, since a release always has a ClickCount of 1.
  if (out.ClickCount == 2) out.Shift |= ssDouble;
  return true;
}

} // namespace

bool TranslateEvent(const SDL_Event& ev, const SdlInputState& st, TBackendEvent& out) {
  TBackendEvent e;
  switch (ev.type) {
    case SDL_MOUSEMOTION:
      if (ev.motion.which == SDL_TOUCH_MOUSEID) return false;
      e.Kind = bevMouseMove;
      e.Window = ev.motion.windowID;
      e.X = ev.motion.x;
      e.Y = ev.motion.y;
      // The motion event carries its own button mask, which matches the moment of the move;
      // st.Buttons may already be newer when events have queued up.
      e.Shift = ShiftBitsFromSdl(st.KeyMod, ev.motion.state);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!Button(ev.button, st, ev.type == SDL_MOUSEBUTTONDOWN, e)) return false;
      break;
    case SDL_MOUSEWHEEL: {
      if (ev.wheel.which == SDL_TOUCH_MOUSEID || ev.wheel.y == 0) return false;
      // A flipped wheel reports the opposite sign, so y = -1 becomes one notch up, +WHEEL_DELTA.
      const int notches = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
      e.Kind = bevMouseWheel;
      e.Window = ev.wheel.windowID;
      e.X = ev.wheel.mouseX;
      e.Y = ev.wheel.mouseY;
      e.WheelDelta = notches * WHEEL_DELTA;
      e.Shift = ShiftBitsFromSdl(st.KeyMod, st.Buttons);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      e.Key = VirtualKeyFromSdl(ev.key.keysym.sym, ev.key.keysym.scancode);
      if (e.Key == 0) return false;
      e.Kind = ev.type == SDL_KEYDOWN ? bevKeyDown : bevKeyUp;
      e.Window = ev.key.windowID;
      e.Shift = ShiftBitsFromSdl(ev.key.keysym.mod, st.Buttons);
      break;
    case SDL_TEXTINPUT:
      if (ev.text.text[0] == '\0') return false;
      e.Kind = bevText;
      e.Window = ev.text.windowID;
      e.Text = ev.text.text;
      break;
    case SDL_WINDOWEVENT:
      e.Kind = WindowEventKind(ev.window.event);
      if (e.Kind == bevNone) return false;
      e.Window = ev.window.windowID;
      // data1 and data2 hold a size for this event but a position for a move.
      if (e.Kind == bevResize) {
        e.Width = ev.window.data1;
        e.Height = ev.window.data2;
      }
      if (e.Kind == bevMove) {
        e.X = ev.window.data1;
        e.Y = ev.window.data2;
      }
      break;
    case SDL_QUIT: e.Kind = bevQuit; break;
    default: return false;
  }
  // Reached only on success, so a false return leaves the caller's event untouched.
  out = std::move(e);
  return true;
}

} // namespace kesto::sdl
