#pragma once

#include <memory>

#include "engine/audio/audio.h"

namespace engine {

/// A mixer. Voices are numbered by the caller, and one that has ended or never began is ignored.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual void Play(int voice, std::shared_ptr<const Samples> samples, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void SetPaused(bool paused) = 0;
};

/// The system's output; null, with a logged warning, when there is none.
std::shared_ptr<AudioDevice> OpenAudioDevice();

}  // namespace engine
