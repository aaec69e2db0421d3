/*
 * Flattens the node trees below the canvases into one list of graphics from back to front, each
 * with the clip, fade, grey and pointer state that applies to it. Canvases are taken by sorting
 * order, and within one a node comes before its children. Raycast searches the same list from its
 * end, so what is drawn last is hit first.
 */
#include "engine/ui/draw_list.h"

#include "engine/render/roster.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace engine::detail {
namespace {

template <class T>
const T* EnabledOn(const Node& node) {
  const T* component = node.Query<T>();
  return component && component->Enabled() ? component : nullptr;
}

void Inherit(const Node& node, Inherited& inherited) {
  if (const auto* group = EnabledOn<CanvasGroup>(node)) {
    inherited.alpha *= Clamp01(group->alpha);
    inherited.blocksRaycasts &= group->blocksRaycasts;
  }
  if (const auto* button = EnabledOn<Button>(node)) {
    inherited.grey |= !button->interactable && button->greyWhenDisabled;
  }
  if (const auto* rect = EnabledOn<ClipRect>(node) ? node.Query<RectTransform>() : nullptr) {
    inherited.clip = Intersection(inherited.clip, rect->ScreenRect());
  }
}

}  // namespace

DrawList::DrawList() {
  std::vector<Canvas*> canvases = Roster<Canvas>::All();
  std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
  for (const Canvas* canvas : canvases) {
    Inherited inherited{.clip = {{}, Screen::Size()}};
    // An inner canvas is collected apart from the tree around it, so it first gathers the state of
    // the nodes above. Going upward is fine, as the ways of combining do not depend on order.
    for (Ref<Node> above = canvas->node->Parent(); above; above = above->Parent()) {
      Inherit(*above, inherited);
    }
    Collect(*canvas->node, inherited);
  }
}

void DrawList::Collect(const Node& node, Inherited inherited) {
  Inherit(node, inherited);
  for (const auto& component : node.ComponentList()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic && graphic->Enabled()) {
      _items.push_back({graphic, node.Query<RectTransform>(), inherited});
    }
  }
  for (const auto& child : node.ChildList()) {
    // A child with a canvas has its own turn in the constructor; entering it here would list its
    // graphics twice.
    if (child->ActiveInScene() && !child->Query<Canvas>()) Collect(*child, inherited);
  }
}

Ref<Node> DrawList::Raycast(Vec2 screenPoint) const {
  const auto hit = std::find_if(_items.rbegin(), _items.rend(), [&](const DrawItem& item) {
    return item.graphic->raycastTarget && item.rect && item.inherited.blocksRaycasts &&
           item.inherited.clip.Contains(screenPoint) &&
           item.rect->LocalRect().Contains(item.rect->ScreenToLocal(screenPoint));
  });
  return hit == _items.rend() ? nullptr : hit->graphic->node;
}

}  // namespace engine::detail
