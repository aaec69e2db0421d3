#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/progression/skins/skin_animation.h"

namespace Quorvane {

/// An engine shakes while it runs. Its effects are nodes that play while they are active. While it
/// is hidden or disabled it stands still, whatever it is told.
class EngineAnimation : public SkinAnimation {
 public:
  engine::Ref<engine::Node> pivot;  ///< What moves; none: this node.
  float runShakeDuration;           ///< Seconds per cycle.
  float runShakeStrength;
  int runShakeVibrato;
  float runShakeRandomness = 90;  ///< Degrees.

  void PlayIdle() final;
  void PlayRun() final;
  void StopRun(bool resetToIdle) final;

 protected:
  EngineAnimation(float shakeDuration, float shakeStrength, int shakeVibrato);

  void Awake() override;
  /// Called on an engine that stands still.
  virtual void BeginIdle() = 0;
  /// Ends what is left of the idle and starts what goes with the shake.
  virtual void BeginRun() = 0;
  /// Ends all that those two began.
  virtual void Quieten() = 0;

 private:
  void OnDisable() override { StopRun(false); }
  void StandStill();
  void StopShake();

  std::optional<engine::Vec3> _defaultPivotLocalPosition;  ///< Taken when it wakes.
  engine::Tween _runTween;
};

/// Idles by squashing twice along the pivot's z and then smoking for a while.
class SquashingEngineAnimation : public EngineAnimation {
 public:
  engine::Ref<engine::Node> smokeFx;
  float idleSquashScaleY = 0.9f;
  float idleSquashDuration = 0.1f;
  float idleReturnDuration = 0.15f;
  float idleFxDuration = 3;  ///< Seconds of real time.

 protected:
  using EngineAnimation::EngineAnimation;

  /// What `idleSquashScaleY` is a share of.
  virtual float SquashBase() const { return _defaultScale.z; }

  engine::Vec3 _defaultScale{1};

 private:
  void Awake() override;
  void BeginIdle() override;
  void BeginRun() override { KillIdleTweens(); }
  void Quieten() override;
  void KillIdleTweens();
  void PulseSmoke();

  engine::Tween _idleTween;
  engine::Tween _idleFxTween;
};

class BigEngineAnimation : public SquashingEngineAnimation {
 public:
  BigEngineAnimation() : SquashingEngineAnimation(0.22f, 0.04f, 26) {}
};

class ElectricEngineAnimation : public SquashingEngineAnimation {
 public:
  ElectricEngineAnimation() : SquashingEngineAnimation(0.2f, 0.035f, 24) {
    idleSquashScaleY = 0.92f;
  }

 private:
  float SquashBase() const override { return _defaultScale.y; }
};

/// Flashes one effect now and then while it idles, and shows another for as long as it runs.
class FlashingEngineAnimation : public EngineAnimation {
 public:
  engine::Vec2 idleFxIntervalRange;  ///< Seconds between two flashes.
  float idleFxDuration = 0;

  bool ManagesOwnIdleLoop() const override { return true; }

 protected:
  using EngineAnimation::EngineAnimation;

  virtual engine::Ref<engine::Node> IdleFx() const = 0;
  virtual engine::Ref<engine::Node> RunFx() const = 0;

 private:
  void BeginIdle() override { _idleRoutine = StartRoutine(Flash()); }
  void BeginRun() override;
  void Quieten() override;
  engine::Routine Flash();

  engine::RoutineHandle _idleRoutine;
};

class JetEngineAnimation : public FlashingEngineAnimation {
 public:
  engine::Ref<engine::Node> fireSmokeFx;
  engine::Ref<engine::Node> fireSmokeLoopFx;

  JetEngineAnimation() : FlashingEngineAnimation(0.17f, 0.03f, 22) {
    idleFxIntervalRange = {1.3f, 2.4f};
    idleFxDuration = 0.7f;
  }

 private:
  engine::Ref<engine::Node> IdleFx() const override { return fireSmokeFx; }
  engine::Ref<engine::Node> RunFx() const override { return fireSmokeLoopFx; }
};

class RadiantEngineAnimation : public FlashingEngineAnimation {
 public:
  engine::Ref<engine::Node> fxElectric;
  engine::Ref<engine::Node> fxElectricLoop;

  RadiantEngineAnimation() : FlashingEngineAnimation(0.2f, 0.025f, 20) {
    idleFxIntervalRange = {1.8f, 3};
    idleFxDuration = 0.55f;
  }

 private:
  engine::Ref<engine::Node> IdleFx() const override { return fxElectric; }
  engine::Ref<engine::Node> RunFx() const override { return fxElectricLoop; }
};

/// Idles by puffing from a few of its pipes in turn; while it runs, all of them puff together.
class V8EngineAnimation : public EngineAnimation {
 public:
  std::vector<engine::Ref<engine::Node>> smokeFxList;
  int idleFxMinCount = 2;
  int idleFxMaxCount = 3;
  float idleFxSingleDuration = 0.7f;  ///< Seconds, for a puff that does not go by its particles.
  float idleFxStagger = 0.12f;
  bool useParticleSystemDurationForIdleFx = true;
  float runFxLoopInterval = 1.1f;  ///< Seconds from one puff to the next.
  float runFxOnDuration = 0.9f;

  V8EngineAnimation() : EngineAnimation(0.2f, 0.03f, 22) {}

 private:
  void BeginIdle() override;
  void BeginRun() override;
  void Quieten() override;
  void SetAllFxActive(bool active);
  float OnTimeOf(engine::Ref<engine::Node> effect) const;
  engine::Routine Pulse(engine::Ref<engine::Node> effect, float delay);
  engine::Routine PuffWhileRunning();

  engine::RoutineHandle _runFxRoutine;
  std::map<const engine::Node*, unsigned> _fxPulseVersions;
};

}  // namespace Quorvane
