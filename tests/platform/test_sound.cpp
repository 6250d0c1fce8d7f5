#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

} // namespace
} // namespace kesto
