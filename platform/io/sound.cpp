#include "platform/io/sound.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kesto {
namespace {

// The device's one format; every file is converted to it, so the device is opened once and never
// reopened while it plays.
constexpr int kDeviceRate = 44100;
constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16SYS;
constexpr Uint8 kDeviceChannels = 2;
// About 10 ms of frames: closing the device waits for the buffer being played, and the program's
// exit waits for that close.
constexpr Uint16 kDeviceFrames = 512;

// SDL's audio subsystem is started, and its device opened and closed, by the thread that asks for
// sounds (the user-interface thread): starting it announces the device through SDL's event queue,
// which must not happen beside the event loop on another thread. The one worker only reads and
// converts files and queues them (SDL_QueueAudio may be called from any thread). Requests meet it in
// a one-slot mailbox (the newest wins).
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
    if (!m_audioTried) OpenDevice();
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
    CloseDevice();
  }

private:
  struct TShutdownGuard {
    TSoundPlayer* player;
    ~TShutdownGuard() { player->Shutdown(); }
  };

  TSoundPlayer() = default;

  // Once: a machine without audio is not probed again at every request.
  void OpenDevice() {
    m_audioTried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    m_audioUp = true;
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = kDeviceFormat;
    want.channels = kDeviceChannels;
    want.samples = kDeviceFrames;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    // Playing silence while the queue is empty; a queued sound starts at once.
    if (m_device) SDL_PauseAudioDevice(m_device, 0);
  }

  void CloseDevice() {
    if (m_device) {
      SDL_PauseAudioDevice(m_device, 1);
      SDL_ClearQueuedAudio(m_device);
      SDL_CloseAudioDevice(m_device);
    }
    m_device = 0;
    if (m_audioUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_audioUp = false;
  }

  void Run() {
    std::unique_lock lock(m_mutex);
    const SDL_AudioDeviceID device = m_device; // fixed before the worker starts
    for (;;) {
      m_wake.wait(lock, [this] { return m_quit || m_stop || m_next.has_value(); });
      if (m_quit) break;
      if (m_stop) {
        m_stop = false;
        if (device) SDL_ClearQueuedAudio(device);
      }
      if (!m_next) continue;
      std::string file = std::move(*m_next);
      m_next.reset();
      lock.unlock();
      const TSoundStatus result = Play(device, file);
      lock.lock();
      // A newer request that arrived meanwhile keeps the status pending.
      if (!m_next) m_status = result;
      m_done.notify_all();
    }
    lock.unlock();
    SDL_TLSCleanup(); // SDL's per-thread error text; this thread is not one SDL made
  }

  static TSoundStatus Play(SDL_AudioDeviceID device, const std::string& file) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return sndSkipped;
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &data, &length)) return sndSkipped;
    std::vector<Uint8> samples;
    const bool converted = Convert(format, data, length, samples);
    SDL_FreeWAV(data);
    if (!converted) return sndSkipped;
    if (!device) return sndNoDevice;
    SDL_ClearQueuedAudio(device);
    return SDL_QueueAudio(device, samples.data(), Uint32(samples.size())) == 0 ? sndPlaying : sndSkipped;
  }

  // The file's samples in the device's format.
  static bool Convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 length, std::vector<Uint8>& out) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, kDeviceFormat, kDeviceChannels, kDeviceRate) < 0)
      return false;
    if (length > Uint32(INT_MAX / cvt.len_mult)) return false; // SDL counts the converted bytes in an int
    out.resize(size_t(length) * size_t(cvt.len_mult));
    if (length) std::memcpy(out.data(), data, length);
    cvt.buf = out.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    out.resize(cvt.needed ? size_t(cvt.len_cvt) : size_t(length));
    return true;
  }

  std::mutex m_mutex;
  std::condition_variable m_wake, m_done;
  std::thread m_worker;
  std::optional<std::string> m_next;
  TSoundStatus m_status{sndIdle};
  bool m_quit{false}, m_stop{false};
  // Set by the asking thread before the worker starts; closed by the shutdown after it ended.
  bool m_audioTried{false}, m_audioUp{false};
  SDL_AudioDeviceID m_device{0};
};

} // namespace

void PlaySoundAsync(const std::string& fileName) { TSoundPlayer::Instance().Request(fileName); }
TSoundStatus LastSoundStatus() { return TSoundPlayer::Instance().Status(); }
bool WaitSoundHandled(int timeoutMs) { return TSoundPlayer::Instance().WaitHandled(timeoutMs); }
void StopSound() { TSoundPlayer::Instance().Stop(); }

} // namespace kesto
