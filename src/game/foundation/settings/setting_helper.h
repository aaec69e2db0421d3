/*
 * Stores the player's switches as 1 or 0 and passes the music and sound ones to the audio engine
 * as mutes. Saving alone changes no audio.
 */
#pragma once

#include <string_view>

#include "engine/audio/audio.h"
#include "engine/storage/prefs.h"

namespace Quorvane {

/// The player's stored switches: 1 is on, anything else off.
class SettingHelper {
 public:
  static constexpr const char* MusicEnabledKey = "setting_music_enabled";
  static constexpr const char* SoundEnabledKey = "setting_sound_enabled";
  static constexpr const char* VibrationEnabledKey = "setting_vibration_enabled";

  static bool ReadBool(std::string_view key, bool fallback = true) {
    return engine::Prefs::GetInt(key, fallback ? 1 : 0) == 1;
  }
  static void SaveBool(std::string_view key, bool value) {
    engine::Prefs::SetInt(key, value ? 1 : 0);
    engine::Prefs::Save();
  }

  // Reads the switches back from storage, so a new value must be saved before this call. Vibration
  // is left to the caller.
  static void ApplyAudioSettingsToAudioManager() {
    engine::Audio::SetMusicMuted(!ReadBool(MusicEnabledKey));
    engine::Audio::SetSoundMuted(!ReadBool(SoundEnabledKey));
  }
};

}  // namespace Quorvane
