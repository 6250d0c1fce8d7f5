#pragma once
// The two interface sounds, synthesised: a soft rising blip for the pointer entering a button and a
// short click for pressing it. Mono 16-bit PCM at 44.1 kHz; each starts and ends at silence.
#include <cstdint>
#include <vector>

namespace kesto::designdata {

inline constexpr int kSampleRate = 44100;

std::vector<int16_t> SynthesiseEnterBlip();
std::vector<int16_t> SynthesiseClick();
// A complete WAV file (RIFF, "fmt " chunk for PCM, "data" chunk).
std::vector<uint8_t> WavFile(const std::vector<int16_t>& samples, int rate = kSampleRate);

} // namespace kesto::designdata
