#pragma once
// One fuzz input through the whole reader: parse, write and re-parse (must give the same tree), then load
// into a test window. Only EFormFileError may come out of the reader; anything else escapes to the caller.
#include <stdexcept>
#include <string_view>

#include "form_test_classes.h"
#include "platform/stream/form_file_error.h"
#include "platform/stream/form_file_parser.h"
#include "platform/stream/form_file_writer.h"
#include "platform/stream/form_loader.h"

namespace kesto::formtest {

inline void CheckFormFileInput(std::string_view text) {
  RegisterTestClasses();
  TFormObject tree;
  try {
    tree = ParseFormFile(text, "fuzz.lfm");
  } catch (const EFormFileError&) { return; }
  if (!(ParseFormFile(WriteFormFile(tree), "rewritten.lfm") == tree))
    throw std::logic_error("written form reads back differently");
  TTestWindow w;
  TTestWidget* ref = nullptr;
  TFormBindings b;
  b.Handler("click", std::function<void(TObject*)>([](TObject*) {}));
  if (tree.children.size() == 1 && !tree.children[0].name.empty()) b.Bind(tree.children[0].name, ref);
  try {
    LoadFormObject(w, tree, "fuzz.lfm", b);
  } catch (const EFormFileError&) {
    if (w.ComponentCount() != 0 || ref) throw std::logic_error("failed load left components behind");
  }
}

} // namespace kesto::formtest
