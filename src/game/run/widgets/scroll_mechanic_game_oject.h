#pragma once

#include <vector>

#include "game/run/widgets/scroll_picker.h"

namespace engine {
class CanvasGroup;
}

/// A picker of items that each come from a template of their own.
class ScrollMechanicGameOject : public ScrollPicker {
 public:
  std::vector<engine::Template> testData;
  float alphaPad = 0.115f;  ///< The closeness at which an item has faded out.
  float minScale = 0.65f;
  float maxScale = 1;

  ScrollMechanicGameOject();

  void Initialize(const std::vector<engine::Template>& dataToInit, bool endless = false,
                  int firstTarget = 0);
  /// The index in the data of the item at the middle; -1 without items.
  int GetCurrentValue() const;

 private:
  struct Entry {
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    int sourceIndex = 0;
  };

  void InitializeFromTestData() override { Initialize(testData, isInfinite); }
  void DrawItem(int index, float closeness, bool aboveMiddle) override;
  void BlankItem(int index) override;

  std::vector<Entry> _entries;
};
