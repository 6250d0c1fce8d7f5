#pragma once
// Fire-and-forget playback of WAV files, for controls that make a sound when touched. The call only
// hands the file name to one background worker and returns; the worker loads the file and queues it on
// the audio device, dropping whatever was still playing, so a newer sound always replaces an older one.
// A missing or unreadable file, an unsupported format or a machine without audio makes no sound and no
// error. The name is opened as a file and nothing else. Call it from the user-interface thread: the first
// call starts the audio output there (SDL's audio start-up must not run beside its event loop).
#include <cstdint>
#include <string>

namespace kesto {

void PlaySoundAsync(const std::string& fileName);

// What became of the most recent request, for diagnostics and tests.
enum TSoundStatus : uint8_t {
  sndIdle,    // nothing asked yet
  sndPending, // handed over, not yet handled
  sndPlaying, // queued on the device
  sndSkipped, // no such file, or not a WAV the audio layer can read
  sndNoDevice // no audio output available
};
TSoundStatus LastSoundStatus();
// Waits up to timeoutMs until the most recent request has been handled; false on timeout.
bool WaitSoundHandled(int timeoutMs);
// Stops the sound that is playing, if any (the worker stays ready).
void StopSound();

} // namespace kesto
