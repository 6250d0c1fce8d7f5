// A designed window with the pack's real classes: read, loaded, shown, painted, clicked and run for a
// second of virtual time. Only EFormFileError may come out of the reader; a failed load leaves nothing.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "pack/KestoPackClasses.h"
#include "platform/backends/headless_backend.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/stream/form_file_error.h"
#include "platform/stream/form_loader.h"

namespace {
kesto::THeadlessSession* g_session = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static kesto::THeadlessSession session;
  g_session = &session;
  kesto::RegisterPackClasses();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kesto;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto form = std::make_unique<TForm>(nullptr);
  TFormBindings b;
  b.BaseClass("TForm");
  try {
    LoadFormFile(*form, text, "fuzz.lfm", b);
  } catch (const EFormFileError&) {
    if (form->ComponentCount() != 0) std::abort();
    return 0;
  }
  try {
    form->Show();
    (*g_session)->AdvanceTime(20);
    (*g_session)->Click(*form, form->ClientWidth() / 2, form->ClientHeight() / 2);
    (*g_session)->MouseMove(*form, 1, 1);
    (*g_session)->AdvanceTime(1000);
  } catch (const EKestoError&) {
    // A modal window left idle on the headless backend says so; nothing else may escape.
  }
  return 0;
}
