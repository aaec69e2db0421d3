/*
 * Polls once a frame, first for the audio library and then for working lookups, and applies the
 * settings even when a wait runs out.
 */
#include "game/foundation/audio/audio_initialization_coordinator.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/settings/setting_helper.h"

namespace Quorvane {

using engine::Audio;

namespace {

// A missing key shows only as an exception, so a track is started and stopped at once to test for
// it.
bool ProbeLookups() {
  try {
    Audio::PlayMusic(MusicType::bgm_lobby);
    Audio::StopMusic(MusicType::bgm_lobby);
    return true;
  } catch (const engine::MissingAudioKey&) {
    return false;
  }
}

engine::Task<bool> BecomesTrue(bool (*condition)(), float timeout) {
  // The condition is tested before the time limit, so it gets one try even with a timeout of zero.
  for (float waited = 0; !condition(); waited += engine::Time::UnscaledDelta()) {
    if (waited >= timeout) co_return false;
    co_await engine::NextFrame();
  }
  co_return true;
}

}  // namespace

engine::Routine AudioInitializationCoordinator::InitializeAsync() {
  const bool exists = co_await BecomesTrue(Audio::HasLibrary, audioInstanceTimeout);
  if (exists) {
    const bool ready = co_await BecomesTrue(ProbeLookups, audioLookupTimeout);
    if (!ready) {
      engine::Log::Warning(
          "[AudioInitializationCoordinator] Lookup still not ready after timeout.");
    }
  } else {
    engine::Log::Warning("[AudioInitializationCoordinator] Audio manager instance timed out.");
  }
  SettingHelper::ApplyAudioSettingsToAudioManager();
}

}  // namespace Quorvane
