#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace Quorvane::EndGame {

struct EndgameRunInput;

struct EndgameRewardSnapshot {
  int CoinBeforeIncome = 0;
  int GearBeforeIncome = 0;
  float IncomeMultiplier = 0;
  int FinalCoin = 0;
  int FinalGear = 0;
  int TripleCoinPreview = 0;

  bool operator==(const EndgameRewardSnapshot&) const = default;
};

struct EndgameRewardCoinConfig {
  int mapLv = 0;
  int baseCoinAmount = 0;  ///< For covering the whole level.
};

struct EndgameRewardGearConfig {
  int wheelLevel = 0;
  int baseGear = 0;
};

/// A level without a row gets the first one; only an empty table gives nothing.
struct EndgameRewardConfigSO {
  std::vector<EndgameRewardCoinConfig> coinByMapLevel{{.mapLv = 1, .baseCoinAmount = 1000}};
  std::vector<EndgameRewardGearConfig> gearByWheelLevel{{.wheelLevel = 0, .baseGear = 0}};

  const std::vector<EndgameRewardCoinConfig>& CoinByMapLevel() const { return coinByMapLevel; }
  const std::vector<EndgameRewardGearConfig>& GearByWheelLevel() const { return gearByWheelLevel; }
  std::optional<EndgameRewardCoinConfig> TryGetCoin(int mapLv) const;
  std::optional<EndgameRewardGearConfig> TryGetGear(int wheelLevelStored) const;
};

/// Works out what a run is worth. It grants nothing.
class CurrencyEndgameController : public engine::Component {
 public:
  std::shared_ptr<const EndgameRewardConfigSO> rewardConfig;

  const std::shared_ptr<const EndgameRewardConfigSO>& RewardConfig() const { return rewardConfig; }
  EndgameRewardSnapshot Compute(const EndgameRunInput& input) const;
};

}  // namespace Quorvane::EndGame
