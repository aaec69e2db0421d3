/*
 * Fills the picker with one instance per template and shows closeness to the middle through scale
 * and opacity. The base class scrolls and calls back by index, so `_entries` runs parallel to its
 * items.
 */
#include "game/run/widgets/scroll_mechanic_game_oject.h"

#include "engine/ui/canvas.h"

ScrollMechanicGameOject::ScrollMechanicGameOject() {
  heightTemplate = 140;
  curve = engine::Curve::EaseInOut(0, 0, 1, 1);
  isCanUseMouseWheel = true;
}

void ScrollMechanicGameOject::Initialize(const std::vector<engine::Template>& dataToInit,
                                         bool endless, int firstTarget) {
  _entries.clear();
  Fill(static_cast<int>(dataToInit.size()), endless, firstTarget, [&](int dataIndex) {
    // A failed instance is left out of both lists, so they stay parallel; the base then finds its
    // count short and does not start.
    if (const auto item = AddItem(dataToInit[dataIndex], dataIndex)) {
      _entries.push_back({item, item->node->GetOrAdd<engine::CanvasGroup>(), dataIndex});
    }
  });
}

int ScrollMechanicGameOject::GetCurrentValue() const {
  // Read from the entry because an endless column holds copies, whose position differs from their
  // data index.
  return _entries.empty() ? -1 : _entries[CurrentCenter()].sourceIndex;
}

void ScrollMechanicGameOject::DrawItem(int index, float closeness, bool /*aboveMiddle*/) {
  const Entry& entry = _entries[index];
  // A curve value of 0.5 gives a scale of 0.825 with the default limits.
  entry.rect->node->SetLocalScale(engine::Lerp(minScale, maxScale, curve.Evaluate(closeness)));
  entry.canvasGroup->alpha = FadeAt(closeness, alphaPad);
}

void ScrollMechanicGameOject::BlankItem(int index) {
  _entries[index].rect->node->SetLocalScale(minScale);
  _entries[index].canvasGroup->alpha = 0;
}
