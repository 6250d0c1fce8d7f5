#pragma once
// TScopedFlag: a re-entry or "busy" flag set for one scope and cleared when the scope ends, also when
// an exception leaves it. Given its owner's alive token, it leaves the flag alone when a handler run
// inside the scope freed the owner.
#include <memory>

namespace kesto {

class TScopedFlag {
public:
  explicit TScopedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
  TScopedFlag(bool& flag, std::weak_ptr<void> ownerAlive)
      : m_flag(flag), m_alive(std::move(ownerAlive)), m_watchOwner(true) {
    m_flag = true;
  }
  ~TScopedFlag() {
    if (!m_watchOwner || !m_alive.expired()) m_flag = false;
  }
  TScopedFlag(const TScopedFlag&) = delete;
  TScopedFlag& operator=(const TScopedFlag&) = delete;

private:
  bool& m_flag;
  std::weak_ptr<void> m_alive;
  bool m_watchOwner{false};
};

} // namespace kesto
