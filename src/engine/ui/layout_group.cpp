/*
 * Lines up child rectangles in rows and places the block of rows in the node's own rectangle.
 * `Arrange` measures all rows before it places one, since the alignment needs the size of the
 * whole block. Rows hold spans into its list of items, which must not grow once they are cut.
 */
#include "engine/ui/layout_group.h"

#include <span>

#include "engine/render/roster.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct Row {
  std::span<RectTransform*> items;
  Vec2 size;
};

Row MeasureRow(std::span<RectTransform*> items, float gap) {
  // Starting one gap short cancels the gap added before the first item: widths 10, 20 and 30 with
  // a gap of 5 give 70.
  Vec2 size(-gap, 0);
  for (const RectTransform* item : items) {
    size = {size.x + gap + item->Size().x, std::max(size.y, item->Size().y)};
  }
  return {items, size};
}

void PlaceRow(const Row& row, Vec2 center, float gap) {
  float left = center.x - row.size.x / 2;
  for (const RectTransform* item : row.items) {
    // The node's origin is its pivot, so the way from there to the rectangle's centre is taken
    // off.
    const Vec2 pivot = Vec2(left + item->Size().x / 2, center.y) - item->LocalRect().Center();
    if (Vec2(item->node->LocalPosition()) != pivot) item->node->SetLocalPosition({pivot, 0});
    left += item->Size().x + gap;
  }
}

}  // namespace

void LayoutGroup::OnEnable() { detail::Roster<LayoutGroup>::Join(this); }

void LayoutGroup::OnDisable() { detail::Roster<LayoutGroup>::Leave(this); }

void LayoutGroup::Arrange() {
  std::vector<RectTransform*> items;
  for (const auto& child : node->ChildList()) {
    auto* item = child->ActiveSelf() ? child->Query<RectTransform>() : nullptr;
    if (item) items.push_back(item);
  }

  std::vector<Row> rows;
  Vec2 block(0, -spacing.y);
  // Without items this may be 0, but then the loop below does not run.
  const size_t perRow = columns > 0 ? size_t(columns) : items.size();
  for (size_t first = 0; first < items.size(); first += perRow) {
    const size_t count = std::min(perRow, items.size() - first);
    const Row& row = rows.emplace_back(MeasureRow({&items[first], count}, spacing.x));
    block = {std::max(block.x, row.size.x), block.y + spacing.y + row.size.y};
  }

  const Ref<RectTransform> rect = node->Get<RectTransform>();
  const Rect area = rect ? rect->LocalRect() : Rect{};
  const Vec2 corner = area.min + (area.Size() - block) * alignment;
  float top = corner.y + block.y;
  for (const Row& row : rows) {
    PlaceRow(row, {corner.x + block.x / 2, top - row.size.y / 2}, spacing.x);
    top -= row.size.y + spacing.y;
  }
}

}  // namespace engine
