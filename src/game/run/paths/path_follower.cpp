/*
 * Keeps a distance along a path and derives the node's pose from it. Update and the two setters
 * change that distance and then sync the node at once.
 */
#include "game/run/paths/path_follower.h"

#include "engine/scene/node.h"

void PathFollower::Start() {
  if (pathComponent) pathComponent->changed.Add(this, &PathFollower::OnPathChanged);
}

void PathFollower::Update() {
  if (!pathComponent) return;
  distanceTravelled += speed * engine::Time::Delta();
  SyncTransformToPath();
}

void PathFollower::OnPathChanged() {
  // The old distance may mean another place on the changed path, so the node carries on from the
  // nearest point.
  distanceTravelled = pathComponent->ClosestDistance(node->Position());
}

void PathFollower::SetDistanceAlongPath(float distanceAlongPath) {
  distanceTravelled = std::max(distanceAlongPath, 0.0f);
  SyncTransformToPath();
}

void PathFollower::AdvanceDistance(float deltaDistance) {
  SetDistanceAlongPath(distanceTravelled + std::max(deltaDistance, 0.0f));
}

void PathFollower::SyncTransformToPath() {
  if (!pathComponent) return;
  // The distance may exceed the path's length; endOfPathInstruction settles what that means.
  node->SetPose(pathComponent->PointAt(distanceTravelled, endOfPathInstruction),
                pathComponent->RotationAt(distanceTravelled, endOfPathInstruction));
}
