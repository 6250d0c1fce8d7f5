/*
 * Splits one iteration of GLib's default context between two threads. Pump prepares the iteration,
 * queries its descriptors and arms the watcher; Watch polls them, stores the results and wakes the
 * application loop, whose next Pump checks and dispatches. m_armed says whose turn it is: while it
 * is set the watcher may read m_fds, and once StopWatching returns they belong to Pump.
 */
#include "platform/a11y/glib_pump.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/backends/backend.h"

namespace kesto::a11y {

TGlibPump::TGlibPump() : m_context(g_main_context_default()) {
  g_main_context_acquire(m_context);
  if (pipe2(m_interrupt, O_CLOEXEC | O_NONBLOCK) != 0) m_interrupt[0] = m_interrupt[1] = -1;
  m_thread = std::thread([this] { Watch(); });
  Pump();
}

// m_quit is set before the byte is written, so a poll it ends finds the flag. The pipe is closed
// after the join because the watcher still reads from it.
TGlibPump::~TGlibPump() {
  {
    std::lock_guard lock(m_mutex);
    m_quit = true;
  }
  if (m_interrupt[1] >= 0) (void)!write(m_interrupt[1], "q", 1);
  m_cv.notify_all();
  m_thread.join();
  for (int fd : m_interrupt)
    if (fd >= 0) close(fd);
  g_main_context_release(m_context);
}

void TGlibPump::StopWatching() {
  std::unique_lock lock(m_mutex);
  if (!m_armed) return;
  m_armed = false;
  if (m_waiting && m_interrupt[1] >= 0) (void)!write(m_interrupt[1], "i", 1);
  m_cv.wait(lock, [this] { return !m_waiting; });
}

void TGlibPump::Pump() {
  StopWatching();
  // Finish the iteration the watcher waited for, then run whatever else is ready now.
  if (!m_fds.empty() || m_timeout >= 0) {
    if (g_main_context_check(m_context, m_priority, m_fds.data(), gint(m_fds.size())))
      g_main_context_dispatch(m_context);
  }
  // The cap of 100 lets Pump return even when a source is ready again each time.
  for (int i = 0; i < 100 && g_main_context_iteration(m_context, FALSE); ++i) {
  }
  // Start the next iteration and let the watcher wait on it.
  g_main_context_prepare(m_context, &m_priority);
  gint timeout = -1;
  // The first query just counts the descriptors; the second fills an array of that size.
  gint n = g_main_context_query(m_context, m_priority, &timeout, nullptr, 0);
  std::vector<GPollFD> fds(size_t(n > 0 ? n : 0));
  if (n > 0) n = g_main_context_query(m_context, m_priority, &timeout, fds.data(), n);
  fds.resize(size_t(n > 0 ? n : 0));
  {
    std::lock_guard lock(m_mutex);
    m_fds = std::move(fds);
    m_timeout = timeout;
    m_armed = true;
  }
  m_cv.notify_all();
}

void TGlibPump::Watch() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_cv.wait(lock, [this] { return m_quit || m_armed; });
    if (m_quit) return;
    std::vector<pollfd> p;
    for (const GPollFD& f : m_fds) p.push_back({f.fd, short(f.events), 0});
    // The pipe goes last so that p[i] still matches m_fds[i]: with 3 descriptors it is p[3].
    p.push_back({m_interrupt[0], POLLIN, 0});
    const int timeout = m_timeout;
    m_waiting = true;
    lock.unlock();
    const int r = poll(p.data(), p.size(), timeout);
    char drain[16];
    while (m_interrupt[0] >= 0 && read(m_interrupt[0], drain, sizeof drain) > 0) {
    }
    lock.lock();
    m_waiting = false;
    const bool interrupted = !m_armed || m_quit;
    if (!interrupted) {
      for (size_t i = 0; i < m_fds.size(); ++i) m_fds[i].revents = gushort(r > 0 ? p[i].revents : 0);
      m_armed = false; // until the loop has dispatched and handed over the next set
    }
    m_cv.notify_all();
    if (m_quit) return;
    // Backend() would create a backend on this thread if there were none.
    if (!interrupted && HasBackend()) Backend().Wake();
  }
}

} // namespace kesto::a11y
