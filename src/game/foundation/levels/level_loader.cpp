/*
 * Swaps the level in the scene, either by instantiating a campaign template asynchronously or by
 * building a loop map on the spot. Both paths check their data first, then go through BeginLoad,
 * which unloads the old level and raises the in-progress flag, and FinishLoad, which lowers the
 * flag, records the result and notifies. While the flag is up, new loads are refused, so BeginLoad
 * must be followed by FinishLoad or an unload. A successful load also writes the player's progress
 * through LevelHelper.
 */
#include "game/foundation/levels/level_loader.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/light.h"
#include "game/foundation/levels/level_data_so.h"
#include "game/foundation/levels/level_helper.h"
#include "game/foundation/levels/light_map_controller.h"
#include "game/run/track/data_level_loop.h"
#include "game/run/track/map_loop_controller.h"

namespace Quorvane {

using engine::Log;
using engine::LogLevel;
using engine::Node;
using engine::Ref;

namespace {

void Refuse(LogLevel level, std::string_view reason, const LevelLoader::Callback& onComplete) {
  Log::Write(level, reason);
  engine::CallIfSet(onComplete, false);
}

/// `loopNumber` is 1 for the first level past the campaign. The map itself sets the upper limit.
float LoopMeters(int64_t loopNumber) {
  // The first loop map gets 1 * 200 + 4200 = 4400 meters. A direct loop request for a campaign
  // index has a loop number of 0 or less and gets 4200.
  return float(std::max<int64_t>(loopNumber, 0) * 200 + 4200);
}

}  // namespace

void LevelLoader::LoadLevel(int levelIndex, Callback onComplete) {
  if (_loadInProgress) {
    return Refuse(LogLevel::Warning, "[LevelLoader] Đang load level khác, bỏ qua yêu cầu.",
                  onComplete);
  }
  if (!levelData) return Refuse(LogLevel::Error, "[LevelLoader] LevelDataSO chưa gán.", onComplete);
  // The index is clamped before the comparison, so a negative one also becomes a loop map when the
  // campaign length is 0 or less.
  if (std::max(levelIndex, 0) >= maxCampaignLevel) return LoadLevelLoop(levelIndex, onComplete);

  const int level = ResolvePlayableLevelIndex(levelIndex);
  if (level != levelIndex) {
    Log::Warning("[LevelLoader] Level {} not found. Fallback to {}.", levelIndex, level);
  }
  const LevelConfig* config = levelData->GetLevelConfigAt(level);
  // This also catches an empty table, for which the resolver hands back the clamped index without
  // a row behind it.
  if (!config || engine::IsBlank(config->levelAddress)) {
    return Refuse(
        LogLevel::Error,
        fmt::format("[LevelLoader] Không có config hoặc address rỗng cho level {}.", level),
        onComplete);
  }

  // The checks stand above this call because it removes the level on screen.
  BeginLoad();
  // The callback captures the resolved index, so a request for 7 that falls back to 5 is recorded,
  // and saved as progress, as 5.
  _levelLoadHandle = engine::Templates::InstantiateAsync(
      config->levelAddress, levelRoot, this,
      [this, level, onComplete = std::move(onComplete)](Ref<Node> instance) {
        FinishLoad(level, instance, onComplete);
      });
  // Sky, fog and light change without waiting for the template, and a load that fails later does
  // not restore them.
  ApplyLook(*config);
}

void LevelLoader::LoadLevelLoop(int levelIndex, const Callback& onComplete) {
  if (_loadInProgress) {
    return Refuse(LogLevel::Warning, "[LevelLoader] Đang load level khác, bỏ qua yêu cầu loop.",
                  onComplete);
  }
  if (!dataLevelLoop || !dataLevelLoop->mapLoopController) {
    return Refuse(LogLevel::Error, "[LevelLoader] DataLevelLoop hoặc MapLoopController chưa gán.",
                  onComplete);
  }
  const auto& tiles = dataLevelLoop->TileMapLoops;
  if (tiles.empty()) {
    return Refuse(LogLevel::Error, "[LevelLoader] DataLevelLoop chưa có TileMapLoops.", onComplete);
  }

  BeginLoad();
  const int level = std::max(levelIndex, 0);
  const int campaignLength = std::max(maxCampaignLevel, 1);
  // Loop maps cycle through the campaign's indices: with 20 levels, 23 gives 3 and 45 gives 5. A
  // direct call with 5 gives -15, which `abs` turns into 15 so that it can index the tiles. The
  // length is at least 1, which avoids a modulo by zero.
  const int id = std::abs((level - campaignLength) % campaignLength);
  const auto map = dataLevelLoop->mapLoopController.Instantiate(levelRoot);
  // The subtraction runs in 64 bits, so an extreme campaign length cannot overflow it. Tiles wrap
  // separately: id 5 with three tiles takes tile 2.
  map->InitMapLoop(id, LoopMeters(int64_t{level} - maxCampaignLevel + 1), tiles[id % tiles.size()]);
  FinishLoad(level, map->node, onComplete);
  // A loop map borrows the look of the campaign row with its id, after the listeners and the
  // callback have run. Without such a row the previous look stays.
  if (const LevelConfig* config = levelData ? levelData->GetLevelConfigAt(id) : nullptr) {
    ApplyLook(*config);
  }
}

void LevelLoader::ReloadCurrentLevel(Callback onComplete) {
  // BeginLoad resets the index to -1, so a reload asked for during a load ends here with false and
  // no log.
  if (_loadedLevelIndex < 0) return engine::CallIfSet(std::move(onComplete), false);
  LoadLevel(_loadedLevelIndex, std::move(onComplete));
}

void LevelLoader::UnloadCurrentLevel() {
  if (_levelLoadHandle.IsValid()) {
    // Releasing cancels a load that is under way, which would otherwise block all later ones.
    _levelLoadHandle.Release();
    _loadInProgress = false;
  } else {
    // Loop maps are created without a handle and have to be destroyed directly.
    engine::Destroy(_loadedLevelInstance);
  }
  _loadedLevelInstance = nullptr;
  _loadedLevelIndex = -1;
}

int LevelLoader::ResolvePlayableLevelIndex(int preferredLevelIndex) const {
  const int preferred = std::max(preferredLevelIndex, 0);
  if (!levelData || levelData->ConfigByLevel().empty()) return preferred;
  const auto& levels = levelData->ConfigByLevel();
  // `upper_bound` finds the first index above the wanted one, so its predecessor is the nearest at
  // or below. With rows 2 and 5, a request for 4 gives 2, 9 gives 5, and 0 has no predecessor and
  // gives 2.
  const auto above = levels.upper_bound(preferred);
  return std::max((above == levels.begin() ? above : std::prev(above))->first, 0);
}

void LevelLoader::UnlockAllLevels() { LevelHelper::UnlockAllLevels(levelData.get()); }

void LevelLoader::BeginLoad() {
  UnloadCurrentLevel();
  _loadInProgress = true;
  OnLevelLoadStarted.Raise();
}

void LevelLoader::FinishLoad(int levelIndex, Ref<Node> instance, const Callback& onComplete) {
  // Cleared before the events, so that a listener or the callback can already request another
  // load.
  _loadInProgress = false;
  const bool success = bool(instance);
  if (success) {
    _loadedLevelInstance = instance;
    _loadedLevelIndex = levelIndex;
    // Saved before the events, so listeners read the new progress. It may also raise the highest
    // level reached.
    LevelHelper::SetCurrentPlayLevel(levelIndex);
  } else {
    Log::Error("[LevelLoader] Không load được template của level {}.", levelIndex);
    _levelLoadHandle.Release();
  }
  OnLevelLoadEnded.Raise(success);
  if (success) OnLevelLoaded.Raise(instance);
  engine::CallIfSet(onComplete, success);
}

void LevelLoader::ApplyLook(const LevelConfig& config) {
  engine::Atmosphere& atmosphere = engine::Atmosphere::Current();
  atmosphere.sky = skyboxMaterial;
  // Without a material the scene's sky is cleared, yet fog and lights still follow the level.
  if (skyboxMaterial) {
    skyboxMaterial->SetTexture("_MainTex", config.textureSkybox);
    skyboxMaterial->SetColor("_Tint", config.ColorSkybox);
    skyboxMaterial->SetFloat("_Rotation", config.rotation);
  }
  atmosphere.fogColor = config.FogColor;
  if (lightMapController) lightMapController->SetLight(&config);
}

}  // namespace Quorvane
