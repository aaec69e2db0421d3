#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Canvas;
class Label;
class RectTransform;
}  // namespace engine

namespace Kelvro::Merge {

/// A pooled label that shows an amount for a moment over a point of the 3D scene.
class TextCoinObsStatic : public engine::Component {
 public:
  engine::Ref<engine::Label> textCoin;
  engine::Ref<engine::RectTransform> rect;

  void Appear(int coin, engine::Vec3 pos, engine::Ref<engine::Canvas> canvas,
              engine::Ref<engine::Camera> worldCamera);
};

}  // namespace Kelvro::Merge
