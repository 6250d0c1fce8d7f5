#pragma once
// The process-wide pseudo-random generator. A 32-bit xorshift (13, 17, 5) on RandSeed, so a given seed
// always yields the same sequence (tests and replays rely on it). Seed 0 would stick at 0, so it is
// stored as given but the generator steps from 0x9E3779B9 instead. Not for anything secret.
#include <cstdint>

namespace kesto {

// Seeds from the clock (and the process id), so each run differs.
void Randomize();
uint32_t RandSeed();
void SetRandSeed(uint32_t seed);
// 0 .. range-1, 0 for range <= 0.
int Random(int range);
// [0, 1).
double RandomFloat();

} // namespace kesto
