/*
 * Plays samples through SDL_mixer, which knows channels, while callers know only their own voice
 * numbers. `Play` takes a free channel and records the voice there, and the other voice methods
 * search those records to find the channel again. A record stays until its channel is reused, so
 * `IsPlaying` must also ask the mixer.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "engine/core/log.h"

namespace engine {

namespace {

class MixerDevice final : public AudioDevice {
 public:
  MixerDevice() { Mix_AllocateChannels(kChannels); }

  ~MixerDevice() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(int voice, std::shared_ptr<const Samples> samples, float volume, bool loop) override {
    // -1 searches all channels; when all 24 are busy the new sound is dropped.
    const int index = Mix_GroupAvailable(-1);
    if (index < 0 || samples->empty()) return;
    Channel& channel = _channels[index];
    // The mixer only reads the samples.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples->data()));
    // The leading 0 tells the mixer that it does not own the buffer.
    channel.chunk = {0, bytes, static_cast<Uint32>(samples->size() * sizeof(int16_t)),
                     MIX_MAX_VOLUME};
    // Keeps the buffer behind `bytes` alive for as long as the channel may read it.
    channel.samples = std::move(samples);
    channel.voice = voice;
    // Works only after `voice` is recorded, since it looks the channel up by voice.
    SetVolume(voice, volume);
    Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0);
  }

  void Stop(int voice) override {
    // A short fade, because a cut would click.
    if (const int index = ChannelOf(voice); index >= 0) {
      // A fade makes no progress on a paused channel, so that one is halted at once.
      if (Mix_Paused(index) || Mix_FadeOutChannel(index, 30) == 0) Mix_HaltChannel(index);
    }
  }

  void SetVolume(int voice, float volume) override {
    if (const int index = ChannelOf(voice); index >= 0) {
      Mix_Volume(index, static_cast<int>(volume * MIX_MAX_VOLUME));
    }
  }

  bool IsPlaying(int voice) const override {
    const int index = ChannelOf(voice);
    return index >= 0 && Mix_Playing(index) != 0;
  }

  void SetPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

 private:
  static constexpr int kChannels = 24;

  struct Channel {
    int voice = 0;
    Mix_Chunk chunk{};
    std::shared_ptr<const Samples> samples;
  };

  int ChannelOf(int voice) const {
    for (int index = 0; index < kChannels; ++index) {
      if (_channels[index].voice == voice) return index;
    }
    return -1;
  }

  std::array<Channel, kChannels> _channels;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) == 0) {
    return std::make_shared<MixerDevice>();
  }
  Log::Warning("[Audio] No audio device, playing silently: {}", SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace engine
