/*
 * Steps a 32-bit xorshift state that is both the seed and the last number drawn, so saving
 * RandSeed and restoring it resumes the sequence. The free functions share one generator without
 * locking.
 */
#include "platform/core/random.h"

#include <chrono>
#include <unistd.h>

namespace kesto {

uint32_t TRandomGenerator::Next() {
  uint32_t x = m_seed ? m_seed : 0x9E3779B9u;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  m_seed = x;
  return x;
}

void TRandomGenerator::Randomize() {
  const auto t = uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
  // Folds the high half into the low one, since the cast keeps only 32 bits.
  m_seed = uint32_t(t ^ (t >> 32) ^ (uint32_t(getpid()) * 2654435761u));
}

// A draw of 0x80000000 with range 6 gives 3; a range of 0 or less uses up no draw.
int TRandomGenerator::Random(int range) {
  if (range <= 0) return 0;
  // Multiply-shift instead of modulo: no bias towards small values worth speaking of, one step per call.
  return int((uint64_t(Next()) * uint64_t(range)) >> 32);
}

double TRandomGenerator::RandomFloat() { return double(Next()) / 4294967296.0; }

namespace {
TRandomGenerator g_random;
} // namespace

void Randomize() { g_random.Randomize(); }
uint32_t RandSeed() { return g_random.Seed(); }
void SetRandSeed(uint32_t seed) { g_random.SetSeed(seed); }
int Random(int range) { return g_random.Random(range); }
double RandomFloat() { return g_random.RandomFloat(); }

} // namespace kesto
