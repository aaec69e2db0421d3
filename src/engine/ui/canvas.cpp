/*
 * Sizes the canvases to the screen and answers what can be seen or pressed on them. In a frame,
 * BeginFrame fits the enabled canvases before it routes the input, Arrange runs the layout groups,
 * and Paint turns a fresh draw list into the overlay. The queries build a draw list of their own,
 * so they tell how the scene stands at the call. Canvases and world targets are found through
 * rosters, which they join when enabled and leave when disabled.
 */
#include "engine/ui/canvas.h"

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/roster.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/world_label.h"

namespace engine {
namespace {

using detail::DrawItem;
using detail::DrawList;
using detail::PointerRouter;
using detail::Roster;

constexpr float kFaintestText = 0.01f;

bool IsOutermost(const Canvas& canvas) { return !canvas.node->Parent()->GetInParents<Canvas>(); }

void CoverScreen(Node& node) {
  const float scale = Canvas::ScaleFactor();
  const Vec2 center = Screen::Size() / 2.0f;
  const Vec2 size = Screen::Size() / scale;
  const Ref<RectTransform> rect = node.GetOrAdd<RectTransform>();
  if (node.LocalScale() != Vec3(scale)) node.SetLocalScale(scale);
  if (rect->Size() != size || rect->AnchoredPosition() != center) {
    rect->Place(Placement::Around(anchor::kCenter, center, size));
  }
}

// An outermost canvas is refitted on every call. An inner one gets a rectangle that fills its
// parent only when it has none, so a placement made elsewhere stays.
void Fit(const Canvas& canvas) {
  if (IsOutermost(canvas)) {
    CoverScreen(*canvas.node);
  } else if (!canvas.node->Get<RectTransform>()) {
    canvas.node->Add<RectTransform>()->Place(Placement::Fill());
  }
}

Rect AreaOnScreen(const DrawItem& item) {
  return item.rect ? detail::Intersection(item.rect->ScreenRect(), item.inherited.clip) : Rect{};
}

/// Points of the unit square on a grid, from the centre outward.
std::vector<Vec2> ProbePoints() {
  // Five rings make 11 by 11 points with coordinates from -5/11 to 5/11, so no probe lies on the
  // edge of the area, where a neighbour could take the press.
  constexpr int kRings = 5;
  std::vector<Vec2> points;
  for (int y = -kRings; y <= kRings; ++y) {
    for (int x = -kRings; x <= kRings; ++x) points.push_back(Vec2(x, y) / (2 * kRings + 1.0f));
  }
  std::ranges::stable_sort(points, {}, [](Vec2 point) { return glm::length(point); });
  return points;
}

Ref<Node> HitByPress(Vec2 point, const DrawList& list) {
  return AppLocal<PointerRouter>().Ignores(point) ? nullptr : list.Raycast(point);
}

std::optional<Vec2> PointThatReaches(Ref<Node> receiver, const Rect& area, const DrawList& list) {
  static const std::vector<Vec2> kProbes = ProbePoints();
  if (!detail::HasArea(area)) return std::nullopt;
  for (const Vec2& probe : kProbes) {
    // Probes go through the same hit test as a real press, so a receiver that is half covered is
    // still found, at the free point nearest its centre in the order of the probes.
    const Vec2 point = area.Center() + area.Size() * probe;
    if (PointerRouter::ReceiverOf(HitByPress(point, list)) == receiver) return point;
  }
  return std::nullopt;
}

void AddCanvasTargets(const DrawList& list, std::vector<Canvases::Target>& targets) {
  for (const DrawItem& item : list.Items()) {
    if (!item.graphic->raycastTarget || !item.inherited.blocksRaycasts) continue;
    const Ref<Node> receiver = PointerRouter::ReceiverOf(item.graphic->node);
    if (!receiver || !PointerRouter::TakesPresses(receiver)) continue;
    // A receiver with several graphics is listed once. It is added only on success, so when its
    // first graphic is covered, a later one can still supply the point.
    if (std::ranges::count(targets, receiver, &Canvases::Target::node) > 0) continue;
    if (const auto point = PointThatReaches(receiver, AreaOnScreen(item), list)) {
      targets.push_back({receiver, *point});
    }
  }
}

void AddWorldTargets(const DrawList& list, std::vector<Canvases::Target>& targets) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  for (const WorldTarget* target : Roster<WorldTarget>::All()) {
    const Vec3 point = camera->WorldToScreen(target->node->Position());
    // A point behind the camera has no positive depth and is left out, since its projection could
    // still fall on the screen.
    const Ref<Node> hit = point.z > 0 ? HitByPress(Vec2(point), list) : nullptr;
    if (hit && (hit == target->surface || PointerRouter::ReceiverOf(hit) == target->surface)) {
      targets.push_back({target->node, Vec2(point)});
    }
  }
}

}  // namespace

float Canvas::ScaleFactor() {
  // The smaller ratio wins, so the reference size fits both ways: 1080 by 2400 pixels give min(1,
  // 1.25) = 1 and a rectangle of 1080 by 2400 units. The lower bound of one pixel keeps the scale
  // above zero, because CoverScreen divides by it.
  const Vec2 scale = glm::max(Screen::Size(), 1.0f) / kReferenceSize;
  return std::min(scale.x, scale.y);
}

void Canvas::OnEnable() {
  Roster<Canvas>::Join(this);
  Fit(*this);
}

void Canvas::OnDisable() { Roster<Canvas>::Leave(this); }

Ref<Canvas> AddCanvas(Ref<Node> parent, std::string name, int sortingOrder) {
  const Ref<Canvas> canvas = parent->AddChild(std::move(name))->Add<Canvas>();
  canvas->sortingOrder = sortingOrder;
  // Fitting here does not depend on when OnEnable runs, so the caller gets a canvas that already
  // has its rectangle.
  Fit(*canvas);
  return canvas;
}

void WorldTarget::OnEnable() { Roster<WorldTarget>::Join(this); }

void WorldTarget::OnDisable() { Roster<WorldTarget>::Leave(this); }

Ref<Node> Canvases::Raycast(Vec2 screenPoint) { return DrawList().Raycast(screenPoint); }

std::vector<Canvases::Target> Canvases::Targets() {
  const DrawList list;
  std::vector<Target> targets;
  AddCanvasTargets(list, targets);
  AddWorldTargets(list, targets);
  return targets;
}

std::vector<std::string> Canvases::VisibleTexts() {
  const DrawList list;
  std::vector<std::string> texts;
  for (const DrawItem& item : list.Items()) {
    const auto* label = dynamic_cast<const Label*>(item.graphic);
    if (label && !label->text.empty() && label->color.a * item.inherited.alpha > kFaintestText &&
        detail::HasArea(AreaOnScreen(item))) {
      texts.push_back(label->text);
    }
  }
  return texts;
}

void Canvases::BeginFrame() {
  for (const Canvas* canvas : Roster<Canvas>::All()) Fit(*canvas);
  AppLocal<PointerRouter>().Route();
}

void Canvases::Arrange() {
  for (LayoutGroup* group : Roster<LayoutGroup>::All()) group->Arrange();
}

const Overlay& Canvases::Paint() {
  WorldLabel::LetterChanged();
  return AppLocal<detail::CanvasPainter>().Paint(DrawList());
}

}  // namespace engine
