#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine::tween {

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Tint(Ref<Graphic> graphic, Color color, float duration);
Tween FillTo(Ref<Image> image, float amount, float duration);

// The target of these is the rectangle's node, as for moves and scales.
Tween AnchorMove(Ref<RectTransform> rect, Vec2 position, float duration);
Tween AnchorMoveX(Ref<RectTransform> rect, float x, float duration);
Tween AnchorMoveY(Ref<RectTransform> rect, float y, float duration);
Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float duration);
void KillAll(Ref<RectTransform> rect);

}  // namespace engine::tween
