/*
 * Turns three JSON files into the tables for tires, upgrades and rewards at the end of a run. Each
 * number is read with the range it must lie in, and some ranges depend on values read before, so
 * the order of reading matters. The ProgressionTables constructor reads the tires first, then the
 * rewards and the upgrades, and links the tires into the upgrade registry. Get hands out the one
 * shared instance.
 */
#include "content/progression/progression_tables.h"

#include "content/kit/ui_kit.h"
#include "content/levels/levels.h"
#include "content/tires/tire_models.h"
#include "engine/core/app_local.h"
#include "engine/core/text.h"

namespace content {

using namespace engine;
using namespace Quorvane;
using namespace Quorvane::UpgradeAttribute;

namespace {

constexpr int kMaxDesignedLevel = 999;
constexpr int kMaxAmount = 1'000'000'000;

std::vector<LevelPriceKeyframe> ReadPriceKeyframes(const DataValue& list) {
  std::vector<LevelPriceKeyframe> keyframes;
  for (const DataValue& item : list.Items(2)) {
    const auto pair = item.Items(2);
    // The first keyframe must be for level 0 and each later one for a higher level than the last:
    // after level 5 the next may be 6 to 999. This rules out duplicates and wrong order.
    const int level = keyframes.empty()
                          ? pair[0].Int(0, 0)
                          : pair[0].Int(keyframes.back().level + 1, kMaxDesignedLevel);
    // The least price, 100, is larger than the greatest discount among the offsets, 99, so the two
    // together still come to at least 1.
    keyframes.push_back({.level = level, .price = pair[1].Int(100, kMaxAmount)});
  }
  return keyframes;
}

std::shared_ptr<const UpgradeAttributeConfigSO> ReadUpgrade(BoostUpgradeType type,
                                                            const DataValue& row) {
  auto config = std::make_shared<UpgradeAttributeConfigSO>();
  config->name = EnumName(type) + " upgrade";
  config->attributeType = type;
  config->displayName = row["name"].Text();
  config->icon = kit::IconSprite("upgrade_" + ToLower(EnumName(type)));
  config->increasePerLevel = row["step"].Float(0, 1);
  config->endlessValueIncreasePerLevel = row["endlessStep"].Float(0, 1);
  config->priceKeyframes = ReadPriceKeyframes(row["prices"]);
  // Levels count from 0, so a last keyframe at level 9 means 10 designed levels. This needs at
  // least one keyframe, as back() on an empty list is undefined.
  config->maxLevel = config->priceKeyframes.back().level + 1;
  config->endlessPriceIncreasePerLevel = row["endlessPriceStep"].Int(0, kMaxAmount);
  for (const DataValue& offset : row["priceOffsets"].Items()) {
    config->randomPriceOffsets.push_back(offset.Int(-99, 99));
  }

  // A stream of its own, so that every launch shows the same prices.
  RandomStream jitter(static_cast<uint64_t>(type));
  // Comes last, since it works from the keyframes and offsets filled in above.
  config->FillPricesFromKeyframes(jitter);
  return config;
}

}  // namespace

TireTable ReadTireTable(const DataValue& file) {
  auto tiers = std::make_shared<TireDataConfigSO>();
  tiers->tireStateInfo = {.speedBase = file["speedBase"].Float(1, 100),
                          .sizeBase = file["sizeBase"].Float(0.1f, 3)};
  // Rows carry no level of their own; their position gives it, and also picks the mesh and the
  // material. Reordering the rows changes which model gets which numbers.
  int level = 0;
  for (const DataValue& row : file["tiers"].Items(kTireTierCount)) {
    tiers->tireSpeedInfos.push_back({.level = level,
                                     .speedMultiplyPerLevel = row["speed"].Float(0.1f, 10),
                                     .sizeMultipliPerLevel = row["size"].Float(0.1f, 10),
                                     .bounciness = row["bounciness"].Float(0, 1000),
                                     .meshTire = TireMesh(level),
                                     .materialTire = TireMaterial(level)});
    ++level;
  }
  // Read first because it is the lower bound of the largest size: with 0.5 here, that one may be
  // 0.5 to 3.
  const float minSize = file["minSize"].Float(0.1f, 3);
  return {.tiers = tiers, .minSize = minSize, .maxSize = file["maxSize"].Float(minSize, 3)};
}

std::shared_ptr<UpgradeAttributeRegistrySO> ReadUpgrades(const DataValue& file) {
  auto registry = std::make_shared<UpgradeAttributeRegistrySO>();
  // The list of types drives the loop, so the file needs an entry under each type's name and the
  // order within the file doesn't matter.
  for (const BoostUpgradeType type : kBoostUpgradeTypes) {
    registry->entries.push_back({type, ReadUpgrade(type, file[EnumName(type)])});
  }
  return registry;
}

std::shared_ptr<const EndGame::EndgameRewardConfigSO> ReadRunRewards(const DataValue& file) {
  auto rewards = std::make_shared<EndGame::EndgameRewardConfigSO>();
  const auto levels = file["coinsByLevel"].Items(kCampaignLevelCount);

  // A level without a row gets the first one, so that is the loop maps'.
  rewards->coinByMapLevel = {{int(levels.size()), file["loopMapCoins"].Int(0, kMaxAmount)}};
  // The loop maps' entry above uses the first number past the campaign, so it can't clash with
  // these. With three levels the keys would be 3, 0, 1, 2.
  for (int level = 0; const DataValue& coins : levels) {
    rewards->coinByMapLevel.push_back({level++, coins.Int(0, kMaxAmount)});
  }

  // Removes any entries the config starts with, as the assignment above does for the coins.
  rewards->gearByWheelLevel.clear();
  for (int level = 0; const DataValue& gears : file["gearsByTier"].Items(kTireTierCount)) {
    rewards->gearByWheelLevel.push_back({level++, gears.Int(0, kMaxAmount)});
  }
  return rewards;
}

ProgressionTables::ProgressionTables()
    : tires(ReadTireTable(DataValue::Load("tire_tiers.json"))),
      runRewards(ReadRunRewards(DataValue::Load("run_rewards.json"))) {
  // Held as non-const until the tire data is linked in, and only then stored in the const member.
  // The tires are ready by now, since members are initialised before the body runs.
  const auto registry = ReadUpgrades(DataValue::Load("upgrades.json"));
  registry->tireDataConfig = tires.tiers;
  registry->previewMinFinalSize = tires.minSize;
  registry->previewMaxFinalSize = tires.maxSize;
  upgrades = registry;
}

const ProgressionTables& ProgressionTables::Get() { return AppLocal<ProgressionTables>(); }

}  // namespace content
