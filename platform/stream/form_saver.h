#pragma once
// Writes a window back as designed-window data: the window's own properties, then each component it
// owns, nested under its container (parent control) in creation order. A property equal to its
// stored-value default is omitted, as is one whose StoredWhen predicate says no; nested objects are
// written as dotted paths; events are written by the handler names recorded when the window was loaded
// (handlers set from code have no name and are not written). Throws EKestoError for a component whose
// class is not registered.
#include <string>

#include "platform/stream/form_bindings.h"
#include "platform/stream/form_file_tree.h"

namespace kesto {

TFormObject SaveFormObject(TComponent& root, const TFormBindings* bindings = nullptr);
std::string SaveFormFile(TComponent& root, const TFormBindings* bindings = nullptr);

} // namespace kesto
