#include "content/run/run.h"

#include "content/levels/levels.h"
#include "content/obstacles/obstacle_tables.h"
#include "content/obstacles/obstacles.h"
#include "content/run/flight_tuning.h"
#include "content/run/limelight.h"
#include "content/run/run_screens.h"
#include "content/scenes/gameplay_scene.h"
#include "content/tires/tire_trails.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "game/foundation/camera/camera_type.h"
#include "game/foundation/effects/fx_controller.h"
#include "game/foundation/flow/game_manager.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/launcher/enginess_wheel.h"
#include "game/run/launcher/ui_select_force.h"
#include "game/run/tire/wheel_controller.h"
#include "game/run/tire/wheel_mover_controller.h"

namespace content {

using namespace engine;
using Quorvane::CameraType;

namespace {

constexpr Vec3 kHome = EnginessWheel::kHome;

/// The launcher gives these cameras their targets at every level.
void AddCameras(const GameplayScene& scene, Ref<WheelMoverController> tire,
                GameQuorvaneController& run) {
  // From the right and level with the tire, which then shows its face and stands on the horizon.
  const auto lobby = scene.AddCamera(CameraType::Lobby);
  lobby->fieldOfView = 66;
  lobby->node->SetPosition(kHome + Vec3(6.7f, 0.35f, -7.9f));
  lobby->node->LookAt(kHome + Vec3(-0.45f, -0.8f, -0.3f));

  const auto aim = scene.AddCamera(CameraType::Tire);
  aim->followOffset = {-0.1f, 6.4f, -12.4f};
  aim->followDamping = {0.25f, 0, 0};
  aim->node->SetRotation(Euler(22, -1.5f, 0));

  // Rigid along the road, or a fast tire would leave it behind; soft in height, to show the bounce.
  const auto flying = scene.AddCamera(CameraType::Flying);
  flying->fieldOfView = 66;
  flying->followDamping = {0.3f, 0.7f, 0};
  flying->node->SetRotation(Euler(kChaseAngles));
  // It stands back from a large tire, which would hide what it is about to hit.
  run.ActionStartMove.Add(flying, [flying, tire] {
    const float radius = tire->MeshWheel->node->LocalScale().y;
    flying->followOffset = Vec3(1.3f, 3, -7.2f) + Vec3(0, 1.5f, -1.5f) * radius;
  });

  // The end game circles it around the tire, above the tallest car and the wall's rubble.
  const auto end = scene.AddCamera(CameraType::Endgame);
  end->node->SetPosition({0, 6.4f, 0});
  end->fieldOfView = 72;
  end->lookOffset = {0, 1.2f, 0};
  end->smoothing = 0.15f;

  auto& blends = scene.camera->node->Get<CameraBrain>()->customBlends;
  blends.push_back({.from = aim, .to = flying, .duration = 0.3f});
  // The long way back to the workshop is over before the loading overlay clears.
  blends.push_back({.from = end, .duration = 0.1f});
}

/// Streaks that rush past the edges of the picture.
void AddSpeedLines(const GameplayScene& scene) {
  const auto node = scene.camera->node->AddChild("SpeedLines", {0, 0, 12});
  const auto fx = node->Add<Kelvro::FxController>();
  fx->isParticle = true;
  fx->particles = {node->Add<ParticleSystem>(
      ParticleSettings{.loop = true,
                       .playOnEnable = false,
                       .rate = 90,
                       .direction = -kForward,
                       .spread = 0,
                       .radius = 4.4f,
                       .innerRadius = 2.6f,
                       .worldSpace = false,
                       .lifetime = {0.25f},
                       .speed = {36, 46},
                       .size = {0.05f, 0.09f},
                       .alphaOverLife = Curve::Polyline({{0, 0}, {0.4f, 0.6f}, {1, 0.6f}}),
                       .look = ParticleSettings::Look::Streak,
                       .stretch = 0.09f})};
  scene.game->fxSpeed = fx;
}

}  // namespace

void LoadRunData() {
  FlightTuning::Get();
  ObstacleKindTable();
  CarPartTable();
  LevelTable();
  LoopMapTable();
}

RunParts BuildRun(const GameplayScene& scene) {
  const auto node = scene.root->AddChild("Run");
  const auto run = node->Add<GameQuorvaneController>();
  scene.game->gameQuorvaneController = run;
  run->DataObs = CarPartTable();
  run->DataLevelLoop = LoopMapTable();
  run->PhysicObs = DebrisMaterial();
  run->DataFxQuorvane =
      std::make_shared<Kelvro::Merge::DataFxQuorvane>(Kelvro::Merge::DataFxQuorvane{
          .fxExploseGas = GasBurstTemplate(), .fxSmoke = GroundSmokeTemplate()});

  const Tire tire = BuildTire(run);
  AddTireTrail(run, tire);
  const Launcher launcher = BuildLauncher(node, tire.controller->node);
  run->wheelController = tire.controller;
  run->MachineWheel = launcher.machine;
  run->UISelectForce = BuildForceSlider(scene);

  BuildRunHud(scene);
  AddCameras(scene, tire.controller->WheelMoverController, *run);
  AddSpeedLines(scene);
  const RunParts parts{.controller = run, .launcher = launcher, .tire = tire};
  AddLimelight(scene, parts);
  return parts;
}

}  // namespace content
