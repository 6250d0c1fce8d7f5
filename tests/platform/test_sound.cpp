#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/sound.h"

namespace kesto {
namespace {

namespace fs = std::filesystem;

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// A mono 16-bit PCM sine of `ms` milliseconds.
std::vector<uint8_t> SineWav(int ms, double hz = 440, int rate = 22050) {
  const uint32_t samples = uint32_t(rate) * uint32_t(ms) / 1000, data = samples * 2;
  std::vector<uint8_t> w;
  for (char c : std::string("RIFF")) w.push_back(uint8_t(c));
  Put(w, 36 + data, 4);
  for (char c : std::string("WAVEfmt ")) w.push_back(uint8_t(c));
  Put(w, 16, 4);
  Put(w, 1, 2);
  Put(w, 1, 2);
  Put(w, uint32_t(rate), 4);
  Put(w, uint32_t(rate) * 2, 4);
  Put(w, 2, 2);
  Put(w, 16, 2);
  for (char c : std::string("data")) w.push_back(uint8_t(c));
  Put(w, data, 4);
  for (uint32_t i = 0; i < samples; ++i)
    Put(w, uint32_t(uint16_t(int16_t(std::lround(8000 * std::sin(2 * M_PI * hz * i / rate))))), 2);
  return w;
}

std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
  const fs::path p = fs::path(KESTO_TEST_OUT) / name;
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return p.string();
}

TSoundStatus PlayAndWait(const std::string& file) {
  PlaySoundAsync(file);
  EXPECT_TRUE(WaitSoundHandled(5000)) << file;
  return LastSoundStatus();
}

TEST(Sound, AWavePlaysAndBadInputIsSkippedSilently) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::vector<uint8_t> good = SineWav(80);
  const std::string wav = Write("sound-sine.wav", good);
  std::vector<uint8_t> cut(good.begin(), good.begin() + 30); // header torn off mid-way
  std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
  struct Case {
    std::string file;
    TSoundStatus want;
  };
  const Case cases[] = {
      {wav, sndPlaying},
      {(fs::path(KESTO_TEST_OUT) / "no-such-sound.wav").string(), sndSkipped},
      {KESTO_TEST_OUT, sndSkipped}, // a directory is not a sound
      {"", sndSkipped},
      {Write("sound-cut.wav", cut), sndSkipped},
      {Write("sound-text.wav", text), sndSkipped},
      {"nothing.wav; touch " + std::string(KESTO_TEST_OUT) + "/sound-shell", sndSkipped}, // a name, not a command
      {wav, sndPlaying}, // the device still works after failures
  };
  for (const Case& c : cases) EXPECT_EQ(PlayAndWait(c.file), c.want) << c.file;
  EXPECT_FALSE(fs::exists(fs::path(KESTO_TEST_OUT) / "sound-shell"));
}

TEST(Sound, ANewerSoundReplacesTheOneStillPlaying) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string longWav = Write("sound-long.wav", SineWav(2000, 220));
  const std::string other = Write("sound-other.wav", SineWav(60, 880, 44100)); // another format reopens
  PlaySoundAsync(longWav);
  PlaySoundAsync(other);
  PlaySoundAsync(longWav);
  ASSERT_TRUE(WaitSoundHandled(5000));
  EXPECT_EQ(LastSoundStatus(), sndPlaying);
  EXPECT_EQ(PlayAndWait(other), sndPlaying);
  StopSound();
}

TEST(SoundDeathTest, NoAudioOutputIsNotAnError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string wav = Write("sound-nodevice.wav", SineWav(40));
  EXPECT_EXIT(
      {
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        PlaySoundAsync(wav);
        const bool handled = WaitSoundHandled(5000);
        std::exit(handled && LastSoundStatus() == sndNoDevice ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A control freed late in the program's exit may still ask for a sound after the player has shut down:
// the request is let go, and no worker starts again while SDL goes away.
TEST(SoundDeathTest, ARequestDuringTheExitIsLetGo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  static std::string wav;
  wav = Write("sound-exit.wav", SineWav(40));
  struct TLateCaller {
    ~TLateCaller() {
      PlaySoundAsync(wav);
      if (LastSoundStatus() == sndPending) std::_Exit(3);
    }
  };
  EXPECT_EXIT(
      {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        static TLateCaller late; // made before the player, so it goes after it
        PlaySoundAsync(wav);
        std::exit(WaitSoundHandled(5000) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Requests in quick succession through the file driver, in two formats so the device is closed and
// opened again while it plays, with stops between: every one is handled and the program stays whole.
TEST(SoundDeathTest, QuickRequestsInTwoFormatsThroughTheFileDriver) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string low = Write("sound-stress-low.wav", SineWav(200, 440, 11025));
  const std::string high = Write("sound-stress-high.wav", SineWav(200, 660, 22050));
  const std::string raw = (fs::path(KESTO_TEST_OUT) / "sound-stress.raw").string();
  EXPECT_EXIT(
      {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
        for (int i = 0; i < 60; ++i) {
          PlaySoundAsync(i % 2 ? low : high);
          if (i % 3 == 0) StopSound();
          if (i % 5 == 0 && !WaitSoundHandled(5000)) std::exit(1);
        }
        std::exit(WaitSoundHandled(5000) && LastSoundStatus() == sndPlaying ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Starting SDL's audio announces the device through SDL's event queue, and the event loop's thread must
// be the one doing that: the audio output starts on the thread that asks for a sound, never on the worker.
[[noreturn]] void PlayAndExitWithTheAnnouncingThread(const std::string& wav, const std::string& raw) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) std::exit(2);
  static const std::thread::id asking = std::this_thread::get_id();
  static std::atomic<int> here{0}, elsewhere{0};
  SDL_AddEventWatch(
      [](void*, SDL_Event* e) {
        if (e->type == SDL_AUDIODEVICEADDED) ++(std::this_thread::get_id() == asking ? here : elsewhere);
        return 0;
      },
      nullptr);
  PlaySoundAsync(wav);
  const bool played = WaitSoundHandled(5000) && LastSoundStatus() == sndPlaying;
  std::fprintf(stderr, "played %d, device announced %d time(s) here, %d elsewhere\n", played, here.load(),
               elsewhere.load());
  std::exit(played && here > 0 && elsewhere == 0 ? 0 : 1);
}

TEST(SoundDeathTest, TheAudioOutputStartsOnTheAskingThread) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string wav = Write("sound-thread.wav", SineWav(40));
  const std::string raw = (fs::path(KESTO_TEST_OUT) / "sound-thread.raw").string();
  EXPECT_EXIT(PlayAndExitWithTheAnnouncingThread(wav, raw), ::testing::ExitedWithCode(0), "");
}

// Files in any format are converted to the device's (44100 Hz, 16-bit stereo, what the file driver
// writes out): a 441 Hz tone from a mono file at a quarter of that rate comes out at the same pitch and
// loudness, the same on both channels.
[[noreturn]] void PlayAndCheckTheWrittenTone(const std::string& wav, const std::string& raw) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  PlaySoundAsync(wav);
  if (!WaitSoundHandled(5000) || LastSoundStatus() != sndPlaying) std::exit(2);
  constexpr size_t kFrame = 4, kRate = 44100;
  std::vector<int16_t> out; // interleaved left, right
  size_t first = 0, last = 0;
  for (int tries = 0; tries < 500; ++tries) { // until the tone and 300 ms after it are written
    std::ifstream in(raw, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out.assign(bytes.size() / kFrame * 2, 0);
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * 2); // the file may still be empty
    first = last = 0;
    for (size_t f = 0; f < out.size() / 2; ++f)
      if (std::abs(out[2 * f]) > 500) (first ? last : first) = f;
    if (first && out.size() / 2 > last + kRate * 3 / 10) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  int peak = 0, crossings = 0, unequal = 0;
  for (size_t f = first; f <= last; ++f) {
    peak = std::max(peak, std::abs(int(out[2 * f])));
    if (out[2 * f] != out[2 * f + 1]) ++unequal;
    if (f > first && (out[2 * f - 2] < 0) != (out[2 * f] < 0)) ++crossings;
  }
  // 200 ms of 441 Hz: 88.2 periods, two crossings each.
  std::fprintf(stderr, "tone frames %zu..%zu, peak %d, %d crossings, %d unequal frames\n", first, last, peak, crossings,
               unequal);
  const bool ok = first > 0 && std::abs(int(last - first) - int(kRate / 5)) < 300 && peak > 7500 && peak < 8500 &&
                  std::abs(crossings - 176) <= 3 && unequal == 0;
  std::exit(ok ? 0 : 1);
}

TEST(SoundDeathTest, AFileInAnotherFormatPlaysAtItsOwnPitch) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string wav = Write("sound-pitch.wav", SineWav(200, 441, 11025));
  const std::string raw = (fs::path(KESTO_TEST_OUT) / "sound-pitch.raw").string();
  EXPECT_EXIT(PlayAndCheckTheWrittenTone(wav, raw), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace kesto
