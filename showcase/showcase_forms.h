#pragma once
// The showcase windows in the order the entry point creates them, each with its global reference. The
// launcher and kesto-snapshot both start from this one table, so a window added here is created,
// scaled and reachable by name everywhere at once.
#include <span>
#include <string_view>

#include "platform/forms/form.h"

namespace kesto {

struct TShowcaseFormInfo {
  const char* Name;
  TCustomForm* (*Create)();   // Application.CreateForm into the global reference
  TCustomForm* (*Instance)(); // the global reference (null until created)
  bool AfterScaling;          // created after resolution scaling and double buffering
};

std::span<const TShowcaseFormInfo> ShowcaseForms();
// The created window named `name` (case-insensitive), or null.
TCustomForm* FindShowcaseForm(std::string_view name);
// Makes every class the showcase windows' files name creatable (safe to call again).
void RegisterShowcaseClasses();

} // namespace kesto
