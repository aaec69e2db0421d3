/*
 * Computes the multiplier and price of an upgrade level and fills the price table from a few
 * keyframes. Levels below maxLevel use designed values; beyond them, multiplier and price change
 * by a fixed step per level. FillPricesFromKeyframes must have produced one row per designed level
 * before GetUpgradePrice can answer, and until the row count matches maxLevel it returns -1. The
 * display rules at the end count levels from 1 instead of 0.
 */
#include "game/progression/upgrades/upgrade_attribute_config_so.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Quorvane::UpgradeAttribute {

namespace {

constexpr int kFirstLateLevel = 10;

/// `sorted` must reach from `level` or below to `level` or above.
float InterpolatePrice(const std::vector<LevelPriceKeyframe>& sorted, int level) {
  // Finds the first keyframe at or above the level. An exact hit returns before the previous
  // keyframe is needed, which matters at the first one. Between level 0 at 100 and level 10 at
  // 1100, level 4 gives t = 0.4 and a price of 500.
  const auto upper = std::ranges::lower_bound(sorted, level, {}, &LevelPriceKeyframe::level);
  if (upper->level == level) return float(upper->price);
  const auto lower = std::prev(upper);
  const float t = float(level - lower->level) / float(upper->level - lower->level);
  return engine::Lerp(float(lower->price), float(upper->price), t);
}

int DrawPriceOffset(int level, const std::vector<int>& lateOffsets, engine::RandomStream& random) {
  // With late offsets, level 10 already draws from them. Without any, level 10 still gets the
  // early jitter and only 11 and up get none.
  if (level >= kFirstLateLevel && !lateOffsets.empty()) return random.Pick(lateOffsets);
  if (level > kFirstLateLevel) return 0;
  return random.Pick(UpgradeAttributeConfigSO::EarlyLevelPriceJitter);
}

}  // namespace

float UpgradeAttributeConfigSO::GetMultiplier(int level) const {
  if (maxLevel <= 0) return baseCoefficient;
  level = std::max(level, 0);
  // With maxLevel 10, level 12 counts 9 designed steps and 3 endless ones.
  const int designed = std::min(level, maxLevel - 1);
  return baseCoefficient + increasePerLevel * float(designed) +
         endlessValueIncreasePerLevel * float(level - designed);
}

int UpgradeAttributeConfigSO::GetUpgradePrice(int currentLevel) const {
  if (currentLevel < 0 || maxLevel <= 0 || std::ssize(resolvedPrices) != maxLevel) return -1;
  const int lastLevel = maxLevel - 1;
  if (currentLevel < lastLevel) return TryGetResolvedPriceRow(currentLevel).value_or(-1);

  const auto lastPrice = TryGetResolvedPriceRow(lastLevel);
  if (!lastPrice) return -1;
  // Computed in 64 bits so that the product can't overflow before it is saturated. If level 9 is
  // the last row at 1000 and the step is 200, level 12 costs 1600.
  const int64_t rise = int64_t{endlessPriceIncreasePerLevel} * (currentLevel - lastLevel);
  return std::max(engine::SaturateToInt(*lastPrice + rise), 0);
}

std::optional<int> UpgradeAttributeConfigSO::TryGetResolvedPriceRow(int level) const {
  const auto row = std::ranges::find(resolvedPrices, level, &LevelPriceRow::level);
  return row == resolvedPrices.end() ? std::nullopt : std::optional(row->price);
}

void UpgradeAttributeConfigSO::FillPricesFromKeyframes(engine::RandomStream& random) {
  using engine::Log;
  if (maxLevel <= 0) return Log::Error("{}: maxLevel must be at least 1.", name);
  if (priceKeyframes.size() < 2) return Log::Error("{}: Need at least 2 price keyframes.", name);

  auto sorted = priceKeyframes;
  // Stable, so among keyframes of the same level the first listed sets the price at that level.
  std::ranges::stable_sort(sorted, {}, &LevelPriceKeyframe::level);
  // The keyframes must span all designed levels, or InterpolatePrice would step outside the list.
  if (sorted.front().level != 0) {
    return Log::Error("{}: First keyframe must be level 0 (got {}).", name, sorted.front().level);
  }
  if (sorted.back().level != maxLevel - 1) {
    return Log::Error("{}: Last keyframe must be level {} (maxLevel - 1).", name, maxLevel - 1);
  }

  // Cleared only after all checks, so a rejected fill keeps the previous prices.
  resolvedPrices.clear();
  for (int level = 0; level < maxLevel; ++level) {
    // Rounding comes before the offset, so the offset stays visible: 567 with an offset of 30
    // becomes 530.
    const int64_t hundreds = engine::FloorToInt(InterpolatePrice(sorted, level) / 100);
    const int64_t price = hundreds * 100 + DrawPriceOffset(level, randomPriceOffsets, random);
    resolvedPrices.push_back({level, std::max(engine::SaturateToInt(price), 0)});
  }
  Log::Info("{}: Filled {} resolved price rows.", name, resolvedPrices.size());
}

int UpgradeAttributeUIDisplayRules::ToDisplayLevel(int storedLevel) {
  return engine::SaturatingAdd(storedLevel, 1);
}

bool UpgradeAttributeUIDisplayRules::ShouldForceAdsOnly(int storedLevel, bool ruleEnabled,
                                                        int milestoneInterval) {
  const int interval = milestoneInterval > 0 ? milestoneInterval : 5;
  const int level = ToDisplayLevel(storedLevel);
  // With an interval of 5, stored levels 4 and 9 match because they display as 5 and 10. The lower
  // bound keeps a displayed 0 from counting as a multiple.
  return ruleEnabled && level >= interval && level % interval == 0;
}

}  // namespace Quorvane::UpgradeAttribute
