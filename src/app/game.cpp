#include "app/game.h"

#include "app/services.h"
#include "content/scenes/gameplay_scene.h"
#include "content/sounds/sound_library.h"
#include "content/store/store_data.h"
#include "engine/scene/scenes.h"

namespace app {

void StartGame() {
  ProvideServices();
  content::LoadStoreData();
  engine::Audio::SetLibrary(content::SoundLibrary());
  engine::Scenes::Register(1, "Gameplay", content::BuildGameplayScene);
  engine::Scenes::Load(1);
}

}  // namespace app
