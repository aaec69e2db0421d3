/*
 * Turns a run into coin and gear amounts, before and after the income upgrade. Compute picks a
 * coin row by map level and a gear row by wheel level, scales the coins by the share of the level
 * covered, adds the gears collected in the run and multiplies both by the income multiplier. It
 * keeps no state between calls.
 */
#include "game/progression/end_game/currency_endgame_controller.h"

#include <algorithm>

#include "engine/core/math.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"
#include "game/run/controller/endgame_run_input.h"

namespace Quorvane::EndGame {

namespace {

template <class Row>
std::optional<Row> RowOrFirst(const std::vector<Row>& rows, int Row::*key, int value) {
  if (rows.empty()) return std::nullopt;
  const auto row = std::ranges::find(rows, value, key);
  return row == rows.end() ? rows.front() : *row;
}

int RoundAmount(float amount) { return std::max(engine::RoundToInt(amount), 0); }

}  // namespace

std::optional<EndgameRewardCoinConfig> EndgameRewardConfigSO::TryGetCoin(int mapLv) const {
  return RowOrFirst(coinByMapLevel, &EndgameRewardCoinConfig::mapLv, mapLv);
}

std::optional<EndgameRewardGearConfig> EndgameRewardConfigSO::TryGetGear(
    int wheelLevelStored) const {
  return RowOrFirst(gearByWheelLevel, &EndgameRewardGearConfig::wheelLevel, wheelLevelStored);
}

EndgameRewardSnapshot CurrencyEndgameController::Compute(const EndgameRunInput& input) const {
  using namespace UpgradeAttribute;
  const float income = UpgradeAttributeController::CurrentMultiplier(BoostUpgradeType::Income);

  const auto coinRow = rewardConfig ? rewardConfig->TryGetCoin(input.MapLevel) : std::nullopt;
  const auto gearRow =
      rewardConfig ? rewardConfig->TryGetGear(input.WheelLevelStored) : std::nullopt;
  const int baseCoin = coinRow ? std::max(coinRow->baseCoinAmount, 0) : 0;
  const int baseGear = gearRow ? std::max(gearRow->baseGear, 0) : 0;

  const float length = std::max(input.MaxDistanceMeters, 0.0f);
  // Covering 300 of 1200 metres with 1000 base coins gives 250. Gears do not depend on the
  // distance.
  const float coins = engine::InverseLerp(0, length, input.RunDistanceMeters) * float(baseCoin);
  const int gears = std::max(engine::SaturatingAdd(baseGear, input.GearsCollectedInRun), 0);
  // Multiplies the unrounded coins: 10.4 at an income of 1.5 makes 15.6 and pays 16, where the
  // rounded 10 would pay 15. FinalCoin can therefore differ from CoinBeforeIncome times the
  // multiplier.
  const int finalCoins = RoundAmount(income * coins);
  return {.CoinBeforeIncome = RoundAmount(coins),
          .GearBeforeIncome = gears,
          .IncomeMultiplier = income,
          .FinalCoin = finalCoins,
          .FinalGear = RoundAmount(income * float(gears)),
          .TripleCoinPreview = engine::SaturatingMultiply(finalCoins, 3)};
}

}  // namespace Quorvane::EndGame
