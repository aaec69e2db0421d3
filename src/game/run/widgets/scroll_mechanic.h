#pragma once

#include <string>
#include <vector>

#include "game/run/widgets/scroll_picker.h"

namespace engine {
class Label;
}

/// A picker of texts.
class ScrollMechanic : public ScrollPicker {
 public:
  std::vector<std::string> testData;
  engine::Template templateValues;  ///< Its first child holds the label.
  /// How far a text is drawn toward the middle, by its distance, 0 to 1.
  engine::Curve curveShift;
  float shiftUp = 32;  ///< The whole of that shift above the middle.
  float shiftDown = 32;
  float colorPad = 0.115f;  ///< The closeness at which a text has faded out.
  float maxFontSize = 48.2f;

  void Initialize(const std::vector<std::string>& dataToInit, bool endless = false,
                  int firstTarget = 0);
  /// The index in the data of the item at the middle; -1 without items.
  int GetCurrentValue() const;

 private:
  void InitializeFromTestData() override { Initialize(testData, isInfinite); }
  void DrawItem(int index, float closeness, bool aboveMiddle) override;
  void BlankItem(int index) override;

  std::vector<engine::Ref<engine::Label>> _labels;
};
