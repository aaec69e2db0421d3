#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Kelvro::Merge {

class Tire;

/// A hand that drags from one tire to another, over and over.
class MergeTutorial : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::Image> imgHand;
  float fadeScale = 1.2f;  ///< The hand's scale while it is faded out.
  float baseScale = 1;

  void InitializeTutorial(engine::Ref<Tire> firstTire, engine::Ref<Tire> secondTire);
  /// Replaces a loop that is running. Without both tires on the board it shows nothing.
  void StartTween();
  void StopTween();

 private:
  engine::Vec3 ScreenPointOf(engine::Ref<Tire> tire) const;

  engine::Ref<Tire> _firstTire;
  engine::Ref<Tire> _secondTire;
  engine::Tween _sequence;
};

}  // namespace Kelvro::Merge
