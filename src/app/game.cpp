/*
 * Describes the game to the engine and starts it, for the windowed program and the driver alike.
 * Callers complete the environment from `BaseEnvironment`, construct a runtime with it and only
 * then call `StartGame`, which works on the running engine.
 */
#include "app/game.h"

#include "app/services.h"
#include "content/analytics/game_service_template.h"
#include "content/maps/map_list.h"
#include "content/progression/progression_tables.h"
#include "content/run/run.h"
#include "content/scenes/boot_scene.h"
#include "content/scenes/gameplay_scene.h"
#include "content/skins/skin_catalogue.h"
#include "content/sounds/sound_library.h"
#include "content/store/store_data.h"
#include "content/workshop/workshop_tables.h"
#include "engine/host/desktop.h"
#include "engine/scene/scenes.h"

namespace app {

const char* Version() { return QUORVANE_VERSION; }

engine::Environment BaseEnvironment(const std::filesystem::path& dataFolder) {
  return {.dataFolder = dataFolder,
          .assetFolder = engine::Desktop::AssetFolder(kName),
          .version = Version(),
          .device = engine::Desktop::Device()};
}

void StartGame() {
  // Services come first, ahead of the content and of the first scene.
  ProvideServices();
  content::LoadStoreData();
  content::LoadRunData();
  // The returned tables are dropped: calling these getters here brings a bad data file to light at
  // launch and not in the middle of a run.
  content::ProgressionTables::Get();
  content::MapList();
  content::SkinCatalogue::Get();
  content::LoadWorkshopTables();
  engine::Audio::SetLibrary(content::SoundLibrary());
  engine::Templates::Register(GameService::kSingleton.Name, content::GameServiceTemplate());
  engine::Scenes::Register(0, "Boot", content::BuildBootScene);
  engine::Scenes::Register(1, "Gameplay", content::BuildGameplayScene);
  // Comes last, since loading by index needs the scene registered above, and its objects may ask
  // for anything set up before.
  engine::Scenes::Load(0);
}

}  // namespace app
