/*
 * Assembles the tire: a node with the body and the mover, and below it a look that is drawn and a
 * hull that collides. After the build, events drive it: when the visuals are ready the hull and
 * the speed label are fitted to them, the start of the move sets the flight mass and freezes the
 * body's rotation, and the start of the stop gives the body its rolling mass and spin. Sounds and
 * bursts are attached here too. The mesh renderer has to be in place before the speed label is
 * added, which reads it.
 */
#include "content/run/tire.h"

#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/layers.h"
#include "content/obstacles/obstacle_tables.h"
#include "content/run/flight_tuning.h"
#include "content/tires/tire_models.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/world_label.h"
#include "game/foundation/common/transform_presetor.h"
#include "game/foundation/effects/trigger_events.h"
#include "game/merge/progress/merge_data_manager.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/launcher/enginess_wheel.h"
#include "game/run/tire/wheel_controller.h"
#include "game/run/tire/wheel_mover_controller.h"

namespace content {

using namespace engine;

namespace {

/// Fits the tire's body to its look and its speed. In flight only the look spins, since the corners
/// of a spinning hull would make every bounce a different one.
class TireRig : public Component {
 public:
  Ref<WheelMoverController> mover;
  // Carries the mesh renderer; Update turns this node alone.
  Ref<Node> look;
  // Carries both colliders and takes only the scale of the look, never its rotation.
  Ref<Node> hull;

  // Runs when the visuals are ready and again at launch, so the colliders have the size that the
  // tire shows at that moment.
  void FitHull() { hull->SetLocalScale(look->LocalScale()); }

  // The mass follows the start speed: a launch twice as fast gets a body twice as heavy. The hull
  // is fitted first, because its scale is also the radius that Spin() divides by.
  void BeginFlight() {
    FitHull();
    mover->WheelBody()->SetMass(FlightTuning::Get().massPerSpeed * mover->StartSpeed());
    mover->WheelBody()->SetConstraints(Freeze::Rotation);
  }

  // Puts the fixed mass back and sets the body turning by the same Spin() that Update uses, so it
  // starts at the rate at which the look has been turning.
  void BeginRoll() {
    mover->WheelBody()->SetMass(FlightTuning::Get().mass);
    mover->WheelBody()->SetAngularVelocity(kRight * Spin());
  }

 private:
  /// Any faster and the tread would seem to stand still or run backwards.
  static constexpr float kMaxSpin = 17;

  // The rate comes from the start speed, not the current one, so it stays even while the tire
  // slows down. It is speed over radius, with the hull's scale as the radius: speed 30 at scale 2
  // gives 15 radians per second, while at scale 1.5 it would be 20 and is cut to 17.
  void Update() override {
    if (mover->IsStop()) return;
    const Quat turn = AngleAxis(Spin() * kRadToDeg * Time::Delta(), kRight);
    // Multiplied on the right, the turn is about the look's own axle. Normalizing keeps rounding
    // errors from piling up over many frames.
    look->SetLocalRotation(glm::normalize(look->LocalRotation() * turn));
  }

  /// Radians per second.
  float Spin() const { return std::min(mover->StartSpeed() / hull->LocalScale().y, kMaxSpin); }
};

// The body goes on the tire's node and the colliders on the hull below it, so the hull can be
// resized without scaling the label, the trail mount and whatever else hangs on the node.
void AddBody(WheelMoverController& mover, Ref<Node> hull) {
  const FlightTuning& tuning = FlightTuning::Get();
  mover.wheelBody = mover.node->Add<RigidBody>();
  // Kinematic from the start, so that gravity and contacts do not move the tire while it waits at
  // home.
  mover.wheelBody->SetKinematic(true);
  mover.wheelBody->SetDamping(tuning.linearDamping, tuning.angularDamping);
  mover.wheelBody->sweepsTriggers = true;
  mover.decelerationDuration = tuning.deceleration;
  mover.decelSizeRefLow = tuning.smallSize;
  mover.decelSizeRefHigh = tuning.largeSize;
  mover.decelMultiplierAtHighSize = tuning.largeDecelerationShare;

  mover.colliderWheel = hull->Add<MeshCollider>();
  mover.colliderIconWheel = hull->Add<MeshCollider>();
  // The tire brings no friction of its own to a contact; its slowing is tuned through the damping
  // and deceleration values above.
  mover.physicMaterial = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = 0});
  mover.groundLayers = LayerMask::Of(layer::kGround);
  mover.obstacleLayers = LayerMask::Of(layer::kObstacle);
}

void AddSpeedLabel(WheelMoverController& mover) {
  // The holder is kept upright, so the text keeps its place however the tire tumbles.
  mover.tranMeshSpeed = mover.node->AddChild("Speed");
  mover.tranMeshSpeed->SetActive(false);
  const auto text = mover.tranMeshSpeed->AddChild("Text");
  text->SetLocalRotation(Euler(kChaseAngles));
  // Behind and beside the tire: off the road ahead, and off the trail.
  mover.OnVisualInited.Add(&mover, [text, look = mover.MeshWheel->node] {
    // Moves outwards with the size of the tire: x is 1.78 at scale 1 and 2.26 at scale 2. Height
    // and distance stay fixed.
    text->SetLocalPosition({1.3f + 0.48f * look->LocalScale().y, 0.9f, -3.9f});
  });
  mover.textMeshSpeed =
      text->Add<WorldLabel>(WorldLabel::Style{.height = 0.35f, .outlineColor = palette::kInk});
}

/// The thump of every bounce is joined by the ring of what the tire is made of.
void AddBounceSound(Ref<WheelMoverController> mover) {
  mover->node->Add<Kelvro::ColligerEvent>()->onEnterCollision.Add(
      mover, [mover](const Collision& hit) {
        // Hits on anything but the ground, such as obstacles, add no sound here.
        if (!mover->groundLayers.Contains(hit.other->node->layer)) return;
        // Read at each hit and not once at build time, so the sound follows a tier that has
        // changed since.
        const int tier = Kelvro::Merge::MergeDataManager::GetCurrentHighestTier();
        // Tiers count from 1 and the sounds from 0, so tier 3 asks for sound 2. The saturating
        // step cannot wrap around at the lowest int, and an empty result plays nothing.
        if (const auto sound = TireBounceSound(SaturatingAdd(tier, -1))) Audio::PlaySound(*sound);
      });
}

// Serves the speed upgrade as it is, and the launch burst as a base that overrides direction,
// spread, speed and colors. A change to the other values shows in both.
ParticleSettings Sparks() {
  return {.duration = 0.1f,
          .playOnEnable = false,
          .burst = 48,
          .direction = kRight,
          .spread = 100,
          .radius = 1.2f,
          .innerRadius = 0.8f,
          .lifetime = {0.35f, 0.6f},
          .speed = {6, 11},
          .size = {0.2f, 0.34f},
          .drag = 2,
          .colors = {palette::kRed, palette::kOrange, kWhite},
          .alphaOverLife = Curve::Polyline({{0, 1}, {0.6f, 1}, {1, 0}}),
          .look = ParticleSettings::Look::Streak};
}

// Gravity points up here, which makes the stars rise, and the drag holds them back. Each grows to
// full size in the first fifth of its life and then shrinks to nothing.
ParticleSettings RisingStars() {
  return {.duration = 0.1f,
          .playOnEnable = false,
          .burst = 22,
          .direction = kRight,
          .spread = 100,
          .radius = 1.9f,
          .innerRadius = 1.1f,
          .lifetime = {0.6f, 0.9f},
          .speed = {2, 5},
          .size = {0.6f, 1.1f},
          .spin = {-180, 180},
          .gravity = {0, 7, 0},
          .drag = 1.5f,
          .colors = {palette::kGreen, palette::kTeal, kWhite},
          .sizeOverLife = Curve::Polyline({{0, 0}, {0.2f, 1}, {1, 0}}),
          .look = ParticleSettings::Look::Star};
}

/// A burst with a ring that spreads around it.
Ref<ParticleSystem> AddBurst(Ref<Node> node, const ParticleSettings& burst, Color ring) {
  // The ring is one particle that does not move: its size curve takes it from 0.3 of 8, which is
  // 2.4, up to 8 while it fades. It is a child of the burst's node, and the caller gets a
  // reference to the burst alone.
  node->AddChild("Ring")->Add<ParticleSystem>(
      ParticleSettings{.duration = 0,
                       .playOnEnable = false,
                       .burst = 1,
                       .lifetime = {0.35f},
                       .speed = {0},
                       .size = {8},
                       .colors = {ring},
                       .sizeOverLife = {{0, 0.3f, 2, 2}, {1, 1}},
                       .alphaOverLife = Curve::Polyline({{0, 1}, {0.4f, 0.8f}, {1, 0}}),
                       .look = ParticleSettings::Look::Ring});
  return node->Add<ParticleSystem>(burst);
}

/// Marks the hit that sends the tire off.
void AddLaunchBurst(GameQuorvaneController& run, Ref<Node> tire) {
  ParticleSettings sparks = Sparks();
  sparks.direction = kForward;
  sparks.spread = 60;
  sparks.speed = {14, 26};
  sparks.colors = {palette::kYellow, kWhite};
  const auto burst = AddBurst(run.node->AddChild("LaunchBurst"), sparks, kWhite);
  // The burst hangs under the run and not under the tire, so it is moved to the tire at the moment
  // of launch and then stays where the hit was.
  run.ActionStartMove.Add(burst, [burst, tire] {
    burst->node->SetPosition(tire->Position());
    burst->Play();
  });
}

}  // namespace

Tire BuildTire(Ref<GameQuorvaneController> run) {
  const auto node = run->node->AddChild("Tire");
  node->layer = layer::kTire;
  const auto mover = node->Add<WheelMoverController>();
  mover->launchKey = Key::None;
  mover->dataWheel = ObstacleKindTable();
  mover->wheelTransformPreset = node->Add<TransformPresetor>();
  // Captured before BuildRun passes the node on to the launcher, so this is the transform of the
  // fresh node.
  mover->wheelTransformPreset->CapturThisTransform();

  const auto rig = node->Add<TireRig>();
  rig->mover = mover;
  rig->look = node->AddChild("Look");
  rig->hull = node->AddChild("Hull");
  mover->OnVisualInited.Add(rig, &TireRig::FitHull);
  run->ActionStartMove.Add(rig, &TireRig::BeginFlight);
  run->ActionWheelStartStop.Add(rig, &TireRig::BeginRoll);

  mover->MeshWheel = mover->MeshRenderWheel = rig->look->Add<MeshRenderer>();
  // The shadow is drawn from a plain cylinder with 14 sides, lying along X, the axis that the look
  // spins about. It is cached under its name, so a change to the shape belongs in this one
  // function.
  mover->MeshWheel->shadowMesh = kit::CachedMesh("TireShadow", [] {
    return kit::Model().Cylinder(1, 0.8f, kWhite, {.axis = kit::Axis::X, .sides = 14});
  });
  AddBody(*mover, rig->hull);
  AddSpeedLabel(*mover);
  AddBounceSound(mover);

  // Upgrades are bought only while the tire is at home, where these stay upright.
  const auto effects = run->node->AddChild("UpgradeEffects", EnginessWheel::kHome);
  mover->upgradeAttributeSpeedFx = AddBurst(effects->AddChild("Speed"), Sparks(), palette::kOrange);
  mover->upgradeAttributeSizeFx =
      AddBurst(effects->AddChild("Size"), RisingStars(), palette::kGreen);
  AddLaunchBurst(*run, node);

  const auto controller = node->Add<WheelController>();
  controller->WheelMoverController = mover;
  // The mount is a child of the tire's node and not of the look, so a trail on it is not turned by
  // the look's spin.
  return {.controller = controller, .trailMount = node->AddChild("TrailMount")};
}

}  // namespace content
