// kesto-hello: the hello window in a real window (SDL2).
#include <cstdio>
#include <exception>

#include "hello_window.h"
#include "platform/forms/application.h"

int main() {
  try {
    kesto::Application.Initialize();
    kesto::Application.SetTitle("Hello Kesto");
    TfrmHello* window = nullptr;
    kesto::Application.CreateForm(window); // the first form is the main window; the application owns it
    kesto::Application.Run();
  } catch (const std::exception& e) { // no display, or a window the machine cannot make
    std::fprintf(stderr, "kesto-hello: %s\n", e.what());
    return 1;
  }
  return 0;
}
