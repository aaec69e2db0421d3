#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Shows a value along the width of its parts' parents.
class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fill;    ///< Its right anchor follows the value.
  Ref<RectTransform> handle;  ///< Both its anchors follow the value.
  Event<float> onValueChanged;

  float Value() const { return _value; }
  /// Clamped to the range.
  void SetValue(float value);

 private:
  void OnEnable() override { ShowValue(); }
  void ShowValue();

  float _value = 0;
};

}  // namespace engine
