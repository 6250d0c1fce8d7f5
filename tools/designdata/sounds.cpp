#include "tools/designdata/sounds.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kesto::designdata {

namespace {

// Scales to the wanted peak (a fraction of full scale) so that nothing clips, and rounds to 16 bits.
std::vector<int16_t> ToPcm(const std::vector<double>& wave, double peak) {
  double top = 0;
  for (double v : wave) top = std::max(top, std::abs(v));
  const double gain = top > 0 ? peak * 32767 / top : 0;
  std::vector<int16_t> out(wave.size());
  for (size_t i = 0; i < wave.size(); ++i) out[i] = int16_t(std::lround(wave[i] * gain));
  return out;
}

// Raised-cosine fade-in over `attack` seconds and fade-out over the last `release` seconds.
double Edges(double t, double length, double attack, double release) {
  double e = 1;
  if (t < attack) e *= 0.5 - 0.5 * std::cos(M_PI * t / attack);
  if (t > length - release) e *= 0.5 - 0.5 * std::cos(M_PI * std::max(0.0, length - t) / release);
  return e;
}

} // namespace

std::vector<int16_t> SynthesiseEnterBlip() {
  // 90 ms: a sine gliding up a fifth from 880 Hz with a faint octave, decaying quickly.
  const double length = 0.090;
  const int n = int(length * kSampleRate);
  std::vector<double> wave(static_cast<size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    const double f = 880 * (1 + 0.5 * (1 - std::exp(-t / 0.012)));
    phase += 2 * M_PI * f / kSampleRate;
    const double tone = std::sin(phase) + 0.12 * std::sin(2 * phase);
    wave[size_t(i)] = tone * std::exp(-t / 0.028) * Edges(t, length, 0.004, 0.020);
  }
  return ToPcm(wave, 0.30);
}

std::vector<int16_t> SynthesiseClick() {
  // 40 ms: a filtered tick of noise over a short 1.8 kHz ping and a soft low knock.
  const double length = 0.040;
  const int n = int(length * kSampleRate);
  std::vector<double> wave(static_cast<size_t>(n));
  uint32_t seed = 0x2545F491u; // fixed, so every run writes the same bytes
  double low = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kSampleRate;
    seed = seed * 1664525u + 1013904223u;
    const double noise = (seed >> 8) / double(1u << 24) * 2 - 1;
    low += 0.35 * (noise - low); // one-pole low-pass takes the hiss off
    const double tick = low * std::exp(-t / 0.0018);
    const double ping = 0.5 * std::sin(2 * M_PI * 1800 * t) * std::exp(-t / 0.005);
    const double knock = 0.35 * std::sin(2 * M_PI * 190 * t) * std::exp(-t / 0.009);
    wave[size_t(i)] = (tick + ping + knock) * Edges(t, length, 0.0006, 0.012);
  }
  return ToPcm(wave, 0.35);
}

std::vector<uint8_t> WavFile(const std::vector<int16_t>& samples, int rate) {
  std::vector<uint8_t> w;
  auto text = [&w](std::string_view s) { w.insert(w.end(), s.begin(), s.end()); };
  auto put = [&w](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) w.push_back(uint8_t(v >> (8 * i)));
  };
  const uint32_t data = uint32_t(samples.size() * 2);
  text("RIFF");
  put(36 + data, 4);
  text("WAVEfmt ");
  put(16, 4);
  put(1, 2); // PCM
  put(1, 2); // mono
  put(uint32_t(rate), 4);
  put(uint32_t(rate) * 2, 4); // bytes per second
  put(2, 2);                  // bytes per sample frame
  put(16, 2);
  text("data");
  put(data, 4);
  for (int16_t s : samples) put(uint16_t(s), 2);
  return w;
}

} // namespace kesto::designdata
