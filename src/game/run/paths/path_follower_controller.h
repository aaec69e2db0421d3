#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/run/paths/path_follower.h"

namespace Quorvane {

enum class PathFollowerSpawnMode {
  Interval,         ///< One after another from the path's start, after `Spawn`.
  PresetAlongPath,  ///< All at once, spread along the path, whenever the controller is enabled.
};

/// Puts copies of a follower on a path.
class PathFollowerController : public engine::Component {
 public:
  engine::TemplateOf<PathFollower> pathFollowerTemplate;
  engine::Ref<engine::Path> pathComponent;
  PathFollowerSpawnMode spawnMode = PathFollowerSpawnMode::PresetAlongPath;
  int presetInstanceCount = 10;
  /// Shares of the path's length, the last standing in for missing ones. Empty: evenly spread.
  std::vector<float> normalizedPositionsAlongPath;
  float spawnIntervalSeconds = 0.5f;
  int maxFollowers = 20;
  bool spawnFirstImmediately = false;
  bool useUnscaledTime = false;

  const std::vector<engine::Ref<PathFollower>>& Followers() const { return _followers; }
  int FollowerCount() const { return static_cast<int>(_followers.size()); }

  void RebuildPresetFollowers();
  /// Moves the followers on as if `seconds` had passed.
  void PrewarmPresetFollowers(float seconds);
  void Spawn();
  void StopSpawning() { _spawnRoutine.Stop(); }
  void ClearFollowers();

 private:
  void OnEnable() override { RebuildPresetFollowers(); }

  float PresetShare(int index, int count) const;
  void AddFollower(float distance);
  engine::Routine SpawnAtIntervals();

  std::vector<engine::Ref<PathFollower>> _followers;
  engine::RoutineHandle _spawnRoutine;
};

}  // namespace Quorvane
