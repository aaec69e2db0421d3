#pragma once

#include <memory>
#include <optional>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/tween/tween.h"
#include "game/run/controller/run_data.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class RigidBody;
class WorldLabel;
}  // namespace engine

class ObstacleBase;
class TransformPresetor;
class WheelController;

/// Drives the tire from the launch to its rest. In flight it is carried forward at `startSpeed`
/// while physics bounces it; once slow, it is pushed a last time and left to roll.
class WheelMoverController : public engine::Component, public engine::ContactListener {
 public:
  engine::Ref<engine::RigidBody> wheelBody;
  engine::Ref<TransformPresetor> wheelTransformPreset;
  engine::Ref<engine::MeshRenderer> MeshWheel;  ///< Gets the tier's mesh, and its node the size.
  engine::Ref<engine::MeshRenderer> MeshRenderWheel;  ///< Gets the tier's material.
  engine::Ref<engine::ParticleSystem> upgradeAttributeSpeedFx;
  engine::Ref<engine::ParticleSystem> upgradeAttributeSizeFx;
  engine::Key launchKey = engine::Key::Space;  ///< Launches at once, for trying out a track.

  float startSpeed = 35;              ///< The forward speed right now, in units per second.
  float decelerationDuration = 2.5f;  ///< Speed lost per second, before the size factor.
  engine::LayerMask groundLayers;
  engine::LayerMask obstacleLayers;
  engine::Ref<engine::MeshCollider> colliderWheel;
  engine::Ref<engine::MeshCollider> colliderIconWheel;  ///< A trigger in flight, solid after.
  engine::PhysicsMaterialPtr physicMaterial;
  std::shared_ptr<const DataWheel> dataWheel;
  float subSpeedOnGround = 10;  ///< Informative: the `Ground` row of `dataWheel` decides.

  // A larger tire keeps its speed longer: the "low" and "high" values hold at these two sizes. Of
  // the factors that follow from its size, only the deceleration's enters the flight.
  float decelSizeRefLow = 0.6f;
  float decelSizeRefHigh = 2;
  float decelMultiplierAtHighSize = 0.35f;
  float bounceMulAtLowSize = 1;
  float bounceMulAtHighSize = 1.65f;
  float bounceDecayFracAtLowSize = 0.25f;
  float bounceDecayFracAtHighSize = 0.08f;
  float obstacleSizeBaseline = 1;
  float velocityAcceptReductionPerSize = 4.5f;
  float maxVelocityAcceptReductionRatio = 0.85f;

  engine::Ref<engine::WorldLabel> textMeshSpeed;
  engine::Ref<engine::Node> tranMeshSpeed;

  // The slow motion of a car crash; durations are real seconds.
  float highlightMinTimeScale = 0.25f;
  float highlightInDuration = 0.06f;
  float highlightHoldDuration = 0.1f;
  float highlightOutDuration = 0.22f;

  // The tire's answer to an upgrade; durations are real seconds.
  float wheelVibrateSquashX = 1.08f;
  float wheelVibrateSquashY = 0.92f;
  float wheelVibrateDownDuration = 0.07f;
  float wheelVibrateUpDuration = 0.14f;
  engine::Ease wheelVibrateDownEase = engine::Ease::OutQuad;
  engine::Ease wheelVibrateUpEase = engine::Ease::OutBack;
  float wheelScaleUpDuration = 0.45f;

  engine::Event<> OnVisualInited;

  engine::Ref<engine::RigidBody> WheelBody() const { return wheelBody; }
  float StartSpeed() const { return startSpeed; }
  /// Not being carried forward: before the launch, and from the slow-down on.
  bool IsStop() const { return isStop; }

  /// Puts the tire back on the launcher.
  void InitMoverWheel(engine::Ref<WheelController> wheel);
  /// Takes mesh, material and size from the tire statistics.
  void InitVisual();
  /// Plays the launcher's strike, at whose end the tire leaves.
  void LaunchWithSpeedMultiplier(float multi);
  void StartMove();

  void CheckOutRange();
  void OnStartStop();
  void OnStop();

  void SubObstacle(TypeObstacle typeObstacle);
  void SubSpeed(float subSpeed);
  void AddGear(engine::Ref<ObstacleBase> obstacle);
  /// A brief slow motion, at most one in 2 s.
  void HightLightTime();

  void UpdateTextSpeed();
  void ToggleTransMeshSpeed(bool isOn);

  void ShowUpgradeAttributeSpeedFx();
  void ShowUpgradeAttributeSizeFx();
  void WheelVibrateTween();
  void WheelScaleUpTween();

  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

  void SpawnSmoke(const engine::Collision& collision);
  void SetTimeScale(float scale);
  /// The tire keeps its bounce, whatever it hits.
  void SubBounciness(float /*subBon*/) {}

  float GetSizeT01() const;
  float GetForwardDecelerationMultiplier() const;
  float GetInitialBounceImpulseMultiplier() const;
  float GetBounceDecayFractionPerHit() const;
  float GetVelocityAcceptReductionByFinalSize(float finalSize, float velocityAccept) const;

  engine::Ref<WheelController> _wheelController;
  bool isStop = false;
  bool isScaleTime = false;  ///< A slow motion began less than 2 s ago.
  float timeResetScaleTime = 0;
  std::optional<float> defaultFixedDeltaTime;  ///< Known from the first level on.
  engine::Tween timeScaleTween;
  engine::Tween meshWheelScaleTween;
  engine::Vec3 _restScale{1};  ///< Where `meshWheelScaleTween` ends.
};
