/*
 * Keeps one list of running timers for the whole process, which the message loop polls:
 * NextTimerDue tells it how long it may sleep, and FireDueTimers raises the ticks that have come
 * due. Arming puts a timer in the list with a due time, and disarming takes it out, so an enabled
 * timer with interval 0 is not in it.
 */
#include "platform/core/timer.h"

#include <algorithm>
#include <vector>

#include "platform/core/ticks.h"

namespace kesto {

namespace {
struct TTimerList {
  std::vector<TTimer*> armed;
  uint64_t seq{0};
};
// Never destroyed: timers freed during exit still unregister safely.
TTimerList& List() {
  static TTimerList* list = new TTimerList();
  return *list;
}
} // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) { Arm(); }

TTimer::~TTimer() { Disarm(); }

void TTimer::SetEnabled(bool v) {
  if (m_enabled == v) return;
  m_enabled = v;
  if (v) Arm();
  else Disarm();
}

void TTimer::SetInterval(uint32_t v) {
  if (m_interval == v) return;
  m_interval = v;
  Disarm();
  Arm();
}

void TTimer::Loaded() {
  TComponent::Loaded();
  Disarm();
  Arm();
}

void TTimer::Arm() {
  if (!m_enabled || m_interval == 0 || HasState(csLoading) || HasState(csDestroying)) {
    Disarm();
    return;
  }
  auto& l = List();
  m_due = GetTickCount64() + m_interval;
  // A fresh number on each arming breaks ties between equal due times, so the timer armed first
  // ticks first.
  m_seq = ++l.seq;
  if (!m_armed) l.armed.push_back(this);
  m_armed = true;
}

void TTimer::Disarm() {
  if (!m_armed) return;
  m_armed = false;
  std::erase(List().armed, this);
}

void TTimer::Timer() { Fire(OnTimer, this); }

bool NextTimerDue(uint64_t& due) {
  const auto& l = List().armed;
  if (l.empty()) return false;
  due = (*std::min_element(l.begin(), l.end(), [](TTimer* a, TTimer* b) { return a->DueAt() < b->DueAt(); }))->DueAt();
  return true;
}

bool FireDueTimers(uint64_t now) {
  auto& l = List();
  // Handlers may change the armed list, so the loop below walks a snapshot.
  std::vector<TTimer*> due;
  for (TTimer* t : l.armed)
    if (t->m_due <= now) due.push_back(t);
  if (due.empty()) return false;
  std::sort(due.begin(), due.end(),
            [](TTimer* a, TTimer* b) { return a->m_due != b->m_due ? a->m_due < b->m_due : a->m_seq < b->m_seq; });
  for (TTimer* t : due) {
    // An earlier handler may have freed, stopped or restarted this one.
    if (std::find(l.armed.begin(), l.armed.end(), t) == l.armed.end() || t->m_due > now) continue;
    // Rescheduled before the handler runs, so a change made there wins. With interval 100 and due
    // 1000, a tick at 1030 gives 1100, keeping the rhythm; at 1250, 1100 has passed, so it becomes
    // 1350.
    uint64_t next = t->m_due + t->m_interval;
    t->m_due = next > now ? next : now + t->m_interval;
    t->Timer();
  }
  return true;
}

} // namespace kesto
