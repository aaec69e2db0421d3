/*
 * Works out a rectangle's size and its node's position from anchors, pivot and offsets. The
 * setters each build a whole `Placement` and hand it to `Place`, which stores the result and, if
 * the rectangle changed, places the rectangles below it again. The node may also be moved
 * directly: the getters notice this by comparing its local position with `_placedAt`, and then
 * measure from `_anchorPoint`.
 */
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Rect ParentArea(const Node& node) {
  const Ref<Node> parent = node.Parent();
  const Ref<RectTransform> rect = parent ? parent->GetInParents<RectTransform>() : nullptr;
  return rect ? rect->LocalRect() : Rect{};
}

Vec2 AnchorPoint(const Placement& placement, const Rect& parent) {
  const Vec2 span = placement.anchorMax - placement.anchorMin;
  // For a parent from -100 to 100 and anchors at 0.25 and 0.75, a pivot of 0.5 counts from 0 and a
  // pivot of 0 from -50.
  return parent.min + parent.Size() * (placement.anchorMin + span * placement.pivot);
}

Placement WithOffsets(Placement placement, Vec2 min, Vec2 max) {
  // The inverse of `OffsetMin` and `OffsetMax`: offsets of 10 and -20 with a pivot of 0.5 give a
  // size delta of -30 and a position of -5.
  placement.sizeDelta = max - min;
  placement.position = min + placement.sizeDelta * placement.pivot;
  return placement;
}

}  // namespace

Placement Placement::At(Vec2 anchor, Vec2 position, Vec2 size) {
  return {anchor, anchor, anchor, position, size};
}

Placement Placement::Around(Vec2 anchor, Vec2 position, Vec2 size) {
  return {anchor, anchor, anchor::kCenter, position, size};
}

Placement Placement::Fill(float margin) { return Fill(margin, margin, margin, margin); }

Placement Placement::Fill(float left, float bottom, float right, float top) {
  return WithOffsets({anchor::kBottomLeft, anchor::kTopRight}, {left, bottom}, {-right, -top});
}

void RectTransform::Place(const engine::Placement& placement) {
  const Rect before = LocalRect();
  const Rect parent = ParentArea(*node);
  _placement = placement;
  _size = parent.Size() * (placement.anchorMax - placement.anchorMin) + placement.sizeDelta;
  _anchorPoint = AnchorPoint(placement, parent);
  _placedAt = _anchorPoint + placement.position;
  node->SetLocalPosition({_placedAt, node->LocalPosition().z});

  const Rect after = LocalRect();
  // A mere move leaves the children alone, as they live in this node's space. The new size and
  // pivot must be stored by now, because the children read them through `ParentArea`.
  if (after.min != before.min || after.max != before.max) RefitBelow(*node);
}

void RectTransform::RefitBelow(const Node& parent) {
  for (const auto& child : parent.ChildList()) {
    if (auto* rect = child->Query<RectTransform>()) {
      // The child's own `Place` carries on downward, and stops where a rectangle comes out the
      // same.
      rect->Place(rect->Placement());
    } else {
      RefitBelow(*child);
    }
  }
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
  engine::Placement placement = Placement();
  if (keptWorldPose) {
    // Here the local position rules, and the distance from the new parent's anchors is derived
    // from it. Otherwise the old distance is kept and the node moves.
    placement.position = Vec2(node->LocalPosition()) - AnchorPoint(placement, ParentArea(*node));
  }
  Place(placement);
}

Placement RectTransform::Placement() const {
  engine::Placement placement = _placement;
  placement.position = AnchoredPosition();
  return placement;
}

Vec2 RectTransform::AnchoredPosition() const {
  // Unless the node was moved directly, this gives back what was set, free of rounding.
  const Vec2 local(node->LocalPosition());
  return local == _placedAt ? _placement.position : local - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  engine::Placement placement = _placement;
  placement.position = position;
  Place(placement);
}

Vec2 RectTransform::SizeDelta() const { return _placement.sizeDelta; }

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  // Unlike `_placement`, this includes a direct move of the node, which `Place` would otherwise
  // undo.
  engine::Placement placement = Placement();
  placement.sizeDelta = sizeDelta;
  Place(placement);
}

Vec2 RectTransform::Pivot() const { return _placement.pivot; }

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }

Vec2 RectTransform::OffsetMax() const { return OffsetMin() + SizeDelta(); }

void RectTransform::SetOffsetMin(Vec2 offset) {
  Place(WithOffsets(_placement, offset, OffsetMax()));
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  Place(WithOffsets(_placement, OffsetMin(), offset));
}

Rect RectTransform::LocalRect() const { return {-_size * Pivot(), _size * (1.0f - Pivot())}; }

Rect RectTransform::ScreenRect() const {
  const Rect local = LocalRect();
  const Bounds box = Bounds{{local.min, 0}, {local.max, 0}}.Transformed(node->WorldMatrix());
  return {Vec2(box.min), Vec2(box.max)};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  const Mat4& world = node->WorldMatrix();
  const Vec2 right(world[0]);
  const Vec2 up(world[1]);
  const Vec2 offset = screenPoint - Vec2(world[3]);
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const float area = cross(right, up);
  // A rectangle that is scaled to nothing holds no point.
  if (area == 0) return Vec2(INFINITY);
  // Cramer's rule, which also undoes turning: with axes {2, 0} and {0, 4}, an offset of {6, 8}
  // gives {3, 2}.
  return Vec2(cross(offset, up), cross(right, offset)) / area;
}

Ref<RectTransform> AddRect(Ref<Node> parent, std::string name, const Placement& placement) {
  const Ref<RectTransform> rect = parent->AddChild(std::move(name))->Add<RectTransform>();
  rect->Place(placement);
  return rect;
}

}  // namespace engine
