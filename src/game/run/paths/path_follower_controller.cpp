/*
 * Fills a path with copies of a template in one of two ways. In preset mode a rebuild replaces the
 * old followers with a whole row; in interval mode Spawn starts a routine that adds them at the
 * path's start until maxFollowers is reached. Both go through AddFollower, and _followers is the
 * shared list behind the count, the prewarm and the clearing.
 */
#include "game/run/paths/path_follower_controller.h"

#include "engine/core/log.h"

namespace Quorvane {

void PathFollowerController::RebuildPresetFollowers() {
  if (spawnMode != PathFollowerSpawnMode::PresetAlongPath) return;
  if (!IsActiveAndEnabled() || !pathFollowerTemplate || !pathComponent) return;

  ClearFollowers();
  const float length = pathComponent->Length();
  if (length < 0.0001f) return;
  // With a limit of 20, a preset of 0 still gives one follower and a preset of 30 gives 20.
  const int count = std::min(std::max(presetInstanceCount, 1), maxFollowers);
  for (int i = 0; i < count; ++i) AddFollower(length * PresetShare(i, count));
}

float PathFollowerController::PresetShare(int index, int count) const {
  const std::vector<float>& shares = normalizedPositionsAlongPath;
  if (!shares.empty()) return engine::Clamp01(shares[std::min<size_t>(index, shares.size() - 1)]);
  // Five followers get 0, 0.25, 0.5, 0.75 and 1. A single one gets 0, as the division would be by
  // zero.
  return count == 1 ? 0 : static_cast<float>(index) / static_cast<float>(count - 1);
}

void PathFollowerController::PrewarmPresetFollowers(float seconds) {
  if (spawnMode != PathFollowerSpawnMode::PresetAlongPath || seconds <= 0) return;
  for (const auto& follower : _followers) {
    if (follower) follower->AdvanceDistance(follower->Speed() * seconds);
  }
}

void PathFollowerController::Spawn() {
  if (spawnMode != PathFollowerSpawnMode::Interval) {
    engine::Log::Warning("[PathFollowerController] Spawn() chỉ dùng khi Spawn Mode = Interval.");
  } else if (!pathFollowerTemplate || !pathComponent) {
    engine::Log::Warning("[PathFollowerController] Cần gán pathFollowerTemplate và pathComponent.");
  } else {
    // A second call restarts the interval instead of leaving two routines to add followers side by
    // side.
    StopSpawning();
    _spawnRoutine = StartRoutine(SpawnAtIntervals());
  }
}

engine::Routine PathFollowerController::SpawnAtIntervals() {
  for (bool waits = !spawnFirstImmediately; FollowerCount() < maxFollowers; waits = true) {
    if (waits && spawnIntervalSeconds > 0) {
      const auto base = useUnscaledTime ? engine::TimeBase::Unscaled : engine::TimeBase::Scaled;
      co_await engine::Seconds(spawnIntervalSeconds, base);
    }
    // Counted again, because the list may have changed during the wait.
    if (FollowerCount() < maxFollowers) AddFollower(0);
  }
}

void PathFollowerController::AddFollower(float distance) {
  const auto follower = pathFollowerTemplate.Instantiate(pathComponent->node);
  follower->pathComponent = pathComponent;
  follower->SetDistanceAlongPath(distance);
  _followers.push_back(follower);
}

void PathFollowerController::ClearFollowers() {
  StopSpawning();
  for (; !_followers.empty(); _followers.pop_back()) {
    if (const auto follower = _followers.back()) engine::Destroy(follower->node);
  }
}

}  // namespace Quorvane
