/*
 * Drives the bin through its states, each change firing the matching animator trigger. `Shred`
 * starts a countdown that `Update` runs down and ends with `Close`.
 */
#include "game/merge/mechanics/recycle_bin.h"

#include "engine/audio/audio.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/effects/fx_controller.h"

namespace Kelvro::Merge {

using engine::Audio;
using Quorvane::SoundType;

void RecycleBin::Open() {
  // Also refuses while shredding, so a tire dragged over the bin doesn't cut the shredding short.
  if (_currentState != RecycleState::CLOSE) return;
  SetState(RecycleState::OPEN);
  Audio::PlaySound(SoundType::S_Merge_Bin_Open);
}

void RecycleBin::Close() {
  if (_currentState != RecycleState::OPEN && _currentState != RecycleState::SHRED) return;
  SetState(RecycleState::CLOSE);
  shredEffect->Stop();
  Audio::PlaySound(SoundType::S_Merge_Bin_Close);
  Audio::StopSound(SoundType::S_Merge_Bin_Shredding);
}

void RecycleBin::Shred() {
  SetState(RecycleState::SHRED);
  isShredding = true;
  // A second tire dropped in during shredding starts the full time again.
  currentTimer = timerPerShred;
  shredEffect->Play();
  Audio::PlaySound(SoundType::S_Merge_Bin_Shredding);
}

void RecycleBin::SetState(RecycleState state) {
  // Indexed by the state's value, so the order must match `RecycleState`: `OPEN` is 1 and picks
  // `trigOpen`.
  static constexpr const char* kTriggers[] = {ANIM_PARAM_TRIG_IDLE, ANIM_PARAM_TRIG_OPEN,
                                              ANIM_PARAM_TRIG_CLOSE, ANIM_PARAM_TRIG_SHRED};
  _currentState = state;
  animator->SetTrigger(kTriggers[static_cast<int>(state)]);
}

void RecycleBin::Update() {
  if (!isShredding) return;
  currentTimer -= engine::Time::Delta();
  if (currentTimer > 0) return;
  isShredding = false;
  Close();
}

}  // namespace Kelvro::Merge
