/*
 * Puts the whole gameplay scene together. The hub comes first: the game manager, the state flow,
 * the camera rig, the lights, the level loader and the shared canvases. Then every feature's
 * builder gets the same GameplayScene, whose references let it hang nodes under the canvases and
 * store its components in the managers, although the struct itself is passed as const.
 */
#include "content/scenes/gameplay_scene.h"

#include "content/end_screen/end_screen.h"
#include "content/layers.h"
#include "content/levels/levels.h"
#include "content/lobby/lobby.h"
#include "content/maps/map_screen.h"
#include "content/progression/progression.h"
#include "content/rating/rate_popup.h"
#include "content/run/run.h"
#include "content/screens/common_screens.h"
#include "content/skins/skins.h"
#include "content/store/store.h"
#include "content/workshop/workshop.h"
#include "engine/core/enum_names.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "game/foundation/audio/audio_initialization_coordinator.h"
#include "game/foundation/camera/camera_controller.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/flow/game_state_behaviours.h"
#include "game/foundation/flow/game_state_machine_controller.h"
#include "game/foundation/levels/level_data_so.h"
#include "game/foundation/levels/level_loader.h"
#include "game/foundation/levels/light_map_controller.h"
#include "game/foundation/ui/ui_manager.h"

namespace content {

using namespace engine;
using namespace Quorvane;

namespace {

// Shared by the main camera and the sun, so what lies on the shop preview layer is neither drawn
// by the one nor lit by the other.
constexpr LayerMask kWorldLayers = LayerMask::All().Without(layer::kShopPreview);

// The states and the graph share one node. The graph stores names, not enum values, so renaming an
// enumerator also changes the strings that a transition is looked up by.
Ref<GameStateMachineController> BuildFlow(Ref<Node> node) {
  node->Add<LobbyStateBehaviour>();
  node->Add<GameplayStateBehaviour>();
  // Any wider, and the camera would circle through the trees from an outer lane.
  node->Add<EndGameStateBehaviour>()->rotateRadius = 6;
  node->Add<MergeStateBehaviour>();

  const auto graph = node->Add<StateGraph>();
  const auto connect = [graph](GameFlowTransition id, GameState from, GameState to) {
    graph->transitions.push_back({EnumName(id), EnumName(from), EnumName(to), EnumName(to)});
  };
  using enum GameFlowTransition;
  // Lobby and Merge lead to each other, and a run goes from Lobby through Gameplay to EndGame. The
  // only way out of EndGame is Merge, so the player gets back to the lobby through the workshop.
  connect(FromLobbyToMerge, GameState::Lobby, GameState::Merge);
  connect(FromMergeToLobby, GameState::Merge, GameState::Lobby);
  connect(ToGamePlay, GameState::Lobby, GameState::Gameplay);
  connect(ToEndGame, GameState::Gameplay, GameState::EndGame);
  connect(FromEndGameToMerge, GameState::EndGame, GameState::Merge);

  const auto controller = node->Add<GameStateMachineController>();
  controller->stateMachine = graph;
  return controller;
}

// The brain has to sit on the same node as the camera, because the run's builder finds it through
// the camera's node to add its blends. The virtual cameras become siblings of that node, so moving
// the view does not drag them along.
Ref<CameraController> BuildCameraRig(Ref<Node> node) {
  const auto rig = node->Add<CameraController>();
  const auto eye = node->AddChild("MainCamera");
  rig->mainCamera = eye->Add<Camera>();
  rig->mainCamera->layers = kWorldLayers;
  rig->cameraBrain = eye->Add<CameraBrain>();
  return rig;
}

Ref<LightMapController> BuildLights(Ref<Node> node) {
  const auto sun = node->AddChild("Sun");
  sun->SetLocalRotation(Euler(50, -48, 0));
  const auto lights = node->Add<LightMapController>();
  lights->directionalLight = sun->Add<Light>();
  lights->directionalLight->layers = kWorldLayers;
  return lights;
}

Ref<LevelLoader> BuildLevelLoader(Ref<Node> node, Ref<LightMapController> lights) {
  const auto loader = node->Add<LevelLoader>();
  loader->levelData = LevelTable();
  // Taken from the table, so a level added to the data counts as part of the campaign with no
  // change here.
  loader->maxCampaignLevel = static_cast<int>(loader->levelData->levelInfos.size());
  loader->dataLevelLoop = LoopMapTable();
  loader->levelRoot = node;
  loader->lightMapController = lights;
  loader->skyboxMaterial = std::make_shared<Material>();
  return loader;
}

/// The managers and the shared canvases, which every feature plugs into.
GameplayScene BuildHub(Ref<Node> root) {
  // The order matters in two places: the rig has to exist before its main camera can be copied
  // into the scene, and the lights before the level loader that takes them.
  GameplayScene scene{.root = root};
  scene.game = root->AddChild("GameManager")->Add<GameManager>();
  scene.game->audioInitializationCoordinator =
      scene.game->node->Add<AudioInitializationCoordinator>();
  scene.game->gameStateMachineController = BuildFlow(root->AddChild("Flow"));
  scene.game->cameraController = BuildCameraRig(root->AddChild("Cameras"));
  scene.camera = scene.game->cameraController->mainCamera;
  scene.lights = BuildLights(root->AddChild("Lights"));
  scene.game->levelLoader = BuildLevelLoader(root->AddChild("LevelRoot"), scene.lights);

  scene.screens = AddCanvas(root, "Screens", order::kScreens)->node;
  scene.fullScreens = AddCanvas(root, "FullScreens", order::kFullScreens)->node;
  scene.popups = AddCanvas(root, "Popups", order::kPopups)->node;
  scene.rewards = AddCanvas(root, "Rewards", order::kRewards)->node;
  // The UI manager lives on the Screens canvas, and both the scene and the game manager refer to
  // this one component.
  scene.ui = scene.game->uiManager = scene.screens->Add<UIManager>();
  return scene;
}

}  // namespace

// Names the node after its role, as in "LobbyCamera", and lists the shot in the rig under its
// type. Call it once per type, since entries are appended with no check for a duplicate. Being
// const, it changes the rig and not the struct.
Ref<VirtualCamera> GameplayScene::AddCamera(CameraType type) const {
  const auto rig = game->cameraController;
  const auto shot = rig->node->AddChild(EnumName(type) + "Camera")->Add<VirtualCamera>();
  // The opening shot is live from the first frame, so the game does not begin with a blend.
  shot->priority = type == rig->initialCameraType ? CameraController::ActivePriority
                                                  : CameraController::InactivePriority;
  rig->virtualCameraEntries.push_back({type, shot});
  return shot;
}

void BuildGameplayScene(Ref<Node> root) {
  // Comes before any body or collider is built, so the contact rules between layers already hold
  // for all of them.
  SetUpLayerContacts();
  const GameplayScene scene = BuildHub(root);
  BuildProgression(scene);
  // The skins need the parts that BuildRun returns, so the run is built first, as the argument.
  BuildSkins(scene, BuildRun(scene));
  BuildStore(scene);
  BuildWorkshop(scene);
  BuildLobby(scene);
  BuildEndScreen(scene);
  BuildMapScreen(scene);
  BuildRatePopup(scene);
  BuildSettingsPopup(scene);
  BuildToast(scene);
  BuildLoadingOverlay(scene);
}

}  // namespace content
