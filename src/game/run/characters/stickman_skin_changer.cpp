#include "game/run/characters/stickman_skin_changer.h"

namespace Kelvro::Tire {

void TextureChanger::ChangeColor(engine::Color color) {
  for (const auto renderer : renderers) renderer->properties.SetColor("_Color", color);
}

void TextureChanger::ChangeTexture(const engine::TexturePtr& texture) {
  for (const auto renderer : renderers) renderer->properties.SetTexture("_MainTex", texture);
}

void StickmanSkinChanger::ChangeSkin(StickmanSkinType type) {
  switch (type) {
    case StickmanSkinType::Color:
      return ChangeColor(color);
    case StickmanSkinType::Astronaut:
      return ChangeTexture(astronautTexture);
    case StickmanSkinType::Hazard:
      return ChangeTexture(hazardTexture);
  }
}

}  // namespace Kelvro::Tire
