#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"

namespace Kelvro {
class FxController;
}

namespace Kelvro::Merge {

/// The shredder that opens under a dragged tire and chews up one that is dropped in.
class RecycleBin : public engine::Component {
 public:
  enum class RecycleState { IDLE, OPEN, CLOSE, SHRED };

  static constexpr const char* ANIM_PARAM_TRIG_IDLE = "trigIdle";
  static constexpr const char* ANIM_PARAM_TRIG_OPEN = "trigOpen";
  static constexpr const char* ANIM_PARAM_TRIG_CLOSE = "trigClose";
  static constexpr const char* ANIM_PARAM_TRIG_SHRED = "trigShred";

  engine::Ref<engine::Collider> baseCollider;
  engine::Ref<engine::Animator> animator;
  float timerPerShred = 2;  ///< Seconds.
  engine::Ref<FxController> shredEffect;

  engine::Ref<engine::Collider> Collider() const { return baseCollider; }

  /// Only when closed.
  void Open();
  /// Only when open or shredding.
  void Close();
  /// Closes by itself afterwards.
  void Shred();
  void SetState(RecycleState state);
  void ToggleIsShredding(bool on) { isShredding = on; }

 private:
  void Update() override;

  bool isShredding = false;
  float currentTimer = 0;
  RecycleState _currentState = RecycleState::CLOSE;
};

}  // namespace Kelvro::Merge
