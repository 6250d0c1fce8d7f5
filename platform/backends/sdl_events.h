#pragma once
// Translation of SDL2 input codes into the class layer's codes: virtual-key numbers (the classic Windows
// VK_ values, so handlers written against them keep working), mouse buttons and modifier bits. Pure
// functions over tables: no SDL state is read, so they are testable without a display.
#include <cstdint>

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_mouse.h>

namespace kesto::sdl {

// The virtual-key number of an SDL key; 0 when the key has none (it is then not reported).
uint16_t VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scan);

// Modifier bits of the class layer's shift state, independent of its enum's declaration.
enum SdlShiftBit : uint32_t {
  sbShift = 1,
  sbAlt = 2,
  sbCtrl = 4,
  sbLeft = 8,
  sbRight = 16,
  sbMiddle = 32,
  sbMeta = 64,
  sbExtra1 = 128,
  sbExtra2 = 256
};
uint32_t ShiftBitsFromSdl(uint16_t keymod, uint32_t mouseButtons);

// SDL_BUTTON_* to 0 left, 1 right, 2 middle, 3 extra 1, 4 extra 2 (the class layer's button order);
// -1 for anything else.
int MouseButtonFromSdl(uint8_t button);

} // namespace kesto::sdl
