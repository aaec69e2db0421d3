/*
 * Fills the picker with labels and draws them larger, more opaque and less shifted the closer they
 * are to the middle. The base class does the scrolling and calls back with an index, which
 * `_labels` must share with the base's items.
 */
#include "game/run/widgets/scroll_mechanic.h"

#include "engine/core/text.h"
#include "engine/ui/label.h"

void ScrollMechanic::Initialize(const std::vector<std::string>& dataToInit, bool endless,
                                int firstTarget) {
  _labels.clear();
  Fill(static_cast<int>(dataToInit.size()), endless, firstTarget, [&](int dataIndex) {
    const auto item = AddItem(templateValues, dataIndex);
    if (!item) return;
    _labels.push_back(item->node->Child(0)->Get<engine::Label>());
    _labels.back()->text = dataToInit[dataIndex];
  });
}

int ScrollMechanic::GetCurrentValue() const {
  // The name holds the data index, so a copy in an endless column gives the same value as its
  // original.
  const auto item = contentTarget->node->Child(CurrentCenter());
  return item ? engine::SaturateToInt(engine::ParseInteger(item->name).value_or(-1)) : -1;
}

void ScrollMechanic::DrawItem(int index, float closeness, bool aboveMiddle) {
  engine::Label& label = *_labels[index];
  label.fontSize = maxFontSize * curve.Evaluate(closeness);
  label.color.a = FadeAt(closeness, colorPad);
  // Pulls toward the middle from both sides: where the curve gives 0.5, a text above moves by -16
  // and one below by 16.
  const float shift = curveShift.Evaluate(1 - closeness) * (aboveMiddle ? -shiftUp : shiftDown);
  label.Rect()->SetAnchoredPosition({label.Rect()->AnchoredPosition().x, shift});
}

void ScrollMechanic::BlankItem(int index) { _labels[index]->fontSize = 0; }
