#pragma once
// Turns a TFormObject tree back into designed-window text that ParseFormFile reads to the same tree.
// Layout: two spaces per level; strings quoted with '' for quotes and #n for control characters,
// split with + every 64 characters; binary as {hex} in lines of 32 bytes; floats in the shortest form
// that reads back exactly.
#include <string>

#include "platform/stream/form_file_tree.h"

namespace kesto {

std::string WriteFormFile(const TFormObject& root);

// One value as it appears after "Name = " (multi-line values indented for `indent` levels).
std::string FormValueToText(const TFormValue& v, int indent = 0);
std::string QuoteFormString(std::string_view s);

} // namespace kesto
