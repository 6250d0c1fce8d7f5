/*
 * Checks the two committed sound files, first as data and then as something playable. The first
 * test takes the file's bytes through ReadWav into a TWav and measures length, loudness and ends
 * of the samples. The second hands the file paths to the sound layer under a dummy audio driver
 * and waits for the outcome.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "designdata_fixture.h"
#include "platform/io/sound.h"

namespace kesto::designdata {
namespace {

// Reads a little-endian number of up to 4 bytes: 44 AC 00 00 in hex gives 0xAC44, or 44100. The
// caller must keep at + bytes within b.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint32_t(b[at + size_t(i)]) << (8 * i);
  return v;
}

struct TWav {
  int Rate{0}, Channels{0}, Bits{0}, Format{0};
  std::vector<int16_t> Samples;
};

// The canonical 44-byte header the generator writes, checked field by field.
TWav ReadWav(const std::vector<uint8_t>& b) {
  // On a short file or wrong tags this is returned with its zeros, and the caller's format check
  // then fails.
  TWav w;
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ")
    return w;
  EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
  EXPECT_EQ(Le(b, 16, 4), 16u);
  w.Format = int(Le(b, 20, 2));
  w.Channels = int(Le(b, 22, 2));
  w.Rate = int(Le(b, 24, 4));
  w.Bits = int(Le(b, 34, 2));
  EXPECT_EQ(Le(b, 28, 4), uint32_t(w.Rate * w.Channels * w.Bits / 8));
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(Le(b, 40, 4), b.size() - 44);
  // The cast restores the sign, so 0xFFFF becomes -1. An odd last byte is left out.
  for (size_t i = 44; i + 1 < b.size(); i += 2) w.Samples.push_back(int16_t(Le(b, i, 2)));
  return w;
}

TEST(DesignSounds, ShortSoftUnclippedPcm) {
  for (const char* name : {"soundenter.wav", "soundclick.wav"}) {
    SCOPED_TRACE(name);
    const TWav w = ReadWav(ReadData(name));
    EXPECT_EQ(w.Format, 1);
    EXPECT_EQ(w.Channels, 1);
    EXPECT_EQ(w.Rate, 44100);
    EXPECT_EQ(w.Bits, 16);
    // One channel, so samples equal frames: 2205 of them last 50 ms.
    const double ms = 1000.0 * double(w.Samples.size()) / 44100;
    EXPECT_GT(ms, 20);
    EXPECT_LT(ms, 150);
    int peak = 0;
    for (int16_t s : w.Samples) peak = std::max(peak, std::abs(int(s)));
    // Soft: well below full scale (nothing clips), yet clearly audible.
    EXPECT_GT(peak, 32767 / 8);
    EXPECT_LT(peak, 32767 / 2);
    // Starts and ends at silence, so playing it makes no click of its own.
    ASSERT_FALSE(w.Samples.empty());
    EXPECT_LT(std::abs(int(w.Samples.front())), 64);
    EXPECT_LT(std::abs(int(w.Samples.back())), 64);
  }
}

TEST(DesignSounds, PlayThroughTheAudioLayer) {
  // Must be set before the first sound is played, so that no real audio device is needed.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (const char* name : {"soundenter.wav", "soundclick.wav"}) {
    PlaySoundAsync(DataPath(name));
    ASSERT_TRUE(WaitSoundHandled(5000)) << name;
    EXPECT_EQ(LastSoundStatus(), sndPlaying) << name;
  }
  StopSound();
}

} // namespace
} // namespace kesto::designdata
