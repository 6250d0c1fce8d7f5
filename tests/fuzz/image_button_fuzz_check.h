#pragma once
// Fuzz inputs for the image button's two file readers: bytes taken as a picture strip file and as a
// settings file. A reader may refuse an input (false) but must leave a button that rebuilds and paints.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

#include "pack/KestoImageButton.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"

namespace kesto::fuzz {

// A file of its own per process, rewritten for every input.
inline std::string InputFile(const char* what) {
  return "/tmp/kesto-fuzz-" + std::string(what) + "-" + std::to_string(::getpid());
}

inline void WriteInput(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

struct TFuzzButton {
  THeadlessSession session;
  TForm* form{nullptr};
  TKestoImageButton* button{nullptr};
  TFuzzButton() {
    Application.CreateForm(form);
    form->SetBounds(0, 0, 120, 80);
    button = new TKestoImageButton(form);
    button->SetParent(form);
    button->SetBounds(4, 4, 60, 30);
    button->SetCaption("Fuzz");
    form->Show();
  }
  void Paint() {
    button->Invalidate();
    (void)session->FormPixels(*form);
  }
};

// The strip through LoadBitmapFromFile, then rebuilt under a few border and size cases.
inline void CheckImageStripInput(std::string_view bytes) {
  const std::string file = InputFile("strip");
  WriteInput(file, bytes);
  TFuzzButton f;
  const bool loaded = f.button->LoadBitmapFromFile(file);
  if (!loaded && !f.button->Bitmap().Empty()) throw std::logic_error("a refused picture changed the button");
  if (f.button->Bitmap().Width() * int64_t(f.button->Bitmap().Height()) > (int64_t(1) << 22)) return;
  const int borders[][2] = {{0, 0}, {5, 5}, {-3, 1000}};
  const int sizes[][2] = {{1, 1}, {37, 13}, {3, 90}};
  for (const auto& b : borders)
    for (const auto& s : sizes) {
      f.button->BitmapOptions().SetBorderWidth(b[0]);
      f.button->BitmapOptions().SetBorderHeight(b[1]);
      f.button->SetBounds(4, 4, s[0], s[1]);
      f.Paint();
      if (loaded) {
        const TKestoBitmap* img = f.button->StateImage(ibiHover);
        if (!img || img->Width() != s[0] || img->Height() != s[1])
          throw std::logic_error("state image of the wrong size");
      }
    }
  std::remove(file.c_str());
}

// The settings through LoadSettings; what loads is saved and must load again.
inline void CheckSettingsInput(std::string_view bytes) {
  const std::string file = InputFile("settings"), again = file + "-saved";
  WriteInput(file, bytes);
  TFuzzButton f;
  TBitmap strip(3, 8);
  f.button->SetBitmap(strip);
  if (f.button->LoadSettings(file)) {
    f.Paint();
    if (!f.button->SaveSettings(again)) throw std::logic_error("loaded settings could not be saved");
    if (!f.button->LoadSettings(again)) throw std::logic_error("saved settings do not load");
    f.Paint();
  }
  std::remove(file.c_str());
  std::remove(again.c_str());
}

} // namespace kesto::fuzz
