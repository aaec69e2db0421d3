/*
 * Changes the colour or texture of a list of renderers through their property blocks, with Change
 * applying the same edit to each.
 */
#include "game/run/characters/stickman_skin_changer.h"

namespace Kelvro::Tire {

void TextureChanger::ChangeColor(engine::Color color) {
  Change([&](engine::PropertyBlock& block) { block.SetColor("_Color", color); });
}

void TextureChanger::ChangeTexture(const engine::TexturePtr& texture) {
  Change([&](engine::PropertyBlock& block) { block.SetTexture("_MainTex", texture); });
}

void TextureChanger::RenewBlock() {
  if (!isStart) propertyBlock = {};
}

void TextureChanger::Change(const std::function<void(engine::PropertyBlock&)>& edit) {
  RenewBlock();
  for (const auto renderer : renderers) {
    // Starting from the renderer's own properties keeps values the edit does not name, so a new
    // colour leaves an earlier texture in place.
    propertyBlock = renderer->properties;
    edit(propertyBlock);
    renderer->properties = propertyBlock;
  }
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
