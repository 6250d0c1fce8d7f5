#include "platform/io/sound.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

namespace kesto {
namespace {

// One worker owns the audio device; requests meet it in a one-slot mailbox (the newest wins).
class TSoundPlayer {
public:
  // Never freed: controls freed during the program's exit may still ask for a sound after the player
  // shut down, and must find it whole. The guard's destructor stops the worker at exit.
  static TSoundPlayer& Instance() {
    static TSoundPlayer* player = new TSoundPlayer;
    static const TShutdownGuard guard{player};
    return *player;
  }

  void Request(std::string file) {
    std::lock_guard lock(m_mutex);
    if (m_quit) return; // after the shutdown no worker may start again: SDL is going away
    m_next = std::move(file);
    m_status = sndPending;
    if (!m_worker.joinable()) m_worker = std::thread([this] { Run(); });
    m_wake.notify_all();
  }

  void Stop() {
    std::lock_guard lock(m_mutex);
    m_stop = true;
    if (m_worker.joinable()) m_wake.notify_all();
  }

  TSoundStatus Status() {
    std::lock_guard lock(m_mutex);
    return m_status;
  }

  bool WaitHandled(int timeoutMs) {
    std::unique_lock lock(m_mutex);
    return m_done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_status != sndPending; });
  }

  void Shutdown() {
    {
      std::lock_guard lock(m_mutex);
      m_quit = true;
      m_next.reset();
      if (m_status == sndPending) m_status = sndNoDevice;
      m_wake.notify_all();
      m_done.notify_all();
    }
    if (m_worker.joinable()) m_worker.join();
  }

private:
  struct TShutdownGuard {
    TSoundPlayer* player;
    ~TShutdownGuard() { player->Shutdown(); }
  };

  TSoundPlayer() = default;

  void Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_wake.wait(lock, [this] { return m_quit || m_stop || m_next.has_value(); });
      if (m_quit) break;
      if (m_stop) {
        m_stop = false;
        if (m_device) SDL_ClearQueuedAudio(m_device);
      }
      if (!m_next) continue;
      std::string file = std::move(*m_next);
      m_next.reset();
      lock.unlock();
      const TSoundStatus result = Play(file);
      lock.lock();
      // A newer request that arrived meanwhile keeps the status pending.
      if (!m_next) m_status = result;
      m_done.notify_all();
    }
    lock.unlock();
    Close();
    SDL_TLSCleanup(); // SDL's per-thread error text; this thread is not one SDL made
  }

  TSoundStatus Play(const std::string& file) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return sndSkipped;
    if (!m_audioUp) {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return sndNoDevice;
      m_audioUp = true;
    }
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &data, &length)) return sndSkipped;
    TSoundStatus result = sndPlaying;
    // The device is opened for the file's own format; a file in another format reopens it.
    if (m_device && !SameFormat(format, m_format)) {
      SDL_CloseAudioDevice(m_device);
      m_device = 0;
    }
    if (!m_device) {
      // A short device buffer: closing the device waits for the buffer being played, and the
      // program's exit waits for that close.
      format.samples = ShortBuffer(format.freq);
      m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
      if (m_device) m_format = format;
    }
    if (!m_device) {
      result = sndNoDevice;
    } else {
      SDL_ClearQueuedAudio(m_device);
      if (SDL_QueueAudio(m_device, data, length) != 0) result = sndSkipped;
      SDL_PauseAudioDevice(m_device, 0);
    }
    SDL_FreeWAV(data);
    return result;
  }

  // About 10 ms of frames, a power of two as the drivers like it.
  static Uint16 ShortBuffer(int freq) {
    Uint16 frames = 64;
    while (frames < 4096 && frames * 100 < freq) frames = Uint16(frames * 2);
    return frames;
  }

  static bool SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
    return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
  }

  void Close() {
    if (m_device) {
      SDL_PauseAudioDevice(m_device, 1);
      SDL_ClearQueuedAudio(m_device);
      SDL_CloseAudioDevice(m_device);
    }
    m_device = 0;
    if (m_audioUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_audioUp = false;
  }

  std::mutex m_mutex;
  std::condition_variable m_wake, m_done;
  std::thread m_worker;
  std::optional<std::string> m_next;
  TSoundStatus m_status{sndIdle};
  bool m_quit{false}, m_stop{false};
  // Worker-only state.
  bool m_audioUp{false};
  SDL_AudioDeviceID m_device{0};
  SDL_AudioSpec m_format{};
};

} // namespace

void PlaySoundAsync(const std::string& fileName) { TSoundPlayer::Instance().Request(fileName); }
TSoundStatus LastSoundStatus() { return TSoundPlayer::Instance().Status(); }
bool WaitSoundHandled(int timeoutMs) { return TSoundPlayer::Instance().WaitHandled(timeoutMs); }
void StopSound() { TSoundPlayer::Instance().Stop(); }

} // namespace kesto
