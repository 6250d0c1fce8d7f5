#pragma once
// Runs GLib's default main context (where the AT-SPI bridge does its D-Bus work) on the user-interface
// thread without polling: a watcher thread waits on the context's file descriptors and wakes the
// application loop, which then dispatches what is ready. The loop calls Pump at every step.
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <glib.h>

namespace kesto::a11y {

class TGlibPump {
public:
  TGlibPump();
  ~TGlibPump();
  TGlibPump(const TGlibPump&) = delete;
  TGlibPump& operator=(const TGlibPump&) = delete;
  // Dispatches what is ready and hands the context's descriptors to the watcher again.
  void Pump();

private:
  void Watch();
  void StopWatching(); // interrupts a wait in progress and waits for the watcher to let go

  GMainContext* m_context;
  std::thread m_thread;
  std::mutex m_mutex;
  std::condition_variable m_cv;
  std::vector<GPollFD> m_fds; // the context's descriptors, then their results
  int m_timeout{-1};
  gint m_priority{0};
  bool m_armed{false};   // the watcher may wait on m_fds
  bool m_waiting{false}; // it is waiting now
  bool m_quit{false};
  int m_interrupt[2]{-1, -1}; // a pipe that ends the watcher's wait
};

} // namespace kesto::a11y
