/*
 * Holds what the obstacles have in common: the trigger that reports a hit, loose debris that
 * tidies itself away, and the burst of chips and stars at an impact. AddDebris gives a piece its
 * mesh, body and a Litter component, which from then on watches the distance to the main camera.
 * AddImpactBurst takes the tire's speed from ImpactSpeed and passes it through AheadOfTire, so the
 * particles outrun the tire.
 */
#include "content/obstacles/obstacle_kit.h"

#include "content/layers.h"
#include "content/obstacles/obstacles.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/run/obstacles/obs_collider_check.h"
#include "game/run/tire/wheel_mover_controller.h"

namespace content {

using namespace engine;

namespace {

constexpr float kDebrisDrawDistance = 90;
constexpr float kLensClearance = 3;
constexpr float kBurstSeconds = 1.2f;

/// Puts a piece away once the camera has left it out of sight, since even a body at rest adds to
/// every physics step. Also hides a piece that is near enough to fill the picture.
class Litter : public Component {
 public:
  // The mesh is read right here, so the renderer must already have one. Larger pieces get a larger
  // distance, since their surface reaches closer to the camera than their centre.
  explicit Litter(Ref<MeshRenderer> renderer)
      : _renderer(renderer),
        _tooNear(kLensClearance + glm::length(renderer->Mesh()->Bounds().Extents())) {}

 private:
  void FixedUpdate() override {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 toCamera = camera->node->Position() - node->Position();
    _renderer->SetEnabled(glm::length(toCamera) > _tooNear);
    // Just the z distance counts, and just when the camera is ahead of the piece, so debris still
    // in front of it is kept. At 90 the piece is also past its draw distance, so nobody sees it
    // go.
    if (toCamera.z > kDebrisDrawDistance) node->SetActive(false);
  }

  Ref<MeshRenderer> _renderer;
  float _tooNear;
};

/// Aims particles so that, seen from a tire at `speed`, they fan out upward and draw ahead.
ParticleSettings AheadOfTire(float speed, ParticleSettings settings) {
  constexpr float kLead = 9;
  constexpr float kRise = 7;
  constexpr float kFan = 8;
  // Particles move 9 faster than the tire along z. At a speed of 40 the velocity is (0, 7, 49)
  // with a length of about 49.5.
  const Vec3 velocity(0, kRise, speed + kLead);
  const float length = glm::length(velocity);
  settings.duration = 0;
  settings.direction = velocity / length;
  // The angle shrinks as the speed grows, so the sideways motion stays near 8: about 35 degrees
  // for a standing tire, about 9 degrees at a speed of 40.
  settings.spread = std::atan(kFan / length) * kRadToDeg;
  settings.speed = {length - 5, length + 7};
  return settings;
}

MeshPtr ChipMesh() {
  return kit::CachedMesh("Chip", [] {
    return kit::Model().Extrude({{-0.6f, -0.4f}, {0.6f, -0.3f}, {0.1f, 0.7f}}, 0.4f, kWhite,
                                {.glow = 0.3f});
  });
}

}  // namespace

void AddTrigger(Ref<ObstacleBase> obstacle, TypeObstacle kind, Vec3 size, Vec3 center) {
  const Ref<Node> node = obstacle->node;
  node->layer = layer::kObstacle;
  const Ref<Collider> box = node->Add<BoxCollider>(size, center);
  box->SetTrigger(true);
  const auto checker = node->Add<Kelvro::Merge::ObsColliderCheck>();
  checker->colliderCheck = box;
  // Obstacle and checker have to know each other, so the links are set in both directions. The
  // checker gets its collider before its owner.
  checker->InitOwner(obstacle);
  obstacle->TypeObstacle = kind;
  obstacle->colliderBase = box;
  obstacle->ObsColliderCheck = checker;
}

Ref<RigidBody> AddDebris(Ref<Node> parent, std::string name, MeshPtr mesh, Vec3 at) {
  const Ref<Node> node = kit::AddMesh(parent, std::move(name), std::move(mesh),
                                      {.at = at, .drawDistance = kDebrisDrawDistance});
  node->layer = layer::kDebris;
  // Comes after AddMesh, because Litter needs the renderer and its mesh. The body has no collider
  // yet; callers add one that fits.
  node->Add<Litter>(node->Get<MeshRenderer>());
  const Ref<RigidBody> body = node->Add<RigidBody>();
  body->SetDamping(0.3f, 0.8f);
  return body;
}

void AddImpactBurst(const ObstacleBase& obstacle, std::vector<Color> colors, int chips) {
  const float speed = ImpactSpeed(obstacle);
  // The burst gets a pose of its own, one unit above the obstacle and without its rotation, so the
  // particles fly down the road however the obstacle is turned. The callback may run just once, as
  // it moves the colours out.
  const Ref<Node> burst = Build(obstacle.node, "Burst", [&](Ref<Node> node) {
    node->SetPose(obstacle.node->Position() + kUp, kIdentity);
    node->Add<ParticleSystem>(AheadOfTire(speed, {.burst = chips,
                                                  .radius = 0.9f,
                                                  .lifetime = {0.7f, kBurstSeconds - 0.1f},
                                                  .size = {0.25f, 0.75f},
                                                  .spin = {300, 900},
                                                  .gravity = {0, -14, 0},
                                                  .drag = 0.25f,
                                                  .colors = std::move(colors),
                                                  .sizeOverLife = {{0, 1}, {0.7f, 1}, {1, 0}},
                                                  .look = ParticleSettings::Look::Solid,
                                                  .mesh = ChipMesh()}));
    node->Add<ParticleSystem>(AheadOfTire(speed, {.burst = 3,
                                                  .radius = 1.5f,
                                                  .innerRadius = 0.7f,
                                                  .lifetime = {0.15f, 0.3f},
                                                  .size = {1.2f, 2.2f},
                                                  .spin = {-200, 200},
                                                  .colors = {kWhite, Rgb(0xffe45c)},
                                                  .sizeOverLife = {{0, 0.6f}, {0.25f, 1}, {1, 0}},
                                                  .look = ParticleSettings::Look::Star}));
  });
  // Chips live 1.1 seconds at most and stars 0.3, so both are gone before the node is destroyed at
  // 1.2.
  DestroyAfter(burst, kBurstSeconds);
}

float ImpactSpeed(const ObstacleBase& obstacle) {
  // Without a wheel mover the speed counts as 0, and the burst still flies forward at the lead
  // that AheadOfTire adds.
  return obstacle.wheelMoverController ? obstacle.wheelMoverController->StartSpeed() : 0;
}

PhysicsMaterialPtr DebrisMaterial() {
  // Makes a new material on every call, so a caller that wants its pieces to share one has to keep
  // the pointer.
  return std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = 0.8f, .bounciness = 0.2f});
}

}  // namespace content
