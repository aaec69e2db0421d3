/*
 * Keeps a list of voices and has the audio device play them. The static calls and the audio
 * sources share one Player, while a worker thread makes the samples of the library clip by clip. A
 * voice whose clip is not ready stays silent, and Update starts it later if it loops. Update also
 * drops the voices that have ended. Only the `ready` flag is shared safely between threads, so the
 * calls themselves belong on a single thread.
 */
#include "engine/audio/audio.h"

#include <atomic>
#include <deque>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app_local.h"
#include "engine/core/environment.h"

namespace engine {

namespace {

struct Clip {
  AudioEntry entry;
  std::shared_ptr<const Samples> samples;  ///< The worker's until `ready`.
  // Set after `samples` is written, so whoever reads true here may read the samples as well.
  std::atomic<bool> ready = false;
};

enum class Role { Sound, Music, Source };

struct Voice {
  int number = 0;
  const Clip* clip = nullptr;
  Role role = Role::Sound;
  bool muted = false;
  bool started = false;

  bool Loops() const { return role == Role::Music || clip->entry.loop; }
};

class Player {
 public:
  bool soundMuted = false;
  bool musicMuted = false;
  Event<const std::string&> soundPlayed;
  std::vector<Voice> voices;  ///< Oldest first.

  ~Player() {
    StopIf([](const Voice&) { return true; });
  }

  void SetLibrary(std::vector<AudioEntry> entries) {
    StopIf([](const Voice&) { return true; });
    // The order matters: voices point at clips, and the worker writes to them. Assigning an empty
    // thread asks the old one to stop and waits for it, which can take as long as the clip it is
    // making.
    _worker = {};
    _clips.clear();
    // Clips hold an atomic and cannot be moved, and voices and the worker keep their addresses. A
    // deque grows at its end without moving what it holds.
    for (AudioEntry& entry : entries) _clips.emplace_back().entry = std::move(entry);
    _device = Env().audio;
    // Without a device no clip becomes ready, so no voice starts and the null device is never
    // called.
    if (!_device) return;
    _worker = std::jthread([this](const std::stop_token& stop) {
      for (Clip& clip : _clips) {
        if (stop.stop_requested()) return;
        clip.samples = std::make_shared<const Samples>(clip.entry.make());
        clip.ready = true;
      }
    });
  }

  bool HasLibrary() const { return !_clips.empty(); }

  /// Null without a library.
  const Clip* Find(const std::string& id) const {
    for (const Clip& clip : _clips) {
      if (clip.entry.id == id) return &clip;
    }
    if (HasLibrary()) throw MissingAudioKey("the audio library has no '" + id + "'");
    return nullptr;
  }

  /// The voice's number, or 0 for no clip.
  int Play(const Clip* clip, Role role, bool muted = false) {
    if (!clip) return 0;
    // Numbers count up from 1, which leaves 0 free to mean no voice.
    voices.push_back({++_lastVoice, clip, role, muted});
    StartIfReady(voices.back());
    return _lastVoice;
  }

  template <class Predicate>
  void StopIf(Predicate matches) {
    std::erase_if(voices, [&](const Voice& voice) {
      if (!matches(voice)) return false;
      // Voices that were still waiting are unknown to the device and are just removed.
      if (voice.started) _device->Stop(voice.number);
      return true;
    });
  }

  void ApplyVolumes() const {
    for (const Voice& voice : voices) {
      if (voice.started) _device->SetVolume(voice.number, VolumeOf(voice));
    }
  }

  void Update() {
    StopIf([this](const Voice& voice) {
      // A sound that does not loop and has not started by now is dropped, as it would come too
      // late. Looping voices stay until their clip is ready.
      return !voice.Loops() && !(voice.started && _device->IsPlaying(voice.number));
    });
    for (Voice& voice : voices) StartIfReady(voice);
  }

  void SetPaused(bool paused) {
    // The state is remembered even without a device, since StartIfReady holds voices back while
    // paused.
    if (std::exchange(_paused, paused) != paused && _device) _device->SetPaused(paused);
  }

 private:
  float VolumeOf(const Voice& voice) const {
    const bool muted = voice.muted || (voice.role == Role::Music ? musicMuted : soundMuted);
    // Muting only turns the volume down, so a voice plays on and is heard from its current place
    // when unmuted. Sources follow the sound setting.
    return muted ? 0 : voice.clip->entry.volume;
  }

  void StartIfReady(Voice& voice) const {
    if (voice.started || !voice.clip->ready || _paused) return;
    voice.started = true;
    _device->Play(voice.number, voice.clip->samples, VolumeOf(voice), voice.Loops());
  }

  std::shared_ptr<AudioDevice> _device;
  std::deque<Clip> _clips;
  int _lastVoice = 0;
  bool _paused = false;
  // Declared last so that it is destroyed first: its destructor joins the thread while the clips
  // still exist.
  std::jthread _worker;
};

Player& ThePlayer() { return AppLocal<Player>(); }

auto Playing(const Clip* clip, Role role) {
  return [=](const Voice& voice) { return voice.clip == clip && voice.role == role; };
}

auto Numbered(int number) {
  return [=](const Voice& voice) { return voice.number == number; };
}

}  // namespace

void Audio::SetLibrary(std::vector<AudioEntry> entries) {
  ThePlayer().SetLibrary(std::move(entries));
}

bool Audio::HasLibrary() { return ThePlayer().HasLibrary(); }

void Audio::PlaySound(const std::string& id) {
  // More copies of one sound would only be louder.
  constexpr int kMostCopies = 3;
  Player& player = ThePlayer();
  const Clip* clip = player.Find(id);
  // Listeners are told even when there is no library, but not while sound is muted.
  if (!player.soundMuted) player.soundPlayed.Raise(id);
  if (!clip) return;

  const auto copies = std::ranges::count_if(player.voices, Playing(clip, Role::Sound));
  // A looping sound plays once at most, so asking again leaves the running one alone.
  if (clip->entry.loop && copies > 0) return;
  // A fourth copy replaces the oldest of the three, which is the first match because voices are
  // added at the end.
  if (copies >= kMostCopies) {
    player.StopIf(
        Numbered(std::ranges::find_if(player.voices, Playing(clip, Role::Sound))->number));
  }
  player.Play(clip, Role::Sound);
}

void Audio::StopSound(const std::string& id) {
  ThePlayer().StopIf(Playing(ThePlayer().Find(id), Role::Sound));
}

void Audio::PlayMusic(const std::string& id) {
  // Looked up before anything stops, so an unknown id throws and leaves the current music playing.
  const Clip* clip = ThePlayer().Find(id);
  ThePlayer().StopIf([](const Voice& voice) { return voice.role == Role::Music; });
  ThePlayer().Play(clip, Role::Music);
}

// Music other than `id` plays on.
void Audio::StopMusic(const std::string& id) {
  ThePlayer().StopIf(Playing(ThePlayer().Find(id), Role::Music));
}

bool Audio::SoundMuted() { return ThePlayer().soundMuted; }
bool Audio::MusicMuted() { return ThePlayer().musicMuted; }

void Audio::SetSoundMuted(bool muted) {
  ThePlayer().soundMuted = muted;
  ThePlayer().ApplyVolumes();
}

void Audio::SetMusicMuted(bool muted) {
  ThePlayer().musicMuted = muted;
  ThePlayer().ApplyVolumes();
}

// Names the music from the moment it is asked for, even if it is muted or still waiting for its
// samples.
std::string Audio::CurrentMusic() {
  const auto& voices = ThePlayer().voices;
  const auto music = std::ranges::find(voices, Role::Music, &Voice::role);
  return music == voices.end() ? "" : music->clip->entry.id;
}

Event<const std::string&>& Audio::SoundPlayed() { return ThePlayer().soundPlayed; }
void Audio::Update() { ThePlayer().Update(); }
void Audio::SetPaused(bool paused) { ThePlayer().SetPaused(paused); }

void AudioSource::Play() {
  // A source has one voice at a time, so playing again starts over.
  Stop();
  _voice = ThePlayer().Play(ThePlayer().Find(sound), Role::Source, _muted);
}

void AudioSource::Stop() { ThePlayer().StopIf(Numbered(_voice)); }

// Also true for a voice that is still waiting to start.
bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(ThePlayer().voices, Numbered(_voice));
}

void AudioSource::SetMuted(bool muted) {
  // Kept for the next Play as well, which hands it to the new voice.
  _muted = muted;
  for (Voice& voice : ThePlayer().voices) {
    if (voice.number == _voice) voice.muted = muted;
  }
  ThePlayer().ApplyVolumes();
}

}  // namespace engine
