#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/run/obstacles/obstacle_base.h"

/// A part that comes off a car. Glass shatters into the children of a broken copy; every other
/// kind is a single body that just drops.
class CarPartsObs : public ObstacleBase {
 public:
  static constexpr float kShardImpulse = 0.1f;

  ::TypePartCar TypePartCar = ::TypePartCar::None;
  engine::Ref<engine::Node> transRigi;  ///< The broken copy of a pane.
  engine::Vec3 glassBreakDirectionLocal = engine::kForward;
  // The break replaces these three with values of its own.
  float glassBreakImpulse = 2.2f;
  float glassBreakAngleOffset = 12;  ///< Degrees.
  float glassBreakImpulseJitter = 0.15f;
  bool isShowCoin = false;  ///< It has paid, so its icon flies to the HUD.

  void ApplyToFragments() override;
  void SetShowCoin() { isShowCoin = true; }

  /// Prepares a pane, whose broken copy is the second child of its parent.
  void InitRigi();
  /// Prepares a part of any other kind.
  void InitRigiCollider();

 private:
  void ThrowShard(engine::RigidBody& shard, engine::Vec3 direction) const;
};

/// A car, parked or driving. It pays through its parts, once for each kind that the tire's size
/// level has unlocked.
class CarObstacle : public ObstacleBase {
 public:
  std::vector<engine::Ref<CarPartsObs>> carPartsObs;
  std::vector<engine::Ref<engine::Node>> tranSpawnFx;  ///< Where gas bursts appear.
  engine::Ref<engine::MeshRenderer> rendererCar;
  engine::Ref<engine::Node> objDie;  ///< The wreck.
  float DistanceMove = 0;            ///< How far it drives after the launch; it stands at 0.
  float delayMove = 0;               ///< Seconds.
  float timeMove = 10;

  std::vector<::TypePartCar> typePartCarsShow;  ///< The kinds that have paid.
  engine::Tween tweenMove;

  void ApplyToFragments() override;
  void CheckMove();
  void StopMove() { tweenMove.Kill(); }
  void CheckBreak();
  /// Prepares the fragments of every part.
  void InitCar();

 private:
  bool ShouldShowCoin(int level, engine::Ref<CarPartsObs> part) const;
  void SpawnGasBursts() const;
};
