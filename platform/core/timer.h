#pragma once
// TTimer: ticks on the user-interface thread, raised by the message loop (which sleeps until the next
// due timer). A timer is due Interval ms after it was enabled (or last changed) and then every Interval
// ms; several due timers fire in the order of their due times (then of their enabling). A tick that
// the loop reaches late is not repeated to catch up.
#include <cstdint>
#include <functional>

#include "platform/core/object.h"

namespace kesto {

class TTimer : public TComponent {
public:
  KESTO_CLASS(TTimer)
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool v);
  // Milliseconds; 0 stops the ticks (the timer stays enabled). Changing it restarts the count.
  uint32_t Interval() const { return m_interval; }
  void SetInterval(uint32_t v);

  std::function<void(TObject* Sender)> OnTimer;

  // The loop's side: the time the next tick is due, and firing what is due at `now`.
  uint64_t DueAt() const { return m_due; }
  bool Armed() const { return m_armed; }

  void Loaded() override;

protected:
  virtual void Timer(); // raises OnTimer

private:
  friend bool FireDueTimers(uint64_t now);
  void Arm();
  void Disarm();

  bool m_enabled{true};
  uint32_t m_interval{1000};
  bool m_armed{false};
  uint64_t m_due{0};
  uint64_t m_seq{0};
};

// The earliest due time of any armed timer; false when none is armed.
bool NextTimerDue(uint64_t& due);
// Fires, in order, every timer due at `now` (each at most once); true when any fired.
bool FireDueTimers(uint64_t now);

} // namespace kesto
