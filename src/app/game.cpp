#include "app/game.h"

#include "content/scenes/gameplay_scene.h"
#include "engine/scene/scenes.h"

namespace app {

void StartGame() {
  engine::Scenes::Register(1, "Gameplay", content::BuildGameplayScene);
  engine::Scenes::Load(1);
}

}  // namespace app
