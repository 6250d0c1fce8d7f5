/*
 * Checks how SDL input values are translated into the library's own: keys to virtual-key numbers,
 * modifier and held-button masks to one set of shift bits, and button numbers to indices. Each
 * test feeds constants straight to a conversion function and compares the result, so no window or
 * SDL start-up is involved.
 */
#include <gtest/gtest.h>

#include "platform/backends/sdl_events.h"

namespace kesto::sdl {
namespace {

struct KeyCase {
  SDL_Keycode key;
  SDL_Scancode scan;
  uint16_t vk;
};

TEST(SdlEvents, KeysMapToVirtualKeyNumbers) {
  const KeyCase cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 'A'},
      {SDLK_z, SDL_SCANCODE_Z, 'Z'},
      {SDLK_0, SDL_SCANCODE_0, '0'},
      {SDLK_9, SDL_SCANCODE_9, '9'},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 0x0D},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0x0D},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0x1B},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 0x20},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0x08},
      {SDLK_TAB, SDL_SCANCODE_TAB, 0x09},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 0x25},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 0x28},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 0x2E},
      {SDLK_HOME, SDL_SCANCODE_HOME, 0x24},
      {SDLK_F1, SDL_SCANCODE_F1, 0x70},
      {SDLK_F12, SDL_SCANCODE_F12, 0x7B},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, 0x60},
      {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 0x6F},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 0x10},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 0x11},
      {SDLK_RALT, SDL_SCANCODE_RALT, 0x12},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 0xBD},
      {SDLK_SLASH, SDL_SCANCODE_SLASH, 0xBF},
      // A layout whose key gives a non-ASCII keycode keeps the physical key's number.
      {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 0xBA},
      {0x00E9, SDL_SCANCODE_2, '2'},
      {0x00F6, SDL_SCANCODE_O, 'O'},
      {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
      {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0},
  };
  // The failure message prints both codes because the expected number alone does not identify a
  // row: Return and keypad Enter both give 0x0D.
  for (const auto& c : cases)
    EXPECT_EQ(VirtualKeyFromSdl(c.key, c.scan), c.vk) << "keycode " << c.key << " scancode " << c.scan;
}

TEST(SdlEvents, ModifiersAndHeldButtonsCombine) {
  EXPECT_EQ(ShiftBitsFromSdl(KMOD_NONE, 0), 0u);
  EXPECT_EQ(ShiftBitsFromSdl(KMOD_RSHIFT | KMOD_LCTRL, 0), sbShift | sbCtrl);
  // Num Lock and Caps Lock must add no bit of their own, since the comparison is exact.
  EXPECT_EQ(ShiftBitsFromSdl(KMOD_LALT | KMOD_NUM | KMOD_CAPS, SDL_BUTTON_LMASK | SDL_BUTTON_MMASK),
            sbAlt | sbLeft | sbMiddle);
  EXPECT_EQ(ShiftBitsFromSdl(KMOD_RGUI, SDL_BUTTON_RMASK | SDL_BUTTON_X2MASK), sbMeta | sbRight | sbExtra2);
}

// SDL counts left, middle, right as 1, 2, 3, while here right is 1 and middle is 2, so subtracting
// one would swap those two.
TEST(SdlEvents, MouseButtonsInLayerOrder) {
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_MIDDLE), 2);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_X2), 4);
  // Numbers that match no button, below or above the known range, give -1.
  EXPECT_EQ(MouseButtonFromSdl(0), -1);
  EXPECT_EQ(MouseButtonFromSdl(9), -1);
}

} // namespace
} // namespace kesto::sdl
