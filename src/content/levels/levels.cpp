/*
 * Builds playable tracks from the layouts and gathers them in two tables. The campaign table
 * registers a template per level, whose builder runs BuildLevel, while the loop table holds the
 * separate pieces of a loop map: the map itself, boards, tiles, goal wall and blocks of props.
 * Both kinds of track go through PrepareTrack, and their props through PlaceProps, so a change
 * there affects both.
 */
#include "content/levels/levels.h"

#include "content/characters/crowd.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/layers.h"
#include "content/levels/level_layout.h"
#include "content/run/flight_tuning.h"
#include "content/worlds/worlds.h"
#include "engine/core/app_local.h"
#include "engine/physics/collider.h"
#include "engine/ui/world_label.h"
#include "game/foundation/levels/level_data_so.h"
#include "game/run/obstacles/car_obstacle.h"
#include "game/run/obstacles/destination_obs.h"
#include "game/run/track/map_loop_controller.h"

namespace content {

using namespace engine;
using Kelvro::Merge::MapLoopController;
using Kelvro::Merge::ObsMapLoop;

namespace {

constexpr float kAimReach = 3.6f;  ///< The middle of the outer lanes.
constexpr float kBoardX = 7.5f;

void BuildBoard(Ref<Node> node) {
  const MeshPtr sign = kit::CachedMesh("DistanceBoard", [] {
    kit::Model model;
    // Seen from -z, the front of the box is at -0.08, the blue face at -0.12 and the text at -0.2.
    // These gaps keep one from hiding or flickering through another.
    model.Cylinder(0.12f, 3.4f, Rgb(0xb7bfd0), {.at = {0, 1.7f, 0.2f}, .sides = 5, .bottom = false})
        .Box({3.1f, 1.7f, 0.16f}, kWhite, {.at = {0, 3.7f, 0}, .glow = 0.5f})
        .Quad({2.86f, 1.46f}, palette::kBlue,
              {.at = {0, 3.7f, -0.12f}, .axis = kit::Axis::MinusZ, .glow = 0.6f});
    return model;
  });
  node->Add<MeshRenderer>(sign);
  node->Add<BoarDistance>()->TextDistance =
      node->AddChild("Meters", {0, 3.7f, -0.2f})
          ->Add<WorldLabel>(WorldLabel::Style{.height = 0.9f, .outlineColor = palette::kInk});
}

Ref<Node> AddProp(Ref<Node> parent, const Prop& prop) {
  switch (prop.kind) {
    case PropKind::Barrier:
      return BarrierTemplate().Instantiate(parent)->node;
    case PropKind::Block:
      return ConcreteBlockTemplate().Instantiate(parent)->node;
    case PropKind::Stickman:
      return AddStickman(parent, prop.stickman);
    case PropKind::Penguin:
      return AddPenguin(parent);
    case PropKind::Car:
      break;
  }
  const Ref<CarObstacle> car = CarTemplate(prop.car).Instantiate(parent);
  if (prop.car.shape == CarShape::Convertible) AddDriver(car, prop.stickman.color);
  // True for a moving car headed within 60 degrees of straight at the tire: 180 gives a cosine of
  // -1, while a car crossing at 90 gives 0 and gets no horn.
  const bool isOncoming = prop.car.driveDistance > 0 && std::cos(prop.heading * kDegToRad) < -0.5f;
  if (isOncoming) AddHorn(car);
  return car->node;
}

void PlaceProps(Ref<Node> parent, const std::vector<Prop>& props) {
  for (const Prop& prop : props) {
    AddProp(parent, prop)->SetLocalPose(prop.position, Euler(0, prop.heading, 0));
  }
}

/// What campaign tracks and loop maps have in common.
void PrepareTrack(MapQuorvaneController& track) {
  track.distancePercentMeter = kMetersPerUnit;
  track.posXDis = kBoardX;
  track.minClampX = -kAimReach;
  track.maxClampX = kAimReach;

  const auto ground = track.node->AddChild("GroundCollider");
  // Debris meets the ground layer but not the default one, so without this line it would fall
  // through the road.
  ground->layer = layer::kGround;
  const FlightTuning& tuning = FlightTuning::Get();
  ground->Add<PlaneCollider>()->SetMaterial(std::make_shared<PhysicsMaterial>(
      PhysicsMaterial{.friction = tuning.groundFriction, .bounciness = tuning.groundBounciness}));
}

void BuildLevel(Ref<Node> root, int level) {
  // `level` counts from 0, and `at` throws if there is no such level.
  const LevelLayout& layout = CampaignLayouts().at(level);
  const auto track = root->Add<MapQuorvaneController>();
  PrepareTrack(*track);
  root->Add<Crowd>()->world = LookOfLevel(level).world;
  AddWorld(root, level, static_cast<float>(layout.meters) / kMetersPerUnit);

  const auto boards = root->AddChild("Boards");
  // Boards are just created and listed here, in order; their places and texts aren't set.
  for (int i = 0; i < layout.meters / BoarDistance::kMetersApart; ++i) {
    const auto board = boards->AddChild("Board");
    BuildBoard(board);
    track->boarDistances.push_back(board->Get<BoarDistance>());
  }

  // The track puts the wall at a negative z of this node.
  const auto goal = root->AddChild("Goal");
  // The half turn makes up for that: a wall at a local z of -500 stands at +500 along the road,
  // the end of a level of 1000 m.
  goal->SetLocalRotation(Euler(0, 180, 0));
  track->destination = GoalWallTemplate().Instantiate(goal);

  track->transformCar = root->AddChild("Props");
  PlaceProps(track->transformCar, layout.props);
  // Comes after PlaceProps, when the props already hang under transformCar. Loop blocks keep the
  // same order.
  track->GetCar();
}

void BuildLoopMap(Ref<Node> root) {
  // The four children stay empty here; they are the parents for the tiles, blocks, boards and
  // goal.
  const auto track = root->Add<MapLoopController>();
  PrepareTrack(*track);
  root->Add<Crowd>();
  track->TranTileMap = root->AddChild("Tiles");
  track->TranObs = root->AddChild("Blocks");
  track->TransDis = root->AddChild("Boards");
  track->TransDes = root->AddChild("Goal");
}

// A different type from the Campaign in level_layout.cpp. Both sit in unnamed namespaces, so
// AppLocal gets two distinct types despite the shared name.
struct Campaign {
  std::shared_ptr<Quorvane::LevelDataSO> table = std::make_shared<Quorvane::LevelDataSO>();

  Campaign() {
    // Asking for the size needs the whole campaign read, so a mistake in one of its files throws
    // here, before a level is registered.
    for (int level = 0; level < std::ssize(CampaignLayouts()); ++level) {
      Quorvane::LevelInfo info{.level = level};
      // The config and the template registry must agree on this string, so both get it from one
      // place. Level_0 is the first level, read from level_01.json.
      const std::string address = info.config->levelAddress = "Level_" + std::to_string(level);
      // Captures the number by value, as the builder outlives this loop. Nothing of the level is
      // built until the template is instantiated.
      Templates::Register(address, {address, [level](Ref<Node> root) { BuildLevel(root, level); }});
      DressLevelConfig(*info.config, level);
      table->levelInfos.push_back(info);
    }
  }
};

struct LoopMaps {
  std::shared_ptr<DataLevelLoop> table = std::make_shared<DataLevelLoop>();

  LoopMaps() {
    table->mapLoopController = {"LoopMap", BuildLoopMap};
    table->boarDistance = {"Board", BuildBoard};
    table->Destination = GoalWallTemplate();
    for (int level = 0; level < std::ssize(CampaignLayouts()); ++level) {
      table->TileMapLoops.push_back(LoopTile(level));
    }
    // The same distance to the side that PrepareTrack gives the track.
    table->SetPosX(kBoardX);
    for (const std::vector<Prop>& props : LoopBlockLayouts()) {
      // The capture refers to the entry in LoopBlockLayouts itself, not to a copy, so that list
      // has to stay alive and unchanged for as long as the table is in use.
      table->obsMapLoops.emplace_back("Block", [&props](Ref<Node> block) {
        PlaceProps(block, props);
        block->Add<ObsMapLoop>()->GetCar();
      });
    }
  }
};

}  // namespace

std::shared_ptr<const Quorvane::LevelDataSO> LevelTable() { return AppLocal<Campaign>().table; }

std::shared_ptr<const DataLevelLoop> LoopMapTable() { return AppLocal<LoopMaps>().table; }

}  // namespace content
