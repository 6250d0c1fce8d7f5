#pragma once
// Pseudo-random generators. A 32-bit xorshift (13, 17, 5) on a seed, so a given seed always yields the
// same sequence (tests and replays rely on it). Seed 0 would stick at 0, so it is stored as given but the
// generator steps from 0x9E3779B9 instead. Not for anything secret.
#include <cstdint>

namespace kesto {

// A generator of one's own: code that must not disturb (or be disturbed by) others' draws keeps one.
class TRandomGenerator {
public:
  explicit TRandomGenerator(uint32_t seed = 0) : m_seed(seed) {}
  // Seeds from the clock (and the process id), so each run differs.
  void Randomize();
  uint32_t Seed() const { return m_seed; }
  void SetSeed(uint32_t seed) { m_seed = seed; }
  // 0 .. range-1, 0 for range <= 0.
  int Random(int range);
  // [0, 1).
  double RandomFloat();

private:
  uint32_t Next();
  uint32_t m_seed;
};

// The process-wide generator.
void Randomize();
uint32_t RandSeed();
void SetRandSeed(uint32_t seed);
int Random(int range);
double RandomFloat();

} // namespace kesto
