/*
 * Drives the tire through a run. InitMoverWheel holds it kinematic, LaunchWithSpeedMultiplier sets
 * startSpeed and plays the launcher's animation, and the callback of that calls StartMove. While
 * isStop is false, FixedUpdate carries the node forward by startSpeed and wears it down, and
 * ground and obstacles take their share. At kStopSpeed OnStartStop hands the tire to physics, and
 * OnStop ends the run once it rests or leaves the range. Slow motion and the scaling of the look
 * run beside this as tweens on unscaled time.
 */
#include "game/run/tire/wheel_mover_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/haptics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/world_label.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/camera/camera_type.h"
#include "game/foundation/common/simple_pool.h"
#include "game/foundation/common/transform_presetor.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/merge/system/merge_system.h"
#include "game/progression/tire_stats/tire_stat_controller.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/hud/ui_show_icon_broken.h"
#include "game/run/launcher/enginess_wheel.h"
#include "game/run/obstacles/car_obstacle.h"
#include "game/run/obstacles/fx_obj.h"
#include "game/run/tire/wheel_controller.h"
#include "game/run/track/map_quorvane_controller.h"

using engine::HapticKind;
using engine::Haptics;
using engine::Ref;
using engine::Time;
using engine::Vec3;
using Quorvane::GameManager;
using Quorvane::SoundType;
using Quorvane::TireStatController;
using Quorvane::UpgradeAttribute::UpgradeAttributeController;

namespace {

constexpr float kStopSpeed = 5;  ///< From here down the tire is left to roll.
// In units a second; a rolling tire at or below this counts as lying still.
constexpr float kRestSpeed = 0.25f;
constexpr float kLastPush = 450;
constexpr float kBounceImpulsePerSpeed = 1.75f;
/// Units a second, far above any real bounce: whatever level is stored, the tire comes down again.
constexpr float kFastestBounce = 100;
constexpr float kBounciness = 0.8f;
constexpr float kSlowMotionCooldown = 2;  ///< Seconds of game time.

// Measured from the launcher.
constexpr float kLowestY = -8;
constexpr float kOverrun = 200;  ///< Units past the end of the track.
constexpr float kOffLauncherZ = 1;

Ref<GameQuorvaneController> Run() { return GameQuorvaneController::Instance(); }

float BouncinessBoost() {
  const auto upgrades = UpgradeAttributeController::Instance();
  // Without upgrades the factor is 1, which leaves the bounce as it is.
  return upgrades ? upgrades->Info().BouncinessBoost() : 1;
}

}  // namespace

void WheelMoverController::Start() {
  if (const auto workshop = Kelvro::Merge::MergeSystem::Instance()) {
    // A merge can change which tire is in use, so the look is read again after each one.
    workshop->actionMergeDone.Add(this, &WheelMoverController::InitVisual);
  }
}

void WheelMoverController::OnDisable() {
  timeScaleTween.Kill();
  meshWheelScaleTween.Kill();
  // The time scale is global and would outlast this component. The call also covers the case where
  // no tween was running to restore it.
  SetTimeScale(1);
}

void WheelMoverController::InitVisual() {
  const auto stats = TireStatController::Instance();
  if (!stats) {
    engine::Log::Warning(
        "[WheelMoverController] TireStatController missing; cannot init wheel visual.");
    return;
  }
  const engine::MeshPtr mesh = stats->GetMeshTire();
  MeshWheel->SetMesh(mesh);
  MeshRenderWheel->material = stats->GetMaterialTire();
  // Both colliders take the same mesh as the renderer, so that contacts match what is seen.
  colliderIconWheel->SetMesh(mesh);
  colliderWheel->SetMesh(mesh);
  // A size of 0 would flatten the tire to nothing, so the scale it has is kept instead.
  if (const float size = stats->GetFinalTireSize(); size > 0) MeshWheel->node->SetLocalScale(size);
  OnVisualInited.Raise();
}

void WheelMoverController::InitMoverWheel(Ref<WheelController> wheel) {
  InitVisual();
  _wheelController = wheel;
  Run()->MachineWheel->OnInit();

  // Until StartMove clears it, this keeps FixedUpdate from driving the tire forward.
  isStop = true;
  isScaleTime = false;
  // A slow motion must give back the true step before that is remembered.
  timeScaleTween.Kill();
  defaultFixedDeltaTime = Time::FixedStep();
  ToggleTransMeshSpeed(false);

  colliderWheel->SetEnabled(true);
  // This and the material and constraints below undo OnStartStop, which made this collider solid,
  // took the material away and freed the rotation in the run before.
  colliderIconWheel->SetTrigger(true);
  wheelBody->SetKinematic(true);
  colliderWheel->SetMaterial(physicMaterial);
  wheelBody->SetConstraints(engine::Freeze::RotationY | engine::Freeze::RotationZ);
  if (wheelTransformPreset) wheelTransformPreset->Apply(true);
  physicMaterial->bounciness = kBounciness;

  if (const auto upgrades = UpgradeAttributeController::Instance()) {
    upgrades->onUpgradeAttributeSpeed.Add(this, &WheelMoverController::ShowUpgradeAttributeSpeedFx);
    upgrades->onUpgradeAttributeSize.Add(this, &WheelMoverController::ShowUpgradeAttributeSizeFx);
  }
}

void WheelMoverController::LaunchWithSpeedMultiplier(float multi) {
  // Fixed before the animation, so that StartMove only has to let go. A final speed of 60 with a
  // multiplier of 1.5 starts at 90.
  startSpeed = TireStatController::Instance()->GetFinalTireSpeed() * multi;
  Run()->MachineWheel->PlayAnimStartFull([self = Ref(this)] {
    // The tire may be gone by the time the animation calls back.
    if (self) self->StartMove();
  });
}

void WheelMoverController::StartMove() {
  Run()->ActionStartMove.Raise();
  Run()->MachineWheel->OnStartMove();
  engine::Audio::PlaySound(SoundType::Shoot_Wheel_Release);
  Haptics::Play(HapticKind::Warning);
  ToggleTransMeshSpeed(true);
  isStop = false;
  // From here impulses and collisions act on the body, while FixedUpdate goes on setting its way
  // forward.
  wheelBody->SetKinematic(false);
  GameManager::Instance()->SetActiveCamera(Quorvane::CameraType::Flying);
  GameManager::Instance()->ToggleFxSpeed(true);
}

void WheelMoverController::Update() {
  if (engine::Input::KeyWentDown(launchKey)) StartMove();
  UpdateTextSpeed();

  if (!isScaleTime) return;
  // Counted in scaled time from the start of the effect: at a scale of 0.5 a real second adds only
  // half a second.
  timeResetScaleTime += Time::Delta();
  if (timeResetScaleTime > kSlowMotionCooldown) {
    isScaleTime = false;
    timeResetScaleTime = 0;
  }
}

void WheelMoverController::FixedUpdate() {
  if (!_wheelController) return;  // No level yet.

  // Checked in both phases, as the tire can leave the range while it is driven and while it rolls.
  CheckOutRange();
  if (isStop) {
    // The club moves a tire that has no velocity yet; that is no rest.
    const bool rests =
        !wheelBody->IsKinematic() && glm::length(wheelBody->Velocity()) <= kRestSpeed;
    // isStop is also true before the launch, so a tire that has not come 1 unit down the track
    // cannot end the run by resting.
    if (rests && wheelBody->node->LocalPosition().z >= kOffLauncherZ) OnStop();
    return;
  }
  const float step = Time::FixedStep();
  // The way forward comes from startSpeed and not from the body's velocity: at a speed of 50 and a
  // step of 0.02 the node moves 1 unit.
  node->SetPosition(node->Position() + engine::kForward * (startSpeed * step));
  // Despite its name, decelerationDuration is the speed lost per second. At 5, with a step of 0.02
  // and a multiplier of 1, each step takes 0.1.
  startSpeed -= step * decelerationDuration * GetForwardDecelerationMultiplier();
  if (startSpeed <= kStopSpeed) OnStartStop();
}

void WheelMoverController::CheckOutRange() {
  const Vec3 position = node->LocalPosition();
  if (position.y <= kLowestY) OnStop();
  const auto track = Run()->MapQuorvaneController();
  // For a MaxDistaneMap of 600 the run ends at a local z of 500.
  if (track && position.z >= track->MaxDistaneMap() * 0.5f + kOverrun) OnStop();
}

void WheelMoverController::OnStartStop() {
  // Later calls return here, so the last push is given once per run.
  if (std::exchange(isStop, true)) return;
  Run()->ActionWheelStartStop.Raise();
  wheelBody->SetConstraints(engine::Freeze::None);
  colliderIconWheel->SetTrigger(false);
  colliderWheel->SetMaterial(nullptr);
  // FixedUpdate no longer moves the node from now on, so this push carries the tire on. Being an
  // impulse, it is divided by the mass: a body of 45 gains 10 units a second.
  wheelBody->AddForce(engine::kForward * kLastPush, engine::ForceMode::Impulse);
  GameManager::Instance()->ToggleFxSpeed(false);
}

void WheelMoverController::OnStop() { Run()->wheelController->OnEndGame(); }

void WheelMoverController::OnTriggerEnter(Ref<engine::Collider> other) {
  if (!obstacleLayers.Contains(other->node->layer)) return;
  const auto obstacle = other->node->Get<ObstacleBase>();
  if (!obstacle) return;

  // Only types that ask for no speed break here; for the others this method gives just the haptic.
  // The table needs an entry for each type that can be met, or the lookup fails.
  if (dataWheel->SubObstacleInfos.at(obstacle->TypeObstacle).VelocityAccecpt <= 0) {
    obstacle->OnBraeak(this);
    if (obstacle.As<CarObstacle>()) HightLightTime();
    AddGear(obstacle);
    SubObstacle(obstacle->TypeObstacle);
  }
  Haptics::Play(HapticKind::HeavyImpact);
}

void WheelMoverController::OnCollisionEnter(const engine::Collision& collision) {
  if (!groundLayers.Contains(collision.other->node->layer)) return;

  // Taken before the ground costs any speed. The cap grows with the mass because an impulse
  // divided by the mass is the speed gained. For a mass of 1 without a boost, a speed of 40 gives
  // 70, while 80 would give 140 and is cut to 100.
  const float speedUp = std::min(startSpeed * kBounceImpulsePerSpeed * BouncinessBoost(),
                                 kFastestBounce * wheelBody->Mass());
  SubObstacle(TypeObstacle::Ground);
  wheelBody->AddForce(engine::kUp * speedUp, engine::ForceMode::Impulse);
  engine::Audio::PlaySound(SoundType::Shoot_Wheel_Rubble_Bounce);
  Haptics::Play(HapticKind::RigidImpact);
  // Compares what is left after the ground's share, so a tire that drops below 5 in this very
  // bounce raises no smoke.
  if (startSpeed >= kStopSpeed) SpawnSmoke(collision);
}

void WheelMoverController::SpawnSmoke(const engine::Collision& collision) {
  const auto smoke =
      SimplePool::Spawn(Run()->DataFxQuorvane->fxSmoke, collision.point + engine::kUp * 0.2f,
                        engine::FromToRotation(engine::kUp, collision.normal), true);
  // Below the track's node the smoke stays with the track and does not follow the tire.
  smoke->node->SetParent(Run()->MapQuorvaneController()->node);
  smoke->PlayFx();
}

void WheelMoverController::SubObstacle(TypeObstacle typeObstacle) {
  if (typeObstacle == TypeObstacle::Destination) {
    // The wall ends the drive at any speed: the next driven step finds startSpeed at or below
    // kStopSpeed and calls OnStartStop.
    startSpeed = kStopSpeed;
  } else {
    SubSpeed(dataWheel->SubObstacleInfos.at(typeObstacle).SubSpeed);
  }
}

void WheelMoverController::SubSpeed(float subSpeed) {
  // 3 less 5 gives 0, since a negative speed would drive the tire backwards in FixedUpdate.
  startSpeed = std::max(startSpeed - subSpeed, 0.0f);
}

void WheelMoverController::AddGear(Ref<ObstacleBase> obstacle) {
  // Cars pay no gears; what they bring is the slow motion that the callers start.
  if (obstacle->TypeObstacle == TypeObstacle::Car) return;
  const int gear = dataWheel->SubObstacleInfos.at(obstacle->TypeObstacle).GearClaim;
  _wheelController->AddGearClaim(gear);
  if (gear > 0) GameManager::Instance()->UIManager()->UIShowIconBroken()->UpdateText(gear);
}

void WheelMoverController::HightLightTime() {
  // The flag stays set until Update has counted out the cooldown, so further hits in that time do
  // not restart the effect.
  if (std::exchange(isScaleTime, true)) return;
  timeScaleTween.Kill();

  // With at least 0.05 the game clock behind the cooldown keeps running and the physics step stays
  // above zero.
  const float slowest = engine::Clamp(highlightMinTimeScale, 0.05f, 1.0f);
  const auto apply = [this](float scale) { SetTimeScale(scale); };
  // Begins at the current scale, so there is no jump. On scaled time the sequence would slow
  // itself down, and OnKill gives back normal speed if it is cut short.
  timeScaleTween =
      engine::Sequence(this)
          .Append(engine::tween::Value(this, Time::Scale(), slowest, highlightInDuration, apply))
          .AppendInterval(highlightHoldDuration)
          .Append(engine::tween::Value(this, slowest, 1.0f, highlightOutDuration, apply))
          .SetUnscaled()
          .OnKill([this] { SetTimeScale(1); });
}

void WheelMoverController::SetTimeScale(float scale) {
  Time::SetScale(scale);
  // At a scale of 0.5 a step of 0.02 becomes 0.01, which keeps the number of physics steps per
  // real second. It is worked out from the remembered step, as shrinking the current one would add
  // up from call to call.
  if (defaultFixedDeltaTime) Time::SetFixedStep(*defaultFixedDeltaTime * scale);
}

void WheelMoverController::UpdateTextSpeed() {
  // Cancels the turning of the tire, so that the label stays upright.
  tranMeshSpeed->SetRotation(engine::kIdentity);
  // While rolling, 10 units a second read as 36; while driven, startSpeed is shown unconverted.
  const float shown = isStop ? glm::length(wheelBody->Velocity()) * 3.6f : startSpeed;
  textMeshSpeed->SetText(fmt::format("{}km/h", engine::RoundToInt(shown)));
}

void WheelMoverController::ToggleTransMeshSpeed(bool isOn) { tranMeshSpeed->SetActive(isOn); }

void WheelMoverController::ShowUpgradeAttributeSpeedFx() {
  upgradeAttributeSpeedFx->Play();
  WheelVibrateTween();
}

void WheelMoverController::ShowUpgradeAttributeSizeFx() {
  upgradeAttributeSizeFx->Play();
  WheelScaleUpTween();
}

void WheelMoverController::WheelVibrateTween() {
  if (!MeshWheel) return;
  const auto look = MeshWheel->node;
  // Halfway through another tween the scale is not one to come back to.
  if (!meshWheelScaleTween) _restScale = look->LocalScale();
  meshWheelScaleTween.Kill();

  // The factors apply to the rest scale: 2 with a factor of 1.2 gives 2.4, and z keeps its size.
  const Vec3 squashed = _restScale * Vec3(wheelVibrateSquashX, wheelVibrateSquashY, 1);
  meshWheelScaleTween = engine::Sequence(look)
                            .Append(engine::tween::Scale(look, squashed, wheelVibrateDownDuration)
                                        .SetEase(wheelVibrateDownEase))
                            .Append(engine::tween::Scale(look, _restScale, wheelVibrateUpDuration)
                                        .SetEase(wheelVibrateUpEase))
                            .SetUnscaled();
}

void WheelMoverController::WheelScaleUpTween() {
  const auto stats = TireStatController::Instance();
  if (!MeshWheel || !stats) return;
  meshWheelScaleTween.Kill();
  // Stored before the tween starts, so a vibration that cuts in still comes back to the new size
  // and not to one halfway there.
  _restScale = Vec3(std::max(stats->GetFinalTireSize(), 0.0001f));
  meshWheelScaleTween = engine::tween::Scale(MeshWheel->node, _restScale, wheelScaleUpDuration)
                            .SetEase(engine::Ease::InOutBack)
                            .SetUnscaled();
}

// Places the tire's size between the two references: with 1 and 3, a size of 2 gives 0.5. A
// missing or non-positive size counts as 1.
float WheelMoverController::GetSizeT01() const {
  const auto stats = TireStatController::Instance();
  const float size = stats ? stats->GetFinalTireSize() : 0;
  return engine::InverseLerp(decelSizeRefLow, decelSizeRefHigh, size > 0 ? size : 1);
}

float WheelMoverController::GetForwardDecelerationMultiplier() const {
  // With a multiplier of 2 at the high reference, a tire halfway between the references slows 1.5
  // times as fast.
  return engine::Lerp(1.0f, decelMultiplierAtHighSize, GetSizeT01());
}

float WheelMoverController::GetInitialBounceImpulseMultiplier() const {
  return engine::Lerp(bounceMulAtLowSize, bounceMulAtHighSize, GetSizeT01());
}

float WheelMoverController::GetBounceDecayFractionPerHit() const {
  return engine::Lerp(bounceDecayFracAtLowSize, bounceDecayFracAtHighSize, GetSizeT01());
}

float WheelMoverController::GetVelocityAcceptReductionByFinalSize(float finalSize,
                                                                  float velocityAccept) const {
  if (velocityAccept <= 0) return 0;
  // The reduction grows with the size above the baseline but is capped at a share of the
  // requirement. At 2 per unit, a baseline of 1 and a size of 3 it would be 4; a requirement of 10
  // with a ratio of 0.3 allows 3.
  return std::min(velocityAcceptReductionPerSize * std::max(finalSize - obstacleSizeBaseline, 0.0f),
                  engine::Clamp01(maxVelocityAcceptReductionRatio) * velocityAccept);
}
