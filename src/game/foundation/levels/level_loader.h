#pragma once

#include <functional>
#include <memory>

#include "engine/render/material.h"
#include "engine/scene/template.h"

struct DataLevelLoop;

namespace Quorvane {

class LevelDataSO;
class LightMapController;
struct LevelConfig;

/// Keeps one level in the scene: a campaign template, or past the campaign a loop map.
///
/// A load raises `OnLevelLoadStarted`, `OnLevelLoadEnded` and, on success, `OnLevelLoaded`, then
/// calls back. A request that is refused raises nothing and leaves the level in place.
class LevelLoader : public engine::Component {
 public:
  using Callback = std::function<void(bool success)>;

  std::shared_ptr<const LevelDataSO> levelData;
  std::shared_ptr<const ::DataLevelLoop> dataLevelLoop;
  engine::Ref<Quorvane::LightMapController> lightMapController;
  int maxCampaignLevel = 20;  ///< The first index that is a loop map.
  engine::Ref<engine::Node> levelRoot;
  engine::MaterialPtr skyboxMaterial;

  engine::Event<engine::Ref<engine::Node>> OnLevelLoaded;
  engine::Event<> OnLevelLoadStarted;
  engine::Event<bool> OnLevelLoadEnded;

  auto DataLevelLoop() const { return dataLevelLoop; }
  auto LevelData() const { return levelData; }
  auto LightMapController() const { return lightMapController; }
  int LoadedLevelIndex() const { return _loadedLevelIndex; }  ///< -1 for none.
  engine::Ref<engine::Node> LoadedLevelInstance() const { return _loadedLevelInstance; }
  bool IsLoadInProgress() const { return _loadInProgress; }

  /// A campaign level arrives in a later frame, a loop map inside the call.
  void LoadLevel(int levelIndex, Callback onComplete = {});
  void LoadLevelLoop(int levelIndex, const Callback& onComplete = {});
  void ReloadCurrentLevel(Callback onComplete = {});
  void UnloadCurrentLevel();
  /// The index itself when the table has it, else the nearest below, else the lowest.
  int ResolvePlayableLevelIndex(int preferredLevelIndex) const;
  void UnlockAllLevels();

 private:
  void OnDestroy() override { UnloadCurrentLevel(); }
  void BeginLoad();
  void FinishLoad(int levelIndex, engine::Ref<engine::Node> instance, const Callback& onComplete);
  void ApplyLook(const LevelConfig& config);

  engine::InstanceHandle _levelLoadHandle;
  engine::Ref<engine::Node> _loadedLevelInstance;
  int _loadedLevelIndex = -1;
  bool _loadInProgress = false;
};

}  // namespace Quorvane
