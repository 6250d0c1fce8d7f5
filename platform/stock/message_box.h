#pragma once
// ShowMessage: a modal box with the text (line breaks start new lines) and an OK button that Enter,
// Esc and closing the window also answer. The window takes the application's title.
#include <string>

namespace kesto {

void ShowMessage(const std::string& text);

} // namespace kesto
