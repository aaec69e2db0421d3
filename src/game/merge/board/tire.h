#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/world_label.h"
#include "game/merge/input/input_receiver.h"

namespace Kelvro::Merge {

class Spot;

/// The model of a tire with its tier number.
class TireVisual : public engine::Component {
 public:
  engine::Ref<engine::WorldLabel> textTier;

  void SetTextTier(int tier) { textTier->SetText(std::to_string(tier)); }
};

/// A tire on the board. It lifts when picked, leans into a drag, and glides to its spot when let
/// go. Durations are in seconds, angles in degrees.
class Tire : public InputReceiver {
 public:
  engine::Ref<TireVisual> visual;  ///< On a child, which the tweens move.
  float liftHeight = 0.35f;
  float liftDuration = 0.12f;
  engine::Ease liftEase = engine::Ease::OutBack;
  float liftTiltAngle = 14;
  engine::Vec3 liftTiltAxis = engine::kRight;
  /// The speed at which the lean begins; it is full at three times that.
  float dragTiltVelocityThreshold = 2.5f;
  float dragTiltMaxAngle = 12;
  float dragTiltDuration = 0.08f;
  engine::Ease dragTiltEase = engine::Ease::OutQuad;
  float dragVelocitySmoothing = 0.35f;  ///< Share of the old velocity kept at each drag event.
  float resetDuration = 0.12f;
  engine::Ease resetEase = engine::Ease::OutQuad;

  engine::Ref<TireVisual> Visual() const { return visual; }
  engine::Ref<Spot> CurrentSpot() const { return currentSpot; }
  void SetSpot(engine::Ref<Spot> spot) { currentSpot = spot; }
  /// Frees its spot, if it has one.
  void LeaveSpot();
  int Tier() const { return _tireTier; }
  void SetTier(int tier);

  void MoveTo(engine::Vec3 targetPosition);
  /// Hands the tire over to a merge, which it stays in until it returns to the pool.
  void NotifyMergeStarting();
  bool IsMerging() const { return _suppressReturnOnDeselect; }

  /// Normalised, or the x axis for a vector too short to have a direction.
  static engine::Vec3 SafeAxis(engine::Vec3 axis);

 private:
  void Awake() override { CacheVisualBase(); }
  void OnEnable() override { ResetForPool(); }
  void OnDisable() override { ResetForPool(); }
  void OnSelect(const InputEventData& data) override;
  void OnDrag(const InputEventData& data) override;
  void OnDeselect(const InputEventData& data) override;

  void ResetForPool();
  void ComeToRest();
  void CacheVisualBase();
  void SnapVisualToBase();
  void KillVisualTweens();
  void PlayLiftTween();
  void PlayResetVisualTween();
  void TweenVisual(engine::Vec3 position, engine::Quat rotation, float duration, engine::Ease ease);
  void UpdateDragTilt(engine::Vec3 pointerVelocityWorld);
  engine::Quat LiftedRotation() const;

  engine::Ref<Spot> currentSpot;
  int _tireTier = 0;
  engine::Tween moveTween;
  engine::Tween visualPosTween;
  engine::Tween visualRotTween;
  engine::Vec3 _visualBaseLocalPos;
  engine::Quat _visualBaseLocalRot = engine::kIdentity;
  bool _visualCached = false;
  engine::Vec3 _smoothedDragVelocity;
  bool _suppressReturnOnDeselect = false;
};

}  // namespace Kelvro::Merge
