// Starts the AT-SPI bridge when a screen reader could be listening and runs its GLib work from the
// application loop.
#include <atk-bridge.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/a11y/atk_objects.h"
#include "platform/a11y/glib_pump.h"
#include "platform/forms/application.h"

namespace kesto {
namespace a11y {
namespace {

class TBridge {
public:
  TBridge() {
    Application.SetExternalPump([this] {
      m_pump.Pump();
      FollowActiveForm(); // nobody else tells which window is active
    });
  }
  ~TBridge() { Application.SetExternalPump(nullptr); }

private:
  TGlibPump m_pump;
};

std::unique_ptr<TBridge> g_bridge;
bool g_tried = false;

// The bridge talks to the accessibility bus, which is found through the session bus (or named
// directly). Without either nothing is started, so a plain session sees no delay and no message.
bool BusReachable() {
  const char* off = std::getenv("KESTO_ACCESSIBILITY");
  if (off && std::string_view(off) == "0") return false;
  const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* direct = std::getenv("AT_SPI_BUS_ADDRESS");
  return (session && *session) || (direct && *direct);
}

void StopBridge() {
  if (!g_bridge) return;
  atk_bridge_adaptor_cleanup();
  g_bridge.reset();
}

} // namespace
} // namespace a11y

void StartAccessibilityBridge() {
  using namespace a11y;
  if (g_tried) return;
  g_tried = true;
  if (!BusReachable()) return;
  InitAtkObjects();
  if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) return;
  g_bridge = std::make_unique<TBridge>();
  std::atexit(StopBridge);
}

} // namespace kesto
