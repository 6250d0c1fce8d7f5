/*
 * Keeps the table of backend factories and the one backend in use. Backend() creates that backend
 * on first use through CreateBackend and hands it to SetBackend, which also points the tick and
 * font resolution sources at it.
 */
#include "platform/backends/backend.h"

#include <cstdlib>
#include <map>

#include "platform/backends/headless_backend.h"
#include "platform/core/object.h"
#include "platform/core/ticks.h"
#include "platform/paint/font.h"

namespace kesto {

namespace {
struct TBackendRegistry {
  std::map<std::string, TBackendFactory, std::less<>> factories;
  std::unique_ptr<TBackend> current;
};
// Never destroyed: forms and windows freed during exit can still reach their backend.
TBackendRegistry& Registry() {
  static TBackendRegistry* r = new TBackendRegistry();
  return *r;
}
} // namespace

void RegisterBackendFactory(std::string name, TBackendFactory factory) {
  Registry().factories[std::move(name)] = std::move(factory);
}

// Registered factories are looked up first, so one registered as "sdl" replaces the built-in.
std::unique_ptr<TBackend> CreateBackend(std::string_view name) {
  auto& r = Registry();
  if (auto it = r.factories.find(name); it != r.factories.end()) return it->second();
  if (name == "headless") return std::make_unique<THeadlessBackend>();
  if (name == "sdl") { return CreateSdlBackend(); }
  throw EKestoError("Unknown backend \"" + std::string(name) + "\".");
}

TBackend& Backend() {
  auto& r = Registry();
  if (!r.current) {
    // An empty KESTO_BACKEND counts as unset and gives "sdl". If creation throws, nothing is
    // installed and the next call tries again.
    const char* env = std::getenv("KESTO_BACKEND");
    SetBackend(CreateBackend(env && *env ? std::string_view(env) : std::string_view("sdl")));
  }
  return *r.current;
}

bool HasBackend() { return Registry().current != nullptr; }

// The sources hold a raw pointer to the backend, so the old one is destroyed after they have been
// switched over or cleared.
void SetBackend(std::unique_ptr<TBackend> b) {
  auto& r = Registry();
  std::unique_ptr<TBackend> old = std::move(r.current);
  r.current = std::move(b);
  if (TBackend* p = r.current.get()) {
    SetTickSource([p] { return p->NowMs(); });
    SetFontResolutionSource([p] { return p->ScreenPixelsPerInch(); });
  } else {
    SetTickSource({});
    SetFontResolutionSource({});
  }
  old.reset();
}

} // namespace kesto
