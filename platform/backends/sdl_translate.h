#pragma once
// SDL2 events into the backend's plain events. A pure function of the event and the input state that
// came with it, so the whole table is testable with hand-made SDL_Event values and no display.
#include <cstdint>

#include <SDL2/SDL_events.h>

#include "platform/backends/backend.h"

namespace kesto::sdl {

struct SdlInputState {
  uint16_t KeyMod{0};  // SDL_GetModState()
  uint32_t Buttons{0}; // SDL_GetMouseState() button mask, before this event
};

// Fills `out` and returns true for events the class layer uses; false (out untouched) for the rest.
// Window events name their window by SDL window id, which is the backend's window number.
bool TranslateEvent(const SDL_Event& ev, const SdlInputState& st, TBackendEvent& out);

} // namespace kesto::sdl
