/*
 * Lights the tire while it waits at its home position. A halo of turning rays stands behind it,
 * shown when the tire's look is set up and hidden when the launcher starts to spin. Two lamps, a
 * flickering spot and a steady fill light, are placed around the same spot and handed to the
 * scene's light controller. The run's tire and launcher must already exist, because the halo
 * follows the tire's mesh and listens to both.
 */
#include "content/run/limelight.h"

#include "content/kit/shapes.h"
#include "content/scenes/gameplay_scene.h"
#include "engine/render/light.h"
#include "game/foundation/effects/look_at_camera.h"
#include "game/foundation/levels/light_map_controller.h"
#include "game/foundation/levels/spot_ligjht_controller.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/launcher/enginess_wheel.h"
#include "game/run/tire/wheel_controller.h"
#include "game/run/tire/wheel_mover_controller.h"

namespace content {

using namespace engine;
using kit::Axis;
using kit::Model;

namespace {

constexpr Vec3 kHome = EnginessWheel::kHome;
constexpr Color kShine = Rgb(0xfff3c4);

// Unlit and free of fog, so the glow keeps its own colours at night, and double-sided, since a
// flat shape would otherwise vanish from behind.
kit::MeshOptions Glowing(Blend blend, Vec3 at = {}) {
  return {.at = at,
          .material = std::make_shared<Material>(
              Material{.blend = blend, .lit = false, .fog = false, .doubleSided = true})};
}

/// A glow and its rays, facing along z and fading toward a radius of 1.
Model Halo() {
  // The tip lies at a distance of almost exactly 1, where the fade below reaches 0.
  const Model ray =
      Model().Face({{0, 0, 0}, {-0.14f, 0.99f, 0}, {0.14f, 0.99f, 0}}, kWhite.WithAlpha(1));
  // The middle and the ring at 0.4 get an alpha of 0.9 and the ring at 0.8 gets 0, so the glow
  // fades out between the two rings. It is painted before the rays are added, which keeps their
  // own fade intact.
  return Model()
      .Lathe({{0.8f, 0}, {0.4f, 0}, {0, 0}}, Rgb(0xffe27a), {.axis = Axis::Z, .sides = 16})
      .Paint(
          [](Vec3 at, Color color) { return color.WithAlpha(glm::length(at) < 0.6f ? 0.9f : 0); })
      .Add(Model().AddAround(ray, 12, Axis::Z).Paint([](Vec3 at, Color color) {
        return color.WithAlpha(1 - glm::length(at));
      }));
}

/// Turns the rays and keeps them in proportion to the tire.
class HaloRig : public Component {
 public:
  explicit HaloRig(Ref<Node> tireLook) : _tireLook(tireLook) {}

 private:
  static constexpr float kDegreesPerSecond = 14;

  void Update() override {
    // Even a tiny tire keeps a halo of 2.4; at a scale of 1 it is 4.4.
    node->SetLocalScale(2.4f + 2 * _tireLook->LocalScale().y);
    // Scaled by the frame time, so a full turn takes about 26 seconds at any frame rate.
    const Quat turn = AngleAxis(kDegreesPerSecond * Time::Delta(), kForward);
    // Normalised each frame, or rounding errors would pile up and distort the rotation.
    node->SetLocalRotation(glm::normalize(node->LocalRotation() * turn));
  }

  Ref<Node> _tireLook;
};

void AddHalo(const RunParts& run) {
  const Ref<WheelMoverController> mover = run.tire.controller->WheelMoverController;
  // The pivot turns to the camera while its child spins, so the two rotations don't overwrite each
  // other, and hiding the pivot hides the rays too.
  const auto pivot = run.controller->node->AddChild("Halo", kHome);
  pivot->Add<LookAtCamera>();
  // Far enough back to pass behind the engine too.
  kit::AddMesh(pivot, "Rays", kit::CachedMesh("Halo", Halo), Glowing(Blend::Alpha, {0, 0, -3.4f}))
      ->Add<HaloRig>(mover->MeshWheel->node);
  mover->OnVisualInited.Add(mover, [pivot] { pivot->SetActive(true); });
  run.launcher.machine->onSpinStarted.Add(mover, [pivot] { pivot->SetActive(false); });
}

void AddNightLamps(const GameplayScene& scene, Ref<Node> parent) {
  const auto spot = parent->AddChild("LobbySpot", kHome + Vec3(4, 7, -4))->Add<Light>();
  spot->kind = Light::Kind::Spot;
  spot->color = kShine;
  spot->node->LookAt(kHome + Vec3(-0.8f, -1, 0));
  const auto flicker = spot->node->Add<Kelvro::Merge::SpotLigjhtController>();
  // The spot gets no intensity of its own here; the flicker's limits of 2.6 and 4 are given
  // instead.
  flicker->spotLight = spot;
  flicker->intensityMin = 2.6f;
  flicker->intensityMax = 4;
  flicker->randomLoopDuration = {3, 7};
  scene.lights->lobbyLightSpot = flicker;

  const auto fill = parent->AddChild("PreviewLight", kHome + Vec3(4, 1.5f, -2))->Add<Light>();
  fill->kind = Light::Kind::Point;
  fill->color = Rgb(0xbcd8ff);
  fill->intensity = 1.5f;
  fill->range = 12;
  // The light controller takes the fill lamp as a node, but the spot as its flicker component.
  scene.lights->pointLightPreview = fill->node;
}

}  // namespace

void AddLimelight(const GameplayScene& scene, const RunParts& run) {
  AddHalo(run);
  AddNightLamps(scene, run.controller->node);
}

}  // namespace content
