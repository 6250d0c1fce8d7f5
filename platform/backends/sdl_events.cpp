/*
 * Maps SDL key, modifier and button codes to the class layer's numbers without keeping any state.
 * A key is first identified by its keycode, which follows the layout, and by its scancode, the
 * physical position, only when that finds nothing. Zero means no key and -1 no button;
 * TranslateEvent drops events that yield either.
 */
#include "platform/backends/sdl_events.h"

#include <iterator>
#include <algorithm>
#include <utility>

namespace kesto::sdl {
namespace {

// Keys whose SDL keycode is not their character: looked up by keycode.
constexpr std::pair<SDL_Keycode, uint16_t> kNamedKeys[] = {
    {SDLK_BACKSPACE, 0x08},  {SDLK_TAB, 0x09},       {SDLK_RETURN, 0x0D},      {SDLK_KP_ENTER, 0x0D},
    {SDLK_LSHIFT, 0x10},     {SDLK_RSHIFT, 0x10},    {SDLK_LCTRL, 0x11},       {SDLK_RCTRL, 0x11},
    {SDLK_LALT, 0x12},       {SDLK_RALT, 0x12},      {SDLK_PAUSE, 0x13},       {SDLK_CAPSLOCK, 0x14},
    {SDLK_ESCAPE, 0x1B},     {SDLK_SPACE, 0x20},     {SDLK_PAGEUP, 0x21},      {SDLK_PAGEDOWN, 0x22},
    {SDLK_END, 0x23},        {SDLK_HOME, 0x24},      {SDLK_LEFT, 0x25},        {SDLK_UP, 0x26},
    {SDLK_RIGHT, 0x27},      {SDLK_DOWN, 0x28},      {SDLK_PRINTSCREEN, 0x2C}, {SDLK_INSERT, 0x2D},
    {SDLK_DELETE, 0x2E},     {SDLK_LGUI, 0x5B},      {SDLK_RGUI, 0x5C},        {SDLK_APPLICATION, 0x5D},
    {SDLK_KP_0, 0x60},       {SDLK_KP_1, 0x61},      {SDLK_KP_2, 0x62},        {SDLK_KP_3, 0x63},
    {SDLK_KP_4, 0x64},       {SDLK_KP_5, 0x65},      {SDLK_KP_6, 0x66},        {SDLK_KP_7, 0x67},
    {SDLK_KP_8, 0x68},       {SDLK_KP_9, 0x69},      {SDLK_KP_MULTIPLY, 0x6A}, {SDLK_KP_PLUS, 0x6B},
    {SDLK_KP_MINUS, 0x6D},   {SDLK_KP_PERIOD, 0x6E}, {SDLK_KP_DIVIDE, 0x6F},   {SDLK_F1, 0x70},
    {SDLK_F2, 0x71},         {SDLK_F3, 0x72},        {SDLK_F4, 0x73},          {SDLK_F5, 0x74},
    {SDLK_F6, 0x75},         {SDLK_F7, 0x76},        {SDLK_F8, 0x77},          {SDLK_F9, 0x78},
    {SDLK_F10, 0x79},        {SDLK_F11, 0x7A},       {SDLK_F12, 0x7B},         {SDLK_NUMLOCKCLEAR, 0x90},
    {SDLK_SCROLLLOCK, 0x91},
};

// Punctuation keys carry the US-layout OEM numbers; found by scancode so the key, not the layout, decides.
constexpr std::pair<SDL_Scancode, uint16_t> kOemKeys[] = {
    {SDL_SCANCODE_SEMICOLON, 0xBA},    {SDL_SCANCODE_EQUALS, 0xBB},      {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_MINUS, 0xBD},        {SDL_SCANCODE_PERIOD, 0xBE},      {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_GRAVE, 0xC0},        {SDL_SCANCODE_LEFTBRACKET, 0xDB}, {SDL_SCANCODE_BACKSLASH, 0xDC},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD}, {SDL_SCANCODE_APOSTROPHE, 0xDE},  {SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
};

// Linear search for the first match, 0 on a miss. No entry in the tables maps to 0, so the result
// can serve directly as a condition.
template <class K, size_t N>
uint16_t Find(const std::pair<K, uint16_t> (&table)[N], K k) {
  auto it = std::find_if(std::begin(table), std::end(table), [k](const auto& e) { return e.first == k; });
  return it == std::end(table) ? 0 : it->second;
}

} // namespace

uint16_t VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scan) {
  // Letters are tested before any scancode so that the layout wins: on a French keyboard the key
  // in the semicolon position sends SDLK_m and gives 'M', where the OEM table would make it 0xBA.
  if (key >= SDLK_a && key <= SDLK_z) return uint16_t('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return uint16_t('0' + (key - SDLK_0));
  if (uint16_t vk = Find(kNamedKeys, key)) return vk;
  if (uint16_t vk = Find(kOemKeys, scan)) return vk;
  // Letters and digits of layouts whose keycode is not ASCII still have their physical key.
  if (scan >= SDL_SCANCODE_A && scan <= SDL_SCANCODE_Z) return uint16_t('A' + (scan - SDL_SCANCODE_A));
  // SDL's scancodes run from 1 to 9 and then 0, so 0 needs its own test: this formula would turn
  // it into '1' + 9, which is ':'.
  if (scan >= SDL_SCANCODE_1 && scan <= SDL_SCANCODE_9) return uint16_t('1' + (scan - SDL_SCANCODE_1));
  if (scan == SDL_SCANCODE_0) return '0';
  return 0;
}

// Left and right variants of a modifier set the same bit, and lock keys set none. Right Shift with
// the left button held gives 1 | 8 = 9.
uint32_t ShiftBitsFromSdl(uint16_t keymod, uint32_t mouseButtons) {
  uint32_t s = 0;
  if (keymod & KMOD_SHIFT) s |= sbShift;
  if (keymod & KMOD_ALT) s |= sbAlt;
  if (keymod & KMOD_CTRL) s |= sbCtrl;
  if (keymod & KMOD_GUI) s |= sbMeta;
  if (mouseButtons & SDL_BUTTON_LMASK) s |= sbLeft;
  if (mouseButtons & SDL_BUTTON_RMASK) s |= sbRight;
  if (mouseButtons & SDL_BUTTON_MMASK) s |= sbMiddle;
  if (mouseButtons & SDL_BUTTON_X1MASK) s |= sbExtra1;
  if (mouseButtons & SDL_BUTTON_X2MASK) s |= sbExtra2;
  return s;
}

// SDL numbers the middle button 2 and the right one 3, so subtracting one would swap them.
int MouseButtonFromSdl(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
  }
}

} // namespace kesto::sdl
