#include "platform/backends/display_lost.h"

#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <unistd.h>

namespace kesto {
namespace {

[[noreturn]] int OnDisplayLost(Display*) {
  static const char kMessage[] = "the connection to the X display was lost; the program ends\n";
  // Only async-signal-safe calls: the connection's state is undefined, stdio's buffers may be mid-write.
  [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  _exit(1);
}

} // namespace

void EndProcessWhenXDisplayIsLost() {
  const XIOErrorHandler current = XSetIOErrorHandler(nullptr); // nullptr puts back Xlib's default
  XSetIOErrorHandler(current == _XDefaultIOError ? OnDisplayLost : current);
}

} // namespace kesto
