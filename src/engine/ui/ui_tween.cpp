/*
 * Builds tweens for single properties of UI objects by handing `To` an owner, a getter, a setter
 * and a goal. Fades, tints and fills are owned by the component they change, moves and resizes by
 * the rectangle's node, which is also the owner that `KillAll` passes on.
 */
#include "engine/ui/ui_tween.h"

namespace engine::tween {
namespace {

/// `field` gives a reference into `target`.
template <class T, class Field>
Tween FieldTo(Owner target, Field field, T to, float duration) {
  // `field` serves as the getter as it is; the setter assigns through the reference it returns.
  return To(
      target, field, [field](T value) { field() = value; }, to, duration);
}

Tween AnchorMoveAlong(int axis, Ref<RectTransform> rect, float to, float duration) {
  const auto set = [=](float value) {
    // The other coordinate is read anew at each step, so an `AnchorMoveX` and an `AnchorMoveY` can
    // run side by side.
    Vec2 position = rect->AnchoredPosition();
    position[axis] = value;
    rect->SetAnchoredPosition(position);
  };
  return To(
      rect->node, [=] { return rect->AnchoredPosition()[axis]; }, set, to, duration);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration) {
  const auto field = [=]() -> float& { return group->alpha; };
  return FieldTo(group, field, alpha, duration);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float duration) {
  const auto field = [=]() -> float& { return graphic->color.a; };
  return FieldTo(graphic, field, alpha, duration);
}

Tween Tint(Ref<Graphic> graphic, Color color, float duration) {
  // Without the stated return type the lambda would return a copy, and the tween would colour a
  // temporary. The whole colour is written, alpha included.
  const auto field = [=]() -> Color& { return graphic->color; };
  return FieldTo(graphic, field, color, duration);
}

Tween FillTo(Ref<Image> image, float amount, float duration) {
  const auto field = [=]() -> float& { return image->fillAmount; };
  return FieldTo(image, field, amount, duration);
}

Tween AnchorMove(Ref<RectTransform> rect, Vec2 position, float duration) {
  const auto get = [=] { return rect->AnchoredPosition(); };
  const auto set = [=](Vec2 value) { rect->SetAnchoredPosition(value); };
  return To(rect->node, get, set, position, duration);
}

Tween AnchorMoveX(Ref<RectTransform> rect, float x, float duration) {
  return AnchorMoveAlong(0, rect, x, duration);
}

Tween AnchorMoveY(Ref<RectTransform> rect, float y, float duration) {
  return AnchorMoveAlong(1, rect, y, duration);
}

Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float duration) {
  const auto get = [=] { return rect->SizeDelta(); };
  const auto set = [=](Vec2 value) { rect->SetSizeDelta(value); };
  return To(rect->node, get, set, sizeDelta, duration);
}

void KillAll(Ref<RectTransform> rect) {
  if (rect) KillAll(Owner(rect->node));
}

}  // namespace engine::tween
