#pragma once

#include "engine/audio/audio.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/ui/button_popup.h"

namespace Quorvane {

/// Gives a button the click sound.
class PlaySoundOnButton : public ButtonPopup {
 private:
  /// A click that hides its own button must still sound, so the listener stays when both go.
  void OnDisable() override {
    if (targetButton && targetButton->node->ActiveInScene()) ButtonPopup::OnDisable();
  }
  void OnButtonClicked() override { engine::Audio::PlaySound(SoundType::ClickButton); }
};

}  // namespace Quorvane
