#pragma once

#include <memory>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "game/progression/maps/card_data.h"

namespace Quorvane::MapSelection {

class CardItem;

/// The maps as a stack of cards: those near the scroll position stand in a row, and the others
/// shrink, fade and pile up behind its ends. Pixels are canvas units.
class CardScrollView : public engine::ScrollView<CardData, CardContext> {
 public:
  float cellSize = 500;  ///< Pixels from one card to the next, before stacking.
  engine::TemplateOf<CardItem> cellTemplate;
  float paddingHeadPixels = 0;
  float paddingTailPixels = 420;

  float expandedFocusRadius = 1;    ///< Cards from the scroll position at which stacking begins.
  float stackFocusFalloff = 0.75f;  ///< Cards from there until it is complete.
  float stackSpacing = 18;          ///< Pixels that a partly stacked card stands out.
  float stackCompressHalfExtentPixels = 120;  ///< From the centre to a pile.
  float minScale = 0.88f;
  float minAlpha = 0.6f;
  float stackEasePower = 2;
  float selectedScaleBoost = 0.04f;

  float scrollToCenterDuration = 0.35f;  ///< Seconds.
  engine::Ease scrollToCenterEasing = engine::Ease::OutCubic;
  bool ensureScrollerDraggableAtRuntime = true;
  bool disableConflictingLayoutsOnCellContainer = true;
  bool sortSiblingOrderByFocusDistance = true;  ///< The nearest card is drawn on top.
  std::shared_ptr<const MapSelectionAsset> embeddedMapAsset;

  void UpdateData(const MapSelectionAsset& asset);
  void UpdateData(std::vector<CardData> cards) { UpdateContents(std::move(cards)); }
  void RefreshFromEmbeddedAsset();
  void Refresh() override;
  void RefreshCellsForContext() { Refresh(); }

  /// The list cannot be dragged on the way.
  void ScrollToMapIndex(int index, float duration, engine::Ease ease, engine::Action onComplete);
  void ScrollToMapIndex(int index, engine::Action onComplete);
  void JumpToMapIndexInstant(int index) { JumpTo(index); }
  bool IsMapIndexComfortablyVisible(int index, float maxDeltaFromFocus) const;
  void SetScrollerDraggable(bool draggable);

  /// Null while the map is out of view.
  engine::Ref<CardItem> TryGetCardItem(int index) const;
  std::vector<engine::Ref<CardItem>> GetActiveCardItemsSortedByIndex() const;

  void SetUnlockRevealVisualOverride(int mapIndexOrMinusOne);
  void ConfigureIntroSlideSession(unsigned sessionId, float offsetPixels);
  void ClearIntroSlideOffset() { Context().IntroSlideOffsetPx = -1; }
  bool HasIntroSlideOffsetPending() const { return Context().IntroSlideOffsetPx >= 0; }

  int SelectedIndex() const { return Context().SelectedIndex; }
  const CardData* SelectedData() const;
  void SelectAndScrollTo(int index);
  void JumpToCenter(int index);

 private:
  float CellSize() const override { return cellSize; }
  engine::Template CellTemplate() const override { return cellTemplate; }
  void Initialize() override;
  void LateUpdate() override;

  void DisableConflictingLayouts();
  void CopySettingsToContext();
  void OnCardTapped(int index);
  void Select(int index);
  bool IsInList(int index) const { return index >= 0 && index < std::ssize(Items()); }

  int _unlockRevealVisualOverride = -1;
};

}  // namespace Quorvane::MapSelection
