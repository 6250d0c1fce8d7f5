// kesto-showcase: the showcase application. Pictures and sounds are read from the working directory.
#include <cstdio>
#include <exception>
#include <string_view>

#include "launcher/startup.h"
#include "platform/forms/application.h"

namespace {
constexpr const char* kUsage =
    "usage: kesto-showcase\n"
    "The KestoControls showcase: a launcher window whose buttons open the showcase windows, with the\n"
    "launcher's buttons in any of the sixteen sample styles. It takes no options; the pictures and sounds\n"
    "some windows show are read from the working directory (./kesto.sh showcase starts it in\n"
    "showcase/data).\n";
} // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string_view a = argv[1];
    const bool help = argc == 2 && (a == "--help" || a == "-h");
    std::fputs(kUsage, help ? stdout : stderr);
    return help ? 0 : 2;
  }
  try {
    kesto::StartShowcase();
    kesto::Application.Run();
  } catch (const std::exception& e) { // no display, or a window the machine cannot make
    std::fprintf(stderr, "kesto-showcase: %s\n", e.what());
    return 1;
  }
  return 0;
}
