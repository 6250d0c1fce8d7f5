/*
 * Registers the image list class once under its own name, with TImageList as its registered
 * ancestor.
 */
#include "pack/KestoImageList.h"

#include "platform/stream/class_registry.h"

namespace kesto {

void RegisterKestoImageList() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoImageList")) return;
  RegisterClass<TKestoImageList>("TKestoImageList", "TImageList");
}

} // namespace kesto
