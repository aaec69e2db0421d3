#pragma once

#include <functional>

#include "game/progression/maps/map_selection_asset.h"

namespace Quorvane::MapSelection {

struct CardData {
  CardData(const MapInfo& map, int mapListIndex)
      : Id(map.id),
        DisplayName(map.displayName),
        LevelMap(map.levelMap),
        IconMap(map.iconMap),
        MapListIndex(mapListIndex),
        ClaimRewards(map.claimRewards) {}

  std::string Id;
  std::string DisplayName;
  int LevelMap;
  engine::SpritePtr IconMap;
  int MapListIndex;
  std::vector<Monetization::RewardEntry> ClaimRewards;
};

/// What all cards of a list share. `CardScrollView` explains the stacking's values.
struct CardContext {
  int SelectedIndex = -1;
  std::function<void(int)> OnCellScrollToView;

  float ExpandedFocusRadius = 1;
  float StackFocusFalloff = 0.75f;
  float StackCompressHalfExtentPixels = 120;
  float StackSpacing = 20;
  float MinScale = 0.88f;
  float MinAlpha = 0.6f;
  float StackEasePower = 2;
  float SelectedScaleBoost = 0.04f;

  int UnlockRevealVisualIndex = -1;  ///< This card looks locked until it is revealed.
  float IntroSlideOffsetPx = -1;     ///< Negative when no slide-in is pending.
  unsigned IntroSlideSessionId = 0;  ///< Counts the openings.
};

}  // namespace Quorvane::MapSelection
