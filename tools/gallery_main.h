#pragma once
// The entry point that the gallery tools share: one window class shown in a real window, or, with
// --snapshot OUT.png, rendered headlessly to a PNG. A form may take options of its own (`--name VALUE`,
// named in formOptions and handed to its UseOption after creation) and may render its snapshot itself
// (a Snapshot(THeadlessBackend&) member returning the picture); by default the snapshot is the shown form.
// --after MS lets MS milliseconds of virtual time pass (timers firing) before the default snapshot; a form
// with StopAnimations() also takes --still, which calls it.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/application.h"
#include "platform/backends/headless_backend.h"
#include "platform/paint/picture.h"

namespace kesto {

inline bool ParseGalleryMs(std::string_view s, uint64_t& v) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

template <class TGalleryForm>
int GalleryMain(int argc, char** argv, const char* tool, const char* title,
                std::initializer_list<std::string_view> formOptions = {}) {
  constexpr bool kCanStill = requires(TGalleryForm & f) { f.StopAnimations(); };
  std::string snapshot;
  uint64_t afterMs = 0;
  bool still = false;
  std::vector<std::pair<std::string_view, std::string>> options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    bool known = false;
    for (std::string_view o : formOptions)
      if (a.size() > 2 && a.substr(2) == o && a.starts_with("--") && i + 1 < argc) {
        options.emplace_back(o, argv[++i]);
        known = true;
      }
    if (known) continue;
    if (a == "--snapshot" && i + 1 < argc) {
      snapshot = argv[++i];
    } else if (a == "--after" && i + 1 < argc && ParseGalleryMs(argv[i + 1], afterMs)) {
      ++i;
    } else if (kCanStill && a == "--still") {
      still = true;
    } else {
      std::string usage =
          kCanStill ? "[--still] [--snapshot OUT.png [--after MS]]" : "[--snapshot OUT.png [--after MS]]";
      for (std::string_view o : formOptions) usage += " [--" + std::string(o) + " VALUE]";
      std::fprintf(stderr, "usage: %s %s\n", tool, usage.c_str());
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
    if constexpr (requires { form->UseOption(std::string_view{}, std::string{}); }) {
      for (const auto& [name, value] : options) form->UseOption(name, value);
    }
    if constexpr (kCanStill) {
      if (still) form->StopAnimations();
    }
    if (!headless) {
      Application.Run();
      return 0;
    }
    TBitmap picture;
    if constexpr (requires { form->Snapshot(*headless); }) {
      picture.FromKestoBitmap(form->Snapshot(*headless));
    } else {
      form->Show();
      if (afterMs) headless->AdvanceTime(afterMs);
      picture.FromKestoBitmap(headless->FormPixels(*form));
    }
    picture.SaveToFile(snapshot);
    return 0;
  } catch (const std::exception& e) { // no display, or a picture that cannot be written
    std::fprintf(stderr, "%s: %s\n", tool, e.what());
    return 1;
  }
}

} // namespace kesto
