#pragma once
// The entry point that the gallery tools share: one window class shown in a real window, or, with
// --snapshot OUT.png, rendered headlessly to a PNG.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/paint/picture.h"

namespace kesto {

template <class TGalleryForm> int GalleryMain(int argc, char** argv, const char* tool, const char* title) {
  std::string snapshot;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--snapshot" && i + 1 < argc) {
      snapshot = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--snapshot OUT.png]\n", tool);
      return 2;
    }
  }
  try {
    THeadlessBackend* headless = nullptr;
    if (!snapshot.empty()) {
      auto b = std::make_unique<THeadlessBackend>();
      headless = b.get();
      SetBackend(std::move(b));
    }
    Application.Initialize();
    Application.SetTitle(title);
    TGalleryForm* form = nullptr;
    Application.CreateForm(form);
    if (!headless) {
      Application.Run();
      return 0;
    }
    form->Show();
    TBitmap picture;
    picture.FromKestoBitmap(headless->FormPixels(*form));
    picture.SaveToFile(snapshot);
    return 0;
  } catch (const std::exception& e) {  // no display, or a picture that cannot be written
    std::fprintf(stderr, "%s: %s\n", tool, e.what());
    return 1;
  }
}

} // namespace kesto
