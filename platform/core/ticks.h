#pragma once
// The millisecond tick counter. All time the class layer reads goes through one replaceable source, so
// the headless backend's virtual clock can drive timers, animations and the game clock in tests.
#include <cstdint>
#include <functional>

namespace kesto {

// Milliseconds since an arbitrary start, never decreasing for the steady clock.
uint64_t GetTickCount64();
// Replaces the source; an empty function restores the steady clock.
void SetTickSource(std::function<uint64_t()> source);

} // namespace kesto
