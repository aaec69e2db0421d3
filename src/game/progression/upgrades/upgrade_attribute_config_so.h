#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/sprite.h"
#include "game/progression/upgrades/boost_upgrade_type.h"

namespace Quorvane::UpgradeAttribute {

struct LevelPriceKeyframe {
  int level = 0;
  int price = 0;
};

struct LevelPriceRow {
  int level = 0;
  int price = 0;  ///< Of going from `level` to the next.
};

/// The multiplier and price curves of one upgrade. Levels count from 0; past the designed ones
/// both curves go on by a fixed step.
struct UpgradeAttributeConfigSO {
  static constexpr std::array EarlyLevelPriceJitter{-50, 0, 50};

  std::string name;  ///< Names the asset in the log.
  BoostUpgradeType attributeType = BoostUpgradeType::Speed;
  std::string displayName;
  engine::SpritePtr icon;
  float baseCoefficient = 1;
  float increasePerLevel = 0;
  int maxLevel = 50;  ///< The number of designed levels, each of which needs a price row.
  std::vector<LevelPriceKeyframe> priceKeyframes;
  float endlessValueIncreasePerLevel = 0;
  int endlessPriceIncreasePerLevel = 0;
  std::vector<int> randomPriceOffsets;  ///< Drawn for the rows from level 10 on.
  std::vector<LevelPriceRow> resolvedPrices;

  BoostUpgradeType AttributeType() const { return attributeType; }
  const std::string& DisplayName() const { return displayName; }
  const engine::SpritePtr& Icon() const { return icon; }
  float BaseCoefficient() const { return baseCoefficient; }
  float IncreasePerLevel() const { return increasePerLevel; }
  int MaxLevel() const { return maxLevel; }
  const std::vector<LevelPriceRow>& ResolvedPrices() const { return resolvedPrices; }
  float EndlessValueIncreasePerLevel() const { return endlessValueIncreasePerLevel; }
  int EndlessPriceIncreasePerLevel() const { return endlessPriceIncreasePerLevel; }

  float GetMultiplier(int level) const;
  /// The price of the next level; -1 when the rows cannot tell.
  int GetUpgradePrice(int currentLevel) const;
  std::optional<int> TryGetResolvedPriceRow(int level) const;

  /// Designer's action: makes the rows from the keyframes, in whole hundreds plus an offset drawn
  /// from `random`. Unusable keyframes are logged and leave the rows alone.
  void FillPricesFromKeyframes(engine::RandomStream& random = engine::Random());
};

class UpgradeAttributeUIDisplayRules {
 public:
  static int ToDisplayLevel(int storedLevel);
  /// Whether the level is a milestone. An interval that is not positive means 5.
  static bool ShouldForceAdsOnly(int storedLevel, bool ruleEnabled, int milestoneInterval);
};

}  // namespace Quorvane::UpgradeAttribute
