/*
 * Enters TKestoSpeedButton in the global class registry as a TSpeedButton descendant, unless the
 * name is already there.
 */
#include "pack/KestoSpeedButton.h"

#include "platform/stream/class_registry.h"

namespace kesto {

void RegisterKestoSpeedButton() {
  TClassRegistry& registry = TClassRegistry::Global();
  if (registry.Contains("TKestoSpeedButton")) return;
  RegisterClass<TKestoSpeedButton>("TKestoSpeedButton", "TSpeedButton");
}

} // namespace kesto
