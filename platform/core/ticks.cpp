/*
 * Supplies milliseconds from a replaceable source, falling back to the steady clock, which never
 * runs backwards; setting an empty function brings that clock back.
 */
#include "platform/core/ticks.h"

#include <chrono>
#include <utility>

namespace kesto {

namespace {
std::function<uint64_t()>& Source() {
  static std::function<uint64_t()> source;
  return source;
}
} // namespace

uint64_t GetTickCount64() {
  if (const auto& s = Source()) return s();
  using namespace std::chrono;
  return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SetTickSource(std::function<uint64_t()> source) { Source() = std::move(source); }

} // namespace kesto
