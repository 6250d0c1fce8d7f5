#pragma once
// When the X server goes away (it was stopped, or the session ended), nothing can be shown any more and
// every window call would touch a dead connection: Xlib's default answer exits through the program's
// static destructors, which then free SDL windows on that connection and crash or spin. Instead the
// process says why on stderr and ends at once with status 1. A handler the program set itself is kept.

namespace kesto {

// Call once the X display is open (SDL's video is up on its x11 driver).
void EndProcessWhenXDisplayIsLost();

} // namespace kesto
