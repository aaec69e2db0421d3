#pragma once

#include <deque>

#include "engine/core/color.h"
#include "engine/tween/tween.h"
#include "game/run/controller/run_data.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

class IconObsBroken;

namespace Kelvro::Merge {

/// The run's gear counter, which adds up a burst of payments, and the icons that fly to it.
class UIShowIconBroken : public engine::Component {
 public:
  engine::TemplateOf<IconObsBroken> IconObsBrokenTemplate;
  engine::Color color1;  ///< An icon's background turns from this to `color2`.
  engine::Color color2;
  engine::Ref<engine::Node> transIcon;
  float timeInterval = 0.1f;  ///< Seconds between two icons.
  float timeMoveX = 0.1f;
  float timeMoveY = 0.1f;
  engine::Curve CurveMove;
  engine::Ref<engine::Label> textMoney;
  engine::Ref<engine::CanvasGroup> canvasTextMoney;

  /// Queues the icon of a part that has paid.
  void AddIcon(TypePartCar typePartCar) { _obstacles.push_back(typePartCar); }
  /// Sends off the first icon of the queue.
  void SpawnIcon();
  /// Adds `coin` gears to the counter.
  void UpdateText(int coin);

 private:
  void Start() override { _obstacles.clear(); }
  void Update() override;

  std::deque<TypePartCar> _obstacles;
  float _count = 0;  ///< Seconds until the next icon may fly.
  int numberCoin = 0;
  engine::Tween sequenceShowText;
};

}  // namespace Kelvro::Merge
