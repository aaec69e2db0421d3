/*
 * Prepares a track whose boards were placed by hand and passes the run's start and stop on to its
 * cars. The number of boards decides both the length in meters and where the goal wall stands.
 * While enabled, the track listens to the run's events, so `carObstacles` must be filled before
 * the start event comes.
 */
#include "game/run/track/map_quorvane_controller.h"

#include "engine/core/log.h"
#include "engine/ui/world_label.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/obstacles/car_obstacle.h"
#include "game/run/obstacles/destination_obs.h"

void BoarDistance::Init(int id, float dis, float posX) {
  // Board 3 of a row 50 units apart stands at z 150 and reads 300.
  node->SetLocalPosition({posX, node->LocalPosition().y, static_cast<float>(id) * dis});
  TextDistance->SetText(std::to_string(engine::SaturatingMultiply(id, kMetersApart)));
}

void MapQuorvaneController::OnEnable() {
  // The run must exist by now: without it nothing is subscribed, and the cars get no start or stop
  // from here.
  if (const auto run = GameQuorvaneController::Instance()) {
    run->ActionStartMove.Add(this, &MapQuorvaneController::InitStartGame);
    run->ActionWheelStartStop.Add(this, &MapQuorvaneController::InitStopGame);
  }
}

void MapQuorvaneController::OnDisable() {
  if (const auto run = GameQuorvaneController::Instance()) {
    run->ActionStartMove.Remove(this);
    run->ActionWheelStartStop.Remove(this);
  }
}

void MapQuorvaneController::SetMaxDistanceMap(float distanceMap) {
  maxDistaneMap = std::max(distanceMap, 0.0f);
}

void MapQuorvaneController::InitMap() {
  const auto count = static_cast<float>(boarDistances.size());
  maxDistaneMap = count * BoarDistance::kMetersApart;
  // Ten boards at 2 meters per unit make 1,000 m and put the wall at -502.
  destination->node->SetLocalPosition({0, 0, -kWallGap - BoardSpacing() * count});
  int id = 0;
  for (const auto& board : boarDistances) board->Init(++id, BoardSpacing(), posXDis);
}

void MapQuorvaneController::InitStartGame() {
  for (const auto& car : carObstacles) {
    // Entries may be null, so a lost car does not keep the others from starting.
    if (car) car->CheckMove();
  }
}

void MapQuorvaneController::InitStopGame() {
  for (const auto& car : carObstacles) {
    if (car) car->StopMove();
  }
}

void MapQuorvaneController::GetCar() {
  carObstacles = transformCar->GetAllInChildren<CarObstacle>(engine::Search::IncludeInactive);
}

void MapQuorvaneController::CheckMap(const engine::Mesh& meshMapMax) {
  const engine::Vec3 size = meshMapMax.Bounds().Size();
  engine::Log::Info("Width X: {}", size.x);
  engine::Log::Info("Height Y: {}", size.y);
  engine::Log::Info("Depth Z: {}", size.z);
}
