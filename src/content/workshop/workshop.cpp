/*
 * Builds the merge workshop under the scene root and wires its parts into one `MergeSystem`. The
 * small helpers each create nodes and components, fill in their references and mostly hand back
 * the piece, which `BuildWorkshop` stores in the system. Order counts: the detector indexes the
 * board's finished spots, and the pointer targets need the surface made by `AddScreens` and the
 * bin made by `AddDetector`. The finished system is passed to the game manager last.
 */
#include "content/workshop/workshop.h"

#include "content/layers.h"
#include "content/workshop/board_tires.h"
#include "content/workshop/garage.h"
#include "content/workshop/shredder.h"
#include "content/workshop/workshop_layout.h"
#include "content/workshop/workshop_screens.h"
#include "content/workshop/workshop_tables.h"
#include "engine/render/light.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "game/foundation/camera/camera_controller.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/levels/light_map_controller.h"
#include "game/foundation/levels/spot_ligjht_controller.h"
#include "game/merge/effects/tire_merge_animator.h"
#include "game/merge/input/input_controller.h"
#include "game/merge/input/pointer_input_handler.h"
#include "game/merge/mechanics/mechanic_detector.h"
#include "game/merge/mechanics/recycle_bin.h"
#include "game/merge/system/merge_system.h"

namespace content {

using namespace engine;
using namespace Kelvro::Merge;
using namespace workshop;

namespace {

// Index 5 is column 1, row 1, so `SpotPosition` gives x = -1.21 and z = 1.31 before the shift. The
// trigger's footprint comes from the same `kCell` that spaces the spots.
Ref<Spot> AddSpot(Ref<Node> board, int index) {
  // A little toward the camera, from where the tire then seems to lie in the middle of its pad.
  const Ref<Node> node = board->AddChild("Spot_" + std::to_string(index),
                                         SpotPosition(index, kTireHeight) - kForward * 0.25f);
  // The detector's mask holds this layer alone, so a spot on another layer would not be found by
  // its scan.
  node->layer = layer::kBoardMechanic;
  const auto spot = node->Add<Spot>();
  // The id is the node's name, "Spot_0" to "Spot_15", so renaming nodes changes the ids too.
  spot->spotId = node->name;
  spot->tirePosition = node;
  spot->baseCollider = node->Add<BoxCollider>(Vec3(kCell.x, 0.5f, kCell.y));
  spot->baseCollider->SetTrigger(true);
  return spot;
}

Ref<Board> AddBoard(Ref<Node> workshop) {
  const Ref<Node> node = workshop->AddChild("Board");
  const auto board = node->Add<Board>();
  board->templateContainer = MakeTireTiers();
  board->tiresHolder = node->AddChild("Tires");
  for (int i = 0; i < kColumns * kRows; ++i) board->spots.push_back(AddSpot(node, i));
  board->mergeAnimator = node->Add<TireMergeAnimator>();
  board->mergeAnimator->smokeFxTemplate = MergePuffTemplate();
  board->mergeAnimator->fxOffsetY = 0.6f;
  return board;
}

Ref<InputController> AddInputController(Ref<Node> workshop, Ref<Camera> camera) {
  const auto input = workshop->Add<InputController>();
  input->autoFindCamera = false;
  input->targetCamera = camera;
  input->interactLayer = LayerMask::Of(layer::kBoardTire);
  // The plane is in world space, while `kTireHeight` counts from the workshop's origin: 0.2 + 0.88
  // = 1.08.
  input->floorPlaneHeightY = kOrigin.y + kTireHeight;
  return input;
}

Ref<MechanicDetector> AddDetector(Ref<Node> workshop, const Board& board) {
  const auto detector = workshop->Add<MechanicDetector>();
  detector->whatIsMechanic = LayerMask::Of(layer::kBoardMechanic);
  // Short enough that a drop on the nearest spot never reaches the bin.
  detector->scanRadius = 0.55f;
  // The bin is created here, not in `BuildWorkshop`, and is later reached through the detector.
  detector->recycleBin = AddShredder(workshop);
  // Maps a spot's collider back to the spot. Spots added to the board after this loop would be
  // missing from the map.
  for (const Ref<Spot>& spot : board.spots) detector->dictSpot[spot->Collider()] = spot;
  return detector;
}

// Reads `inputHandler`, `board` and `recycleBin` at once, so all three must be set before the
// call.
void AddPointerTargets(const MergeSystem& system) {
  const auto add = [&](Ref<Node> node) {
    node->Add<WorldTarget>()->surface = system.inputHandler->node;
  };
  for (const Ref<Spot>& spot : system.board->spots) add(spot->node);
  add(system.mechanicDetector->recycleBin->node);
}

void AddCamera(const GameplayScene& scene) {
  const Ref<VirtualCamera> camera = scene.AddCamera(Quorvane::CameraType::Merge);
  const Quat rotation = Euler(kCameraPitch, 0, 0);
  camera->fieldOfView = 36;
  // Backs away 33.5 along the line of sight from a point 1.1 beyond the board's middle, which
  // keeps that point in the centre of the view. At 54 degrees this is about 27.1 up and 19.7 back.
  camera->node->SetPose(kOrigin + kForward * 1.1f - rotation * kForward * 33.5f, rotation);
}

Ref<SpotLigjhtController> AddSpotLight(Ref<Node> workshop) {
  const Ref<Node> node = workshop->AddChild("WorkshopLight", {0, 15, -6});
  // The position above is local but this target is in the world. They agree because the workshop
  // node stands at `kOrigin`.
  node->LookAt(kOrigin);
  const auto light = node->Add<Light>();
  light->kind = Light::Kind::Spot;
  light->color = Rgb(0xffe9c4);
  light->range = 45;
  light->spotAngle = 85;
  // An old lamp that wavers now and then, without making the board hard to read.
  const auto controller = node->Add<SpotLigjhtController>();
  controller->spotLight = light;
  controller->intensityMin = 2.2f;
  controller->intensityMax = 2.8f;
  controller->randomLoopDuration = {4, 9};
  return controller;
}

}  // namespace

void BuildWorkshop(const GameplayScene& scene) {
  const Ref<Node> node = scene.root->AddChild("Workshop", kOrigin);
  AddGarage(node);

  const auto system = node->Add<MergeSystem>();
  system->dataGeneral = LoadWorkshopTables().prices;
  system->cappingTimer = node->Add<MergeCappingTimer>();
  system->cappingTimer->data = LoadWorkshopTables().rewardTimers;
  system->board = AddBoard(node);
  // Derived from the board's own tire tiers, so the board has to exist first.
  system->rewardTireTemplate = RewardTireTemplate(system->board->templateContainer);
  system->inputController = AddInputController(node, scene.camera);
  system->mechanicDetector = AddDetector(node, *system->board);
  AddScreens(scene, *system);
  AddPointerTargets(*system);

  AddCamera(scene);
  scene.lights->mergeLightSpot = AddSpotLight(node);
  scene.game->mergeSystem = system;
}

}  // namespace content
