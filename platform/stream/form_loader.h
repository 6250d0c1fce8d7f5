#pragma once
// Builds a window from its designed-window file. The window object itself is the root: the file's root
// object must name the window's class; each nested object is created by class name through the class
// registry, owned by the window and attached to its enclosing object (the parent control). Order:
//   1. every component is flagged csLoading (Loading()) as it is created, the window first;
//   2. properties are applied in file order through their setters; nested objects are filled in place;
//      events are bound to the window's handlers by name as they are met;
//   3. component references (PopupMenu = pmMain) are resolved once every component exists;
//   4. the window's member references are bound by name;
//   5. Loaded() runs on every component in creation order, then csLoading is cleared everywhere.
// Any fault throws EFormFileError (file, line, property). The components created so far are then freed
// and the member references reset, so a failed load never leaves a window that only looks complete.
#include <string>
#include <string_view>

#include "platform/stream/form_bindings.h"
#include "platform/stream/form_file_tree.h"

namespace kesto {

void LoadFormFile(TComponent& root, std::string_view text, const std::string& fileName, TFormBindings& bindings);
void LoadFormFile(TComponent& root, std::string_view text, const std::string& fileName);
// The file compiled in by kesto_embed() under `name` (see embedded_files.h); errors name that file.
void LoadEmbeddedFormFile(TComponent& root, std::string_view name, TFormBindings& bindings);
void LoadFormObject(TComponent& root, const TFormObject& tree, const std::string& fileName, TFormBindings& bindings);

} // namespace kesto
