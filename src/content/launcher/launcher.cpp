#include "content/launcher/launcher.h"

#include "content/kit/shapes.h"
#include "content/launcher/launcher_models.h"
#include "game/run/launcher/enginess_wheel.h"
#include "game/run/paths/path_follower_controller.h"

namespace content {

using namespace engine;

namespace {

/// The road, as the machine sees it.
constexpr float kRoadY = -EnginessWheel::kHome.y;

MaterialPtr UnlitMaterial(Blend blend) {
  return std::make_shared<Material>(Material{.blend = blend, .lit = false, .doubleSided = true});
}

/// The club swings level, like a bat: `swing` degrees forward of pointing right, `lift` upward.
Ref<Node> AddClubPose(Ref<Node> machine, std::string name, float swing, float lift) {
  const auto pose = machine->AddChild(std::move(name), {-2.3f, 0, -1.7f});
  pose->SetLocalRotation(Euler(0, -swing, lift - 90));
  return pose;
}

void AddStrikePoses(EnginessWheel& machine) {
  const auto poses = machine.node->AddChild("Poses");
  machine.transformClubInit = AddClubPose(poses, "ClubRest", -112, 105);
  // At rest it leans over the engine, clear of the lobby's buttons.
  machine.transformClubInit->SetLocalRotation(Euler(11, 0, -13) *
                                              machine.transformClubInit->LocalRotation());
  machine.transformClubStartAnim = AddClubPose(poses, "ClubReady", -76, 35);
  machine.transformClubMove_1 = AddClubPose(poses, "ClubFirstHit", 10, 0);
  machine.transformClubMove_2 = AddClubPose(poses, "ClubSecondHit", 15, 0);
  machine.wheelStartAnim = poses->AddChild("TireRest");
  // The rotor still turns the tire between the hits, so this offset makes it wobble, knocked loose.
  machine.wheelMove_1 = poses->AddChild("TireLoose", {0.2f, 0, 0.14f});
  machine.wheelMove_2 = poses->AddChild("TireAway", {0, -0.6f, 4.2f});
  // The second hit lands at full speed, and the tire keeps that speed into its flight.
  machine.finalClubEase = Ease::InCubic;
  machine.finalWheelEase = Ease::Linear;
  machine.wheelHitScaleY = 0.9f;
}

Ref<Quorvane::PathFollowerController> AddAimArrows(Ref<Node> machine) {
  const auto node = machine->AddChild("AimArrows");
  node->SetActive(false);

  constexpr float kLow = kRoadY + 0.3f;
  const auto path = node->Add<Path>();
  path->SetPoints({{0, -2.25f, 4.2f},
                   {0, -2.9f, 8},
                   {0, -4.1f, 13},
                   {0, kLow, 19},
                   {0, kLow, 26},
                   {0, kLow, 40}});

  const auto arrows = node->Add<Quorvane::PathFollowerController>();
  arrows->pathComponent = path;
  arrows->presetInstanceCount = 11;
  arrows->pathFollowerTemplate = {
      "Arrow", [material = UnlitMaterial(Blend::Opaque)](Ref<Node> arrow) {
        arrow->Add<PathFollower>()->speed = 7;
        arrow->Add<MeshRenderer>(ChevronMesh(), material)->castsShadow = false;
      }};
  return arrows;
}

Ref<Node> AddAimLane(Ref<Node> machine) {
  const auto lane = kit::AddMesh(machine, "AimLane", AimLaneMesh(),
                                 {.at = {0, kRoadY + 0.08f, 4},
                                  .material = UnlitMaterial(Blend::Alpha),
                                  .castsShadow = false});
  lane->SetActive(false);
  return lane;
}

}  // namespace

Launcher BuildLauncher(Ref<Node> parent, Ref<Node> tire) {
  kit::AddMesh(parent, "Tower", TowerMesh(), {.shadow = TowerShadowMesh()});

  const auto node = parent->AddChild("Launcher", EnginessWheel::kHome);
  // What rides on the tower casts no shadow: it would fall on the ground, far from its source.
  kit::AddMesh(node, "Carriage", CarriageMesh(), {.castsShadow = false});
  const auto machine = node->Add<EnginessWheel>();
  AddStrikePoses(*machine);

  machine->transformRotate = kit::AddMesh(node, "Rotor", RotorMesh(), {.castsShadow = false});
  machine->rotateAxis = kRight;
  machine->rotateSpeed = 620;
  machine->transformWheel = tire;
  tire->SetParent(machine->transformRotate, false);

  const auto engineMount = node->AddChild("EngineMount", {-2.1f, 0, 0});
  const auto clubMount = node->AddChild("ClubMount");
  clubMount->SetPose(machine->transformClubInit->Position(),
                     machine->transformClubInit->Rotation());
  machine->transformClub = clubMount;

  machine->transforCamFlow = node->AddChild("CameraAnchor");
  machine->transShoot = AddAimLane(node);
  machine->pathFollowerController = AddAimArrows(node);
  return {.machine = machine, .engineMount = engineMount, .clubMount = clubMount};
}

}  // namespace content
