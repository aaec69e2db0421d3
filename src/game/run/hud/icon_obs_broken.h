#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/run/controller/run_data.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

/// The pooled icon of a broken car part, on its way to the run's gear counter.
class IconObsBroken : public engine::Component {
 public:
  static constexpr float kRise = 540;  ///< Where the flight ends, above its anchor.

  engine::Ref<engine::Image> IconBg;
  engine::Ref<engine::Image> IconObs;
  engine::Ref<engine::RectTransform> rect;

  void InitIcon(TypePartCar typePartCar);
  /// Slides in and rises, then hands its gears to `actionAddCoin` and goes back to the pool.
  void Appear(engine::Color color1, engine::Color color2, float timeMoveX, float timeMoveY,
              const engine::Curve& animationCurve, std::function<void(int)> actionAddCoin);

 private:
  TypePartCar _typePartCar = TypePartCar::None;
  int coinAdd = 0;
};
