#include "app/game.h"

#include "content/scenes/gameplay_scene.h"
#include "content/sounds/sound_library.h"
#include "engine/scene/scenes.h"
#include "services/sandbox/sandbox_analytics.h"

namespace app {

void StartGame() {
  services::sandbox::ProvideAnalytics();
  engine::Audio::SetLibrary(content::SoundLibrary());
  engine::Scenes::Register(1, "Gameplay", content::BuildGameplayScene);
  engine::Scenes::Load(1);
}

}  // namespace app
