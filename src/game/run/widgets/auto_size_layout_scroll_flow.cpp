/*
 * Places the children one after another along one axis with a running offset, then stretches its
 * own rect to the end of the last one. Repeated passes at the end of later frames pick up sizes
 * that changed after the first.
 */
#include "game/run/widgets/auto_size_layout_scroll_flow.h"

using engine::RectTransform;
using engine::Vec2;

void AutoSizeLayoutScrollFlow::UpdateLayout(bool isRepeat, bool isRecursive) {
  LayOut(isRecursive);
  if (!isRepeat) return;
  // Stopped first, so that repeated calls do not leave several routines running side by side.
  unpateRoutine.Stop();
  if (node->ActiveInScene()) unpateRoutine = StartRoutine(Repeat(isRecursive));
}

void AutoSizeLayoutScrollFlow::Update() {
  if (isLoopUpdate) LayOut(false);
}

void AutoSizeLayoutScrollFlow::LayOut(bool isRecursive) {
  const int axis = isVertical ? 1 : 0;
  float offset = isVertical ? topPad : leftPad;
  for (const auto& child : node->Children()) {
    const auto rect = child->Get<RectTransform>();
    if (!rect || !child->ActiveSelf() || child->tag == "NotInLayout") continue;
    if (const auto group = child->Get<AutoSizeLayoutScrollFlow>(); group && isRecursive) {
      // Must come before the child's size is read, as the nested group may resize itself here.
      group->UpdateLayout(true, true);
    }

    const float length = rect->Size()[axis];
    // In a column this leads from the child's top edge to its pivot: at offset 10, a child 100
    // high with a centred pivot goes to y -60.
    const float along = offset + length * (1 - rect->Pivot()[axis]);
    rect->SetAnchoredPosition(isVertical ? Vec2(leftPad - rightPad, -along)
                                         : Vec2(along, topPad - bottomPad));
    offset += length + spacing;
  }

  if (isResizeSelf) {
    const auto self = node->Get<RectTransform>();
    Vec2 size = self->SizeDelta();
    // Takes back the spacing added after the last child: pads of 10 and 20, two children of 100
    // and a spacing of 5 give 220 - 5 + 20 = 235.
    size[axis] = offset - spacing + (isVertical ? bottomPad : rightPad);
    self->SetSizeDelta(size);
  }
}

engine::Routine AutoSizeLayoutScrollFlow::Repeat(bool isRecursive) {
  for (int frame = 0; frame < repeatFrames; ++frame) {
    co_await engine::EndOfFrame();
    LayOut(isRecursive);
  }
}
