// kesto-showcase: the showcase application. Pictures and sounds are read from the working directory.
#include <cstdio>
#include <exception>

#include "launcher/startup.h"
#include "platform/forms/application.h"

int main() {
  try {
    kesto::StartShowcase();
    kesto::Application.Run();
  } catch (const std::exception& e) { // no display, or a window the machine cannot make
    std::fprintf(stderr, "kesto-showcase: %s\n", e.what());
    return 1;
  }
  return 0;
}
