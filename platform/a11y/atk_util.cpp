// ATK's AtkUtil class, through which the AT-SPI bridge finds the application root and follows
// signals: each listener it adds is a GLib emission hook on the signal it names.
#include <unordered_map>

#include "kestobitmap/version.h"
#include "platform/a11y/atk_objects.h"

namespace kesto::a11y {
namespace {

struct TListener {
  guint signal;
  gulong hook;
};
std::unordered_map<guint, TListener> g_listeners;
guint g_nextListener = 1;

AtkObject* UtilRoot() { return Root(); }
const gchar* ToolkitName() { return "KestoControls"; }
const gchar* ToolkitVersion() { return KESTO_VERSION; }

// "Toolkit:Type:signal[:detail]", as the AT-SPI bridge names what it follows.
guint AddGlobalListener(GSignalEmissionHook listener, const gchar* event_type) {
  gchar** parts = g_strsplit(event_type, ":", 4);
  guint id = 0;
  if (g_strv_length(parts) >= 3) {
    GType type = g_type_from_name(parts[1]);
    if (type) {
      gpointer klass = G_TYPE_IS_INTERFACE(type) ? g_type_default_interface_ref(type) : g_type_class_ref(type);
      const guint signal = g_signal_lookup(parts[2], type);
      if (signal) {
        const GQuark detail = parts[3] ? g_quark_from_string(parts[3]) : 0;
        const gulong hook = g_signal_add_emission_hook(signal, detail, listener, g_strdup(event_type), g_free);
        id = g_nextListener++;
        g_listeners[id] = {signal, hook};
      }
      (void)klass; // kept referenced so the signal stays registered
    }
  }
  g_strfreev(parts);
  return id;
}

void RemoveGlobalListener(guint id) {
  auto it = g_listeners.find(id);
  if (it == g_listeners.end()) return;
  g_signal_remove_emission_hook(it->second.signal, it->second.hook);
  g_listeners.erase(it);
}

} // namespace

void InstallAtkUtil() {
  auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = UtilRoot;
  util->get_toolkit_name = ToolkitName;
  util->get_toolkit_version = ToolkitVersion;
  util->add_global_event_listener = AddGlobalListener;
  util->remove_global_event_listener = RemoveGlobalListener;
}

} // namespace kesto::a11y
