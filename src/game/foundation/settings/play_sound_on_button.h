#pragma once

#include "engine/audio/audio.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/ui/button_popup.h"

namespace Quorvane {

/// Gives a button the click sound.
class PlaySoundOnButton : public ButtonPopup {
 private:
  void OnButtonClicked() override { engine::Audio::PlaySound(SoundType::ClickButton); }
};

}  // namespace Quorvane
