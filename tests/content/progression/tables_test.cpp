/*
 * Tests the shipped progression tables and the readers behind them. The first two tests check the
 * values as loaded: prices, speeds and coins must grow in the right direction and stay the same
 * after a relaunch. The last one spoils one value at a time in a shipped file and expects the
 * reader to refuse it with a message that leads to the spot.
 */
#include <gmock/gmock.h>

#include "content/levels/levels.h"
#include "content/maps/map_list.h"
#include "content/progression/progression_tables.h"
#include "content/skins/skin_catalogue.h"
#include "content/tires/tire_models.h"
#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace {

using namespace content;
using namespace engine;
using namespace Quorvane::UpgradeAttribute;

using ProgressionTablesTest = EngineTest;

std::vector<int> ShippedPrices(BoostUpgradeType type) {
  std::vector<int> prices(80);
  for (int level = 0; int& price : prices) {
    // Levels count from 0, so this covers levels 0 to 79.
    price = ProgressionTables::Get().upgrades->GetConfig(type)->GetUpgradePrice(level++);
  }
  return prices;
}

TEST_F(ProgressionTablesTest, PricesNeverFallAndAreTheSameAtEveryLaunch) {
  for (const BoostUpgradeType type : kBoostUpgradeTypes) {
    const std::vector<int> prices = ShippedPrices(type);
    EXPECT_GT(prices.front(), 0);
    // Equal neighbours are allowed. Together with the positive first price this makes all of them
    // positive.
    EXPECT_TRUE(std::ranges::is_sorted(prices)) << EnumName(type);

    Relaunch();
    // Moves the random generator on, so that prices drawn from it would come out different from
    // the first list.
    Random().Next();
    EXPECT_EQ(ShippedPrices(type), prices);
  }
}

TEST_F(ProgressionTablesTest, LaterTiersAreFasterAndLaterMapsPayMore) {
  const ProgressionTables& tables = ProgressionTables::Get();
  for (int level = 1; level < kTireTierCount; ++level) {
    EXPECT_GT(tables.tires.tiers->SpeedAt(level), tables.tires.tiers->SpeedAt(level - 1));
  }
  const auto coins = [&](int level) {
    return tables.runRewards->TryGetCoin(level)->baseCoinAmount;
  };
  // Starts by comparing level 1 with level 0, so the table must have an entry for 0 too.
  for (int level = 1; level <= kCampaignLevelCount; ++level) {
    EXPECT_GT(coins(level), coins(level - 1));
  }
  // Beyond the campaign the coins stay at the last level's amount.
  EXPECT_EQ(coins(500), coins(kCampaignLevelCount));
}

TEST_F(ProgressionTablesTest, ABadValueIsRefusedWithItsFileAndKey) {
  // The pointer says where the value goes in the file, the key how the message must name that
  // place: /tiers/3/speed is reported as tiers[3].speed.
  const struct {
    const char* file;
    std::function<void(const DataValue&)> read;
    const char* pointer;
    Json value;
    const char* key;
  } cases[] = {
      {"tire_tiers.json", ReadTireTable, "/tiers", Json::array(), "tiers"},
      {"tire_tiers.json", ReadTireTable, "/tiers/3/speed", 0, "tiers[3].speed"},
      {"upgrades.json", ReadUpgrades, "/Size", nullptr, "Size"},
      {"upgrades.json", ReadUpgrades, "/Speed/prices/0/0", 1, "Speed.prices[0][0]"},
      {"upgrades.json", ReadUpgrades, "/Speed/prices/2/0", 1, "Speed.prices[2][0]"},
      {"run_rewards.json", ReadRunRewards, "/coinsByLevel", {100, 200}, "coinsByLevel"},
      {"maps.json", ReadMapList, "/maps/1/id", "", "maps[1].id"},
      {"maps.json", ReadMapList, "/maps/5/id", "city_1", "maps[5].id"},
      {"skins.json", SkinCatalogue::Read, "/Stick", Json::array(), "Stick"},
      {"skins.json", SkinCatalogue::Read, "/Engine/2/id", 1, "Engine[2].id"},
      {"skins.json", SkinCatalogue::Read, "/Engine/1/model", "Bat", "Engine[1].model"},
      {"skins.json", SkinCatalogue::Read, "/Engine/1/price", -5, "Engine[1].price"},
  };
  for (const auto& c : cases) {
    // Read afresh for each case, so the spoiled values do not add up and the one under test is the
    // only change.
    Json json = *ParseJson(*ReadFile(Env().assetFolder / c.file));
    json[Json::json_pointer(c.pointer)] = c.value;
    EXPECT_THAT([&] { c.read(DataValue::Parse(WriteJson(json), c.file)); },
                testing::ThrowsMessage<DataError>(
                    AllOf(testing::HasSubstr(c.file), testing::HasSubstr(c.key))));
  }
}

}  // namespace
