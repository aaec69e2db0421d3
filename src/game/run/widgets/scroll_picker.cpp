/*
 * Scrolls a column of equally high items so that one comes to rest at the middle of the view.
 * `Fill` measures the view, builds the column and sets the start position. After that, `Update`
 * moves it by wheel, pointer or leftover inertia, wraps an endless column, draws the items in view
 * and eases the nearest one to the middle. The content's anchored y is the scroll position: 0 has
 * the first item at the middle, `FarEnd` the last.
 */
#include "game/run/widgets/scroll_picker.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/run/widgets/auto_size_layout_scroll_flow.h"

using engine::Clamp;
using engine::Clamp01;
using engine::Input;
using engine::Time;

namespace {

constexpr int kMostItemsInView = 1000;

}  // namespace

float ScrollPicker::MouseScroll() const {
  const float notches = Input::WheelDelta();
  // Less than a whole notch is taken as a touchpad's finer movement and scaled separately.
  return std::abs(notches) >= 1 ? notches : touchpadSensibility * notches / 10;
}

void ScrollPicker::OnBeginDrag(const engine::PointerEvent&) {
  isDragging = true;
  RestartDrag();
}

void ScrollPicker::Measure() {
  _middle = node->Get<engine::RectTransform>()->Size().y / 2;
  // The pads let the first and last items reach the middle. A view of 700 with items of 140 gives
  // a middle of 350, pads of 280 and a `countCheck` of 5.
  contentSize->topPad = contentSize->bottomPad = _middle - heightTemplate / 2;
  countCheck = Clamp(engine::CeilToInt(2 * _middle / heightTemplate), 0, kMostItemsInView);
}

void ScrollPicker::Fill(int count, bool endless, int firstTarget,
                        const std::function<void(int)>& addItem) {
  Measure();
  for (const auto& child : contentTarget->node->Children()) engine::DestroyNow(child);
  _items.clear();
  isInitialized = false;
  currentCenter = 0;
  countTotal = count;
  _endless = endless && count > 0;

  // An endless column has enough copies at both ends to fill half the view.
  const int half = countCheck / 2 + 1;
  // With 5 in view, `half` is 3. Ten items get 3 copies at each end: 7 8 9, 0 to 9, 0 1 2. If
  // `half` reaches the count, it is rounded up to whole sets, so two items get 4 copies.
  const int copies = !_endless ? 0 : half < count ? half : (half + count - 1) / count * count;
  if (_endless) isElastic = false;
  const int padCount = std::min(copies, count);
  // Position `padCount` holds data item 0 in both cases, since surplus copies come in whole sets.
  ScrollTo(heightTemplate * (float(firstTarget) + float(padCount)));
  for (int index = -copies; index < count + copies; ++index) {
    // The remainder of a negative index is negative in C++; -3 of 10 becomes 7 this way.
    addItem((index % count + count) % count);
  }

  contentSize->UpdateLayout(true, false);
  // A template that is missing has logged its error, and the picker stays still.
  isInitialized = count > 0 && ItemCount() == count + 2 * copies;
  if (isInitialized) DrawVisibleItems();
}

engine::Ref<engine::RectTransform> ScrollPicker::AddItem(const engine::Template& source,
                                                         int dataIndex) {
  const auto item = source.Instantiate(contentTarget->node);
  if (!item) return nullptr;
  item->name = std::to_string(dataIndex);
  const auto rect = item->Get<engine::RectTransform>();
  rect->SetSizeDelta({node->Get<engine::RectTransform>()->Size().x, heightTemplate});
  _items.push_back(rect);
  return rect;
}

void ScrollPicker::Update() {
  const float scroll = isCanUseMouseWheel && isInArea ? MouseScroll() : 0;
  isDragging = scroll != 0 || (isDragging && Input::PointerHeld());
  // Comes before the check below, because this is what may initialize the picker.
  if (std::exchange(initTest, false)) InitializeFromTestData();
  if (!isInitialized) return;

  if (scroll != 0) {
    DragByWheel(isInvertMouseWheel ? -scroll : scroll);
  } else if (isDragging) {
    DragByPointer();
  } else {
    Coast();
  }
  if (_endless) Wrap();
  DrawVisibleItems();
  // Comes last, as it needs the `currentCenter` that drawing has just found. A held pointer keeps
  // the column from being pulled away.
  if (std::abs(_inertia) < minVelocity && !Input::PointerHeld()) Snap();
}

void ScrollPicker::DragByWheel(float scroll) {
  const float step = scroll * mouseWheelSensibility;
  const float y = Scrolled();
  if (isElastic && IsPastAnEnd(y)) {
    _inertia = 0;
    ScrollTo(y + step * Give());
  } else {
    _inertia += step;
    ScrollTo(isElastic ? y + step : Clamp(y + step, 0.0f, FarEnd()));
  }
  // A button that is held meanwhile drags on from here.
  RestartDrag();
}

void ScrollPicker::DragByPointer() {
  const float pulled = PointerHeight() - startPosMouse;
  const float target = startPosContent + pulled;
  if (isElastic && IsPastAnEnd(Scrolled())) {
    _inertia = 0;
    ScrollTo(startPosContent + pulled * Give());
  } else {
    // This frame's movement, which `Coast` carries on after release. It must be taken before
    // scrolling, or it would be zero.
    _inertia = target - Scrolled();
    ScrollTo(isElastic ? target : Clamp(target, 0.0f, FarEnd()));
  }
  // An elastic drag is measured from frame to frame, so `Give` damps just the newest pull.
  // Otherwise the start stays fixed, and a column stopped at an end follows again once the pointer
  // has come back.
  if (isElastic) RestartDrag();
}

void ScrollPicker::Coast() {
  const float next = Scrolled() + _inertia;
  if (!IsPastAnEnd(next)) {
    ScrollTo(next);
    _inertia *= 1 - Clamp01(inertiaSense * Time::Delta());
  } else if (isElastic) {
    ScrollTo(next);
    // `Give` is read after the move, so the brake grows with the new overshoot.
    _inertia *= Give();
  } else {
    ScrollTo(Clamp(next, 0.0f, FarEnd()));
    _inertia = 0;
  }
}

// Jumps by one whole set of items, which puts the same data at the middle. The set left behind is
// blanked, because drawing touches just the items in view. The drag restarts so that a held
// pointer does not pull the column back.
void ScrollPicker::Wrap() {
  const auto jump = [this](float turns, int firstLeftBehind) {
    ScrollTo(Scrolled() + turns * heightTemplate * float(countTotal));
    for (int index = 0; index < countTotal; ++index) BlankItem(firstLeftBehind + index);
    RestartDrag();
  };
  if (Scrolled() < _middle) jump(1, 0);
  if (Scrolled() > FarEnd() - _middle) jump(-1, ItemCount() - countTotal);
}

void ScrollPicker::DrawVisibleItems() {
  const float y = Scrolled();
  currentCenter = Clamp(engine::RoundToInt(y / heightTemplate), 0, ItemCount() - 1);
  const float reach = _middle + heightTemplate / 2;
  // Half an item is added to the reach so that partly visible ones count. With y 430, a middle of
  // 350 and items of 140, the first is 1 and the centre is 3.
  const int first = Clamp(engine::CeilToInt((y - reach) / heightTemplate), 0, ItemCount());
  for (int index = first; index <= std::min(first + countCheck, ItemCount() - 1); ++index) {
    const float above = _middle + y + _items[index]->AnchoredPosition().y;
    DrawItem(index, Clamp01(1 - std::abs(above) / (_middle - padding)), above > 0);
  }
}

void ScrollPicker::Snap() {
  _inertia = 0;
  // The exact scroll position of the centre item: one anchored at -770 with a middle of 350 gives
  // 420.
  const float target = -_items[currentCenter]->AnchoredPosition().y - _middle;
  ScrollTo(engine::Lerp(Scrolled(), target, speedLerp * Time::Delta()));
}

void ScrollPicker::RestartDrag() {
  startPosMouse = PointerHeight();
  startPosContent = Scrolled();
}

float ScrollPicker::FadeAt(float closeness, float pad) {
  return engine::InverseLerp(pad, 1, closeness);
}

float ScrollPicker::Scrolled() const { return contentTarget->AnchoredPosition().y; }

void ScrollPicker::ScrollTo(float y) {
  contentTarget->SetAnchoredPosition({contentTarget->AnchoredPosition().x, y});
}

// The pads add up to the view less one item, so 16 items of 140 without spacing end at 2,100.
float ScrollPicker::FarEnd() const { return contentTarget->Size().y - 2 * _middle; }

float ScrollPicker::Give() const {
  const float y = Scrolled();
  // 1 at the end itself, falling to 0 at `maxElastic` beyond it; 25 past the end with a limit of
  // 100 gives 0.75.
  return engine::InverseLerp(maxElastic, 0, y < 0 ? -y : y - FarEnd());
}

float ScrollPicker::PointerHeight() const {
  const engine::Vec2 pixels = camera ? camera->PixelSize() : engine::Screen::Size();
  // Converts to canvas units, in which the column is placed: pixel 480 of 1920 on a canvas 960
  // high is 240.
  return Input::PointerPosition().y / pixels.y * targetCanvas->Size().y;
}
