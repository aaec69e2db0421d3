/*
 * Shows a list with only about as many cells as its height needs. `LayOut` finds the items in
 * reach of the scroll position, frees the cells of the others and gives each newly visible item a
 * spare one, made from the template only when none is free. Scroll positions count in cells, and
 * an `_index` of -1 marks a spare cell.
 */
#include "engine/ui/scroll_view.h"

namespace engine {

void ScrollCellBase::UpdatePosition(float /*normalizedPosition*/, float localPosition) {
  node->SetLocalPosition({0, localPosition, 0});
}

void ScrollViewBase::ScrollTo(int index, float duration, Ease ease, float alignment,
                              Action onComplete) {
  scroller->ScrollTo(PositionOf(index, alignment), duration, ease, std::move(onComplete));
}

void ScrollViewBase::JumpTo(int index, float alignment) {
  scroller->JumpTo(PositionOf(index, alignment));
}

void ScrollViewBase::Refresh() {
  if (!_initialized) return;
  scroller->SetExtent({.cellCount = ItemCount(),
                       .cellSize = CellSize(),
                       .head = paddingHead / CellSize(),
                       .tail = paddingTail / CellSize()});
  LayOut(true);
}

void ScrollViewBase::Initialize() { scroller->onMoved.Add(this, &ScrollViewBase::Follow); }

void ScrollViewBase::InitializeOnce() {
  if (!std::exchange(_initialized, true)) Initialize();
}

void ScrollViewBase::Update() {
  if (_initialized && cellContainer->Size().y != _laidOutHeight) Follow();
}

void ScrollViewBase::LayOut(bool showAnew) {
  _laidOutHeight = cellContainer->Size().y;
  const float position = scroller->Position();
  // A height of 500 and cells of 100 give a reach of 3: at position 10, items 7 to 13 get cells,
  // the outer two just touching the edges.
  const float reach = (_laidOutHeight / CellSize() + 1) / 2;
  const int first = std::max(CeilToInt(position - reach), 0);
  const int last = std::min(FloorToInt(position + reach), ItemCount() - 1);

  for (const Ref<ScrollCellBase>& cell : _cells) {
    // Freed before an item asks for a cell, so that these can be reused. Those still spare at the
    // end are switched off.
    if (cell->_index < first || cell->_index > last) cell->_index = -1;
  }
  for (int index = first; index <= last; ++index) {
    const auto found =
        std::ranges::find(_cells, index, [](const auto& cell) { return cell->Index(); });
    const bool isNew = found == _cells.end();
    const Ref<ScrollCellBase> cell = isNew ? SpareCell() : *found;
    cell->_index = index;
    cell->node->SetActive(true);
    if (isNew || showAnew) ShowItem(*cell);
    const float offset = float(index) - position;
    // The middle is 0.5 and later items lie lower: with 500 and 100, an offset of 1 gives 0.7 and
    // -100.
    cell->UpdatePosition(0.5f + offset * CellSize() / _laidOutHeight, -offset * CellSize());
  }
  for (const Ref<ScrollCellBase>& cell : _cells) {
    if (cell->_index < 0) cell->node->SetActive(false);
  }
}

Ref<ScrollCellBase> ScrollViewBase::SpareCell() {
  for (const Ref<ScrollCellBase>& cell : _cells) {
    if (cell->_index >= 0) continue;
    // Going off ends whatever it was doing for its last item, such as a press on its button.
    cell->node->SetActive(false);
    return cell;
  }
  const auto cell = CellTemplate().Instantiate(cellContainer->node)->Get<ScrollCellBase>();
  Adopt(*cell);
  cell->Initialize();
  return _cells.emplace_back(cell);
}

float ScrollViewBase::PositionOf(int index, float alignment) const {
  // How many cells fit besides this one. With 4, alignment 0 scrolls item 10 to position 12, which
  // puts it at the top, and alignment 1 to position 8, at the bottom.
  const float spareCells = cellContainer->Size().y / CellSize() - 1;
  return float(index) + (0.5f - alignment) * spareCells;
}

}  // namespace engine
