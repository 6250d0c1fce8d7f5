#pragma once
// Message numbers and the message record that Perform hands to WndProc. Notifications between a
// control and its parts travel as messages so that a subclass can react to any of them by overriding
// one virtual (WndProc) or the named handler. The numbers follow the classic component-message block.
#include <cstdint>

namespace kesto {

struct TMessage {
  uint32_t Msg{0};
  intptr_t WParam{0};
  intptr_t LParam{0};
  intptr_t Result{0};
};

inline constexpr uint32_t WM_SIZE = 0x0005;
inline constexpr uint32_t WM_PAINT = 0x000F;
inline constexpr uint32_t WM_ERASEBKGND = 0x0014; // LParam: TEraseBackgroundArgs* (win_control.h)

inline constexpr uint32_t CM_BASE = 0xB000;
inline constexpr uint32_t CM_ACTIVATE = CM_BASE + 0;
inline constexpr uint32_t CM_DEACTIVATE = CM_BASE + 1;
inline constexpr uint32_t CM_PARENTFONTCHANGED = CM_BASE + 8;
inline constexpr uint32_t CM_PARENTCOLORCHANGED = CM_BASE + 9;
inline constexpr uint32_t CM_VISIBLECHANGED = CM_BASE + 11;
inline constexpr uint32_t CM_ENABLEDCHANGED = CM_BASE + 12;
inline constexpr uint32_t CM_COLORCHANGED = CM_BASE + 13;
inline constexpr uint32_t CM_FONTCHANGED = CM_BASE + 14; // 0xB00E
inline constexpr uint32_t CM_CURSORCHANGED = CM_BASE + 15;
inline constexpr uint32_t CM_TEXTCHANGED = CM_BASE + 18;
inline constexpr uint32_t CM_MOUSEENTER = CM_BASE + 19;
inline constexpr uint32_t CM_MOUSELEAVE = CM_BASE + 20;
inline constexpr uint32_t CM_HINTSHOW = CM_BASE + 48;
inline constexpr uint32_t CM_PARENTSHOWHINTCHANGED = CM_BASE + 50;
inline constexpr uint32_t CM_SHOWHINTCHANGED = CM_BASE + 51;
inline constexpr uint32_t CM_CONTROLCHANGE = CM_BASE + 54; // a child was inserted or removed
inline constexpr uint32_t CM_CHANGED = CM_BASE + 55;       // 0xB037: a part of the control changed
inline constexpr uint32_t CM_CONTROLCHANGED = CM_CHANGED;  // the name the pack uses for it

// Modal results (ShowModal's return value and TCustomForm::ModalResult).
using TModalResult = int;
inline constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
                              mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11;

} // namespace kesto
