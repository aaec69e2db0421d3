/*
 * Fills a scrolling stack of cards from a list of maps and steers which card is centred, selected
 * or drawn in front. Tuning values and the reveal override reach the cells through the shared
 * context, which Refresh rewrites before the base class refreshes. The selected index lives in
 * that context too, and changing it triggers a refresh. A scroll that must not be interrupted
 * switches dragging off until it ends, and taps on cards respect that flag.
 */
#include "game/progression/maps/card_scroll_view.h"

#include "engine/core/log.h"
#include "engine/ui/layout_group.h"
#include "game/progression/maps/card_item.h"
#include "game/progression/maps/map_storage.h"

namespace Quorvane::MapSelection {

using engine::Action;
using engine::Ref;

namespace {

constexpr float kCentered = 0.5f;

}  // namespace

void CardScrollView::UpdateData(const MapSelectionAsset& asset) {
  std::vector<CardData> cards;
  cards.reserve(asset.Count());
  for (int index = 0; index < asset.Count(); ++index) cards.emplace_back(asset[index], index);
  UpdateData(std::move(cards));
}

void CardScrollView::RefreshFromEmbeddedAsset() {
  if (embeddedMapAsset) UpdateData(*embeddedMapAsset);
}

void CardScrollView::Refresh() {
  paddingHead = paddingHeadPixels;
  paddingTail = paddingTailPixels;
  // The context has to be current before the base class refreshes, or the cells would be drawn
  // with the previous settings.
  CopySettingsToContext();
  ScrollView::Refresh();
}

void CardScrollView::ScrollToMapIndex(int index, float duration, engine::Ease ease,
                                      Action onComplete) {
  // The old flag is kept so that a list which the caller has already locked, as the map screen
  // does while it opens, stays locked after the scroll.
  const bool wasDraggable = std::exchange(scroller->draggable, false);
  ScrollTo(index, duration, ease, kCentered,
           [list = scroller, wasDraggable, onComplete = std::move(onComplete)] {
             if (wasDraggable) list->draggable = true;
             // Dragging is restored before the callback runs, so whatever the callback does to the
             // flag stands.
             engine::CallIfSet(onComplete);
           });
}

void CardScrollView::ScrollToMapIndex(int index, Action onComplete) {
  ScrollToMapIndex(index, scrollToCenterDuration, scrollToCenterEasing, std::move(onComplete));
}

bool CardScrollView::IsMapIndexComfortablyVisible(int index, float maxDeltaFromFocus) const {
  if (!scroller || Items().empty()) return false;
  // An index outside the list is judged by the card nearest to it. With 5 cards, index 9 becomes
  // 4; at position 3.2 the distance is 0.8, which passes a tolerance of 1.35.
  const int nearest = engine::Clamp(index, 0, static_cast<int>(Items().size()) - 1);
  // The floor of 0.01 lets a list that has settled with a small rounding error pass even when the
  // tolerance is zero or negative.
  return std::abs(scroller->Position() - float(nearest)) <= std::max(0.01f, maxDeltaFromFocus);
}

void CardScrollView::SetScrollerDraggable(bool draggable) {
  if (scroller) scroller->draggable = draggable;
}

Ref<CardItem> CardScrollView::TryGetCardItem(int index) const {
  for (const Ref<CardItem>& card : GetActiveCardItemsSortedByIndex()) {
    if (card->Index() == index) return card;
  }
  return nullptr;
}

std::vector<Ref<CardItem>> CardScrollView::GetActiveCardItemsSortedByIndex() const {
  std::vector<Ref<CardItem>> cards;
  if (!cellContainer) return cards;
  for (const Ref<engine::Node>& child : cellContainer->node->Children()) {
    const auto card = child->Get<CardItem>();
    if (card && child->ActiveInScene() && card->Index() >= 0) cards.push_back(card);
  }
  // The order of the children says nothing about the maps, because LateUpdate rearranges them by
  // distance from the scroll position.
  std::ranges::sort(cards, {}, [](const Ref<CardItem>& card) { return card->Index(); });
  return cards;
}

void CardScrollView::SetUnlockRevealVisualOverride(int mapIndexOrMinusOne) {
  _unlockRevealVisualOverride = mapIndexOrMinusOne;
  // The field alone changes nothing on screen; Refresh carries it into the context and on to the
  // cells.
  Refresh();
}

void CardScrollView::ConfigureIntroSlideSession(unsigned sessionId, float offsetPixels) {
  // Nothing is refreshed here, so the caller has to update the list afterwards. An offset of zero
  // or more counts as pending.
  Context().IntroSlideSessionId = sessionId;
  Context().IntroSlideOffsetPx = offsetPixels;
}

const CardData* CardScrollView::SelectedData() const {
  return IsInList(SelectedIndex()) ? &Items()[SelectedIndex()] : nullptr;
}

// Unlike a tap on a card, this changes the selection and does not ask whether the map is unlocked.
void CardScrollView::SelectAndScrollTo(int index) {
  Select(index);
  ScrollTo(index, scrollToCenterDuration, scrollToCenterEasing, kCentered);
}

void CardScrollView::JumpToCenter(int index) {
  Select(index);
  JumpTo(index, kCentered);
}

void CardScrollView::Initialize() {
  if (disableConflictingLayoutsOnCellContainer) DisableConflictingLayouts();
  ScrollView::Initialize();
  CopySettingsToContext();
  Context().OnCellScrollToView = [this](int index) { OnCardTapped(index); };
  scroller->snap = true;
  // This only switches dragging on; without the option the scroller keeps its own setting.
  if (ensureScrollerDraggableAtRuntime) scroller->draggable = true;
}

void CardScrollView::LateUpdate() {
  if (!sortSiblingOrderByFocusDistance || !scroller) return;
  std::vector<Ref<CardItem>> cards = GetActiveCardItemsSortedByIndex();
  // The farthest card comes first and the nearest last, which puts it on top. At position 2.2,
  // cards 1, 2 and 3 are 1.2, 0.2 and 0.8 away and end up in the order 1, 3, 2. Equal distances
  // keep the index order, so tied cards do not swap from frame to frame.
  std::ranges::stable_sort(cards, std::greater(), [this](const Ref<CardItem>& card) {
    return std::abs(float(card->Index()) - scroller->Position());
  });
  // Counting up from 0 puts each card behind those already placed, so no earlier placement is
  // disturbed.
  for (int order = 0; order < std::ssize(cards); ++order) {
    cards[order]->node->SetSiblingIndex(order);
  }
}

void CardScrollView::DisableConflictingLayouts() {
  const auto layout = cellContainer->node->Get<engine::LayoutGroup>();
  if (!layout || !layout->Enabled()) return;
  layout->SetEnabled(false);
  engine::Log::Warning(
      "[CardScrollView] Switched off the layout on '{}': it would fight the cards.",
      cellContainer->node->name);
}

void CardScrollView::CopySettingsToContext() {
  CardContext& shared = Context();
  shared.ExpandedFocusRadius = expandedFocusRadius;
  shared.StackFocusFalloff = stackFocusFalloff;
  shared.StackCompressHalfExtentPixels = stackCompressHalfExtentPixels;
  shared.StackSpacing = stackSpacing;
  shared.MinScale = minScale;
  shared.MinAlpha = minAlpha;
  shared.StackEasePower = stackEasePower;
  shared.SelectedScaleBoost = selectedScaleBoost;
  shared.UnlockRevealVisualIndex = _unlockRevealVisualOverride;
}

void CardScrollView::OnCardTapped(int index) {
  // Someone waits for a scroll that locks the list, so a tap must not cut it short.
  if (scroller->IsScrolling() && !scroller->draggable) return;
  if (!IsInList(index) || !MapSelectionProgress::IsMapUnlocked(index)) return;
  ScrollTo(index, scrollToCenterDuration, scrollToCenterEasing, kCentered);
}

void CardScrollView::Select(int index) {
  // The new index is stored before the refresh, so the cells see it; selecting the same index
  // again costs nothing.
  if (std::exchange(Context().SelectedIndex, index) != index) Refresh();
}

}  // namespace Quorvane::MapSelection
