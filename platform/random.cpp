#include "platform/random.h"

#include <chrono>
#include <unistd.h>

namespace kesto {

namespace {
uint32_t g_seed{0};

uint32_t Next() {
  uint32_t x = g_seed ? g_seed : 0x9E3779B9u;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  g_seed = x;
  return x;
}
} // namespace

void Randomize() {
  const auto t = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
  g_seed = uint32_t(t ^ (t >> 32) ^ (uint32_t(getpid()) * 2654435761u));
}

uint32_t RandSeed() { return g_seed; }
void SetRandSeed(uint32_t seed) { g_seed = seed; }

int Random(int range) {
  if (range <= 0) return 0;
  // Multiply-shift instead of modulo: no bias towards small values worth speaking of, one step per call.
  return int((uint64_t(Next()) * uint64_t(range)) >> 32);
}

double RandomFloat() { return double(Next()) / 4294967296.0; }

} // namespace kesto
