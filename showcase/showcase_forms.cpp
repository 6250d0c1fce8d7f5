#include "showcase/showcase_forms.h"

#include "pack/KestoPackClasses.h"
#include "platform/application.h"
#include "platform/object.h"
#include "platform/stream/class_registry.h"
#include "platform/timer.h"
#include "showcase/uflashplayersetup.h"

namespace kesto {
namespace {

template <class T, T*& Ref> TCustomForm* CreateInto() {
  Application.CreateForm(Ref);
  return Ref;
}
template <class T, T*& Ref> TCustomForm* InstanceOf() { return Ref; }
template <class T, T*& Ref> constexpr TShowcaseFormInfo Entry(const char* name, bool afterScaling = false) {
  return {name, &CreateInto<T, Ref>, &InstanceOf<T, Ref>, afterScaling};
}

constexpr TShowcaseFormInfo kForms[] = {
    Entry<TfrmFlashPlayerSetup, frmFlashPlayerSetup>("frmFlashPlayerSetup"),
};

// Timers are designed components of the showcase windows.
void RegisterTimer() {
  auto& registry = TClassRegistry::Global();
  if (registry.Contains("TTimer")) return;
  RegisterClass<TTimer>("TTimer", "TComponent")
      .Bool("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true, true)
      .Int("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000, 1000)
      .Event("OnTimer", &TTimer::OnTimer);
}

} // namespace

std::span<const TShowcaseFormInfo> ShowcaseForms() { return kForms; }

TCustomForm* FindShowcaseForm(std::string_view name) {
  for (const auto& f : kForms)
    if (SameText(f.Name, name)) return f.Instance();
  return nullptr;
}

void RegisterShowcaseClasses() {
  RegisterPackClasses();
  RegisterTimer();
}

} // namespace kesto
