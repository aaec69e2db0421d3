/*
 * Breaks a car into its parts and decides which of them pay. InitCar prepares each part: panes get
 * hidden shards, and other parts become their own single fragment. When the car breaks, CheckBreak
 * marks the paying parts and claims their gears, and only then are the parts told to break. A
 * marked part queues its icon as it comes apart, so the marks have to be set first.
 */
#include "game/run/obstacles/car_obstacle.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/common/simple_pool.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/hud/ui_show_icon_broken.h"
#include "game/run/obstacles/fx_obj.h"
#include "game/run/tire/wheel_controller.h"

using engine::MeshCollider;
using engine::Node;
using engine::Ref;
using engine::RigidBody;
using engine::Vec3;
using Quorvane::UpgradeAttribute::UpgradeAttributeController;

namespace {

// The limits differ in kind: the two middle ones include their level, while the last starts at 41.
// At level 26 glass, mirrors, BreakFly and doors pay; at 40 still nothing more does.
bool PaysAtSizeLevel(TypePartCar kind, int level) {
  switch (kind) {
    case TypePartCar::Glass:
    case TypePartCar::Mirror:
      return true;
    case TypePartCar::BreakFly:
      return level >= 10;
    case TypePartCar::Door:
      return level >= 26;
    default:
      return level > 40;
  }
}

/// The node's mesh collider, added when missing, around the mesh that the node shows.
Ref<MeshCollider> FitCollider(Ref<Node> node, bool trigger) {
  const Ref<MeshCollider> collider = node->GetOrAdd<MeshCollider>();
  // Without a renderer the collider keeps whatever mesh it has.
  if (const auto renderer = node->Get<engine::MeshRenderer>()) collider->SetMesh(renderer->Mesh());
  collider->SetTrigger(trigger);
  return collider;
}

}  // namespace

void CarPartsObs::InitRigi() {
  transRigi = node->Parent()->Child(1);
  // Cleared first, so that preparing a pane again does not list its shards twice.
  rbBreak.clear();
  MeshColliders.clear();
  for (const Ref<Node> shard : transRigi->Children()) {
    rbBreak.push_back(shard->GetOrAdd<RigidBody>());
    MeshColliders.push_back(FitCollider(shard, false));
    shard->SetActive(false);
  }
  // The pane itself is what gets hidden when the shards appear.
  TransformIconObs = node;
  colliderBase = FitCollider(node, true);
}

void CarPartsObs::InitRigiCollider() {
  const Ref<RigidBody> body = node->GetOrAdd<RigidBody>();
  // Kinematic and a trigger until the break, so the part neither falls nor blocks anything.
  body->SetKinematic(true);
  rbBreak = {body};
  MeshColliders = {FitCollider(node, true)};
}

void CarPartsObs::ApplyToFragments() {
  if (isShowCoin) {
    Quorvane::GameManager::Instance()->UIManager()->UIShowIconBroken()->AddIcon(TypePartCar);
  }
  // Hidden before the loop below, which switches the node of each fragment on.
  engine::SetActiveIfSet(TransformIconObs, false);
  for (const Ref<RigidBody> body : rbBreak) {
    if (!body) continue;
    body->SetMass(minMass);
    // A kinematic body ignores forces, so this has to come before the shards are thrown.
    body->SetKinematic(false);
    body->node->SetActive(true);
  }
  MakeFragmentsSolid();

  glassBreakImpulse = kShardImpulse;
  glassBreakAngleOffset = 30;
  glassBreakImpulseJitter = 0.3f;
  const Vec3 direction = node->ToWorldDirection(engine::Normalized(glassBreakDirectionLocal));
  for (const Ref<RigidBody> body : rbBreak) {
    // A part that is its own fragment gets no push and simply drops.
    if (body && body->node != node) ThrowShard(*body, direction);
  }
}

// Tilts the direction at random about the part's up and right axes, by up to 30 degrees each way
// after a break. With an impulse of 0.1 and a jitter of 0.3, a shard gets between 0.07 and 0.13.
void CarPartsObs::ThrowShard(RigidBody& shard, Vec3 direction) const {
  const auto within = [](float limit) { return engine::Random().Range(-limit, limit); };
  const engine::Quat yaw = engine::AngleAxis(within(glassBreakAngleOffset), node->Up());
  const engine::Quat pitch = engine::AngleAxis(within(glassBreakAngleOffset), node->Right());
  const float impulse = glassBreakImpulse * (1 + within(glassBreakImpulseJitter));
  shard.AddForce(engine::Normalized(yaw * pitch * direction) * impulse, engine::ForceMode::Impulse);
}

void CarObstacle::CheckMove() {
  if (DistanceMove <= 0) return;
  // The goal is worked out once, from where the car stands and faces now.
  const Vec3 goal = node->Position() + node->Forward() * DistanceMove;
  tweenMove = engine::tween::Move(node, goal, timeMove).SetDelay(delayMove);
}

void CarObstacle::ApplyToFragments() {
  // Otherwise the tween would keep driving the wreck on.
  StopMove();
  typePartCarsShow.clear();
  rendererCar->node->SetActive(false);
  objDie->SetActive(true);
  CheckBreak();
  for (const Ref<CarPartsObs> part : carPartsObs) part->OnBraeak(wheelMoverController);
  SpawnGasBursts();
  engine::Audio::PlaySound(Quorvane::SoundType::Shoot_Car_Impacts);
}

// Adds a kind to `typePartCarsShow` as soon as it pays, and ShouldShowCoin looks there, so the
// second of two doors brings nothing. The gears are claimed right here, whereas the icon carries
// the same amount to the HUD later.
void CarObstacle::CheckBreak() {
  const Ref<GameQuorvaneController> run = GameQuorvaneController::Instance();
  const int level = UpgradeAttributeController::Instance()->Info().SizeLevel();
  for (const Ref<CarPartsObs> part : carPartsObs) {
    if (!ShouldShowCoin(level, part)) continue;
    part->SetShowCoin();
    typePartCarsShow.push_back(part->TypePartCar);
    run->wheelController->AddGearClaim(run->DataObs->NumbCoinPartCar(part->TypePartCar));
  }
}

void CarObstacle::InitCar() {
  for (const Ref<CarPartsObs> part : carPartsObs) {
    if (part->TypePartCar == ::TypePartCar::Glass) {
      part->InitRigi();
    } else {
      part->InitRigiCollider();
    }
  }
}

bool CarObstacle::ShouldShowCoin(int level, Ref<CarPartsObs> part) const {
  return PaysAtSizeLevel(part->TypePartCar, level) &&
         std::ranges::find(typePartCarsShow, part->TypePartCar) == typePartCarsShow.end();
}

void CarObstacle::SpawnGasBursts() const {
  const auto& gas = GameQuorvaneController::Instance()->DataFxQuorvane->fxExploseGas;
  for (const Ref<Node> point : tranSpawnFx) {
    const Ref<FxObj> burst = SimplePool::Spawn(gas, point->Position(), engine::kIdentity, true);
    // The scale is set after the parent, since it is relative to it; the random size keeps the
    // bursts from looking alike.
    burst->node->SetParent(point);
    burst->node->SetLocalScale(engine::Random().Range(0.5f, 1.0f));
    burst->PlayFx();
  }
}
