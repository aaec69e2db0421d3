#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace Kelvro::Tire {

/// Recolours or retextures renderers without touching the materials that they share.
class TextureChanger : public engine::Component {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  bool isStart = false;  ///< Keeps its working block from one change to the next.

 protected:
  void ChangeColor(engine::Color color);
  void ChangeTexture(const engine::TexturePtr& texture);

 private:
  void Start() override { RenewBlock(); }
  void RenewBlock();
  void Change(const std::function<void(engine::PropertyBlock&)>& edit);

  engine::PropertyBlock propertyBlock;
};

enum class StickmanSkinType { Color, Astronaut, Hazard };

class StickmanSkinChanger : public TextureChanger {
 public:
  StickmanSkinType skinType = StickmanSkinType::Color;
  engine::TexturePtr plainTexture;  ///< Informative: a colour skin sets no texture.
  engine::Color color;
  engine::TexturePtr astronautTexture;
  engine::TexturePtr hazardTexture;

  void ChangeSkin() { ChangeSkin(skinType); }
  /// A colour leaves the texture as it is, and a texture the colour.
  void ChangeSkin(StickmanSkinType type);
};

}  // namespace Kelvro::Tire
