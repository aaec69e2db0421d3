#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

namespace engine {

inline constexpr int kSampleRate = 44100;

/// Mono, at `kSampleRate`.
using Samples = std::vector<int16_t>;

struct AudioEntry {
  std::string id;
  std::function<Samples()> make;  ///< Runs on a worker thread.
  float volume = 1;
  bool loop = false;  ///< Music always loops.
};

class MissingAudioKey : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

template <class Id>
concept AudioId = std::is_enum_v<Id>;

/// Sounds and music by identifier: a name, or an enumerator of that name. Without a library every
/// call is silent; with one, an identifier it lacks throws `MissingAudioKey`.
class Audio {
 public:
  /// A sound asked for before its samples are made is skipped; a loop starts when they are.
  static void SetLibrary(std::vector<AudioEntry> entries);
  static bool HasLibrary();

  static void PlaySound(const std::string& id);
  static void StopSound(const std::string& id);
  /// Replaces the music that is playing.
  static void PlayMusic(const std::string& id);
  static void StopMusic(const std::string& id);

  template <AudioId Id>
  static void PlaySound(Id id) {
    PlaySound(EnumName(id));
  }
  template <AudioId Id>
  static void StopSound(Id id) {
    StopSound(EnumName(id));
  }
  template <AudioId Id>
  static void PlayMusic(Id id) {
    PlayMusic(EnumName(id));
  }
  template <AudioId Id>
  static void StopMusic(Id id) {
    StopMusic(EnumName(id));
  }

  static bool SoundMuted();
  static void SetSoundMuted(bool muted);
  static bool MusicMuted();
  static void SetMusicMuted(bool muted);

  /// Empty when none is playing.
  static std::string CurrentMusic();
  /// Raised for every sound that is asked for while sounds are not muted.
  static Event<const std::string&>& SoundPlayed();

  // For the frame loop.
  static void Update();
  static void SetPaused(bool paused);
};

}  // namespace engine
