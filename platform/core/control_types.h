#pragma once
// Small value types shared by the controls and the backends: mouse buttons, shift state, cursors and
// virtual keys. Kept apart from the control classes so a backend can translate native input without
// pulling in the control tree.
#include <cstdint>

namespace kesto {

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2 };

// Bits of the modifier and button state that comes with every input event.
enum TShiftStateEnum : uint32_t {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssMeta = 64,
  ssExtra1 = 128,
  ssExtra2 = 256,
  ssDouble = 512
};
using TShiftState = uint32_t;

// The shift bit that stands for a held mouse button.
constexpr TShiftState ShiftOfButton(TMouseButton b) {
  constexpr TShiftState bits[] = {ssLeft, ssRight, ssMiddle, ssExtra1, ssExtra2};
  return b <= mbExtra2 ? bits[b] : 0;
}

// Cursor shapes, numbered as the classic class library numbers them.
using TCursor = int16_t;
enum : TCursor {
  crDefault = 0,
  crNone = -1,
  crArrow = -2,
  crCross = -3,
  crIBeam = -4,
  crSize = -22,
  crSizeNESW = -6,
  crSizeNS = -7,
  crSizeNWSE = -8,
  crSizeWE = -9,
  crUpArrow = -10,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHSplit = -14,
  crVSplit = -15,
  crMultiDrag = -16,
  crSQLWait = -17,
  crNo = -18,
  crAppStart = -19,
  crHelp = -20,
  crHandPoint = -21,
  crSizeAll = -22
};

// Virtual-key numbers (the classic values, so key handlers compare against familiar numbers).
enum : uint16_t {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_PRIOR = 33,
  VK_NEXT = 34,
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_INSERT = 45,
  VK_DELETE = 46,
  VK_F1 = 112,
  VK_F10 = 121
};

// One wheel notch.
constexpr int WHEEL_DELTA = 120;

} // namespace kesto
