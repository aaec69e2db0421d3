/*
 * Keeps a value within its range and places the anchors of the fill and the handle, either of
 * which may be missing, at the value's share of that range.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::SetValue(float value) {
  value = Clamp(wholeNumbers ? std::nearbyint(value) : value, minValue, maxValue);
  const bool changed = std::exchange(_value, value) != value;
  ShowValue();
  // Raised last, so that listeners find both value and parts up to date.
  if (changed) onValueChanged.Raise(value);
}

void Slider::ShowValue() {
  const float share = InverseLerp(minValue, maxValue, _value);
  if (fill) {
    Placement placement = fill->Placement();
    placement.anchorMin.x = 0;
    placement.anchorMax.x = share;
    fill->Place(placement);
  }
  if (handle) {
    Placement placement = handle->Placement();
    placement.anchorMin.x = placement.anchorMax.x = share;
    handle->Place(placement);
  }
}

}  // namespace engine
