/*
 * Checks the price lookup on the shipped workshop tables, then feeds edited copies of the same
 * JSON to the reader, which must refuse each one.
 */
#include "content/workshop/workshop_tables.h"

#include "engine/core/environment.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace content {
namespace {

using namespace engine;
using WorkshopTablesTest = EngineTest;

TEST_F(WorkshopTablesTest, ATierOutsideTheTablePaysTheFirstPrice) {
  const auto& prices = *LoadWorkshopTables().prices;
  EXPECT_EQ(prices.GetMergeLevelInfo(15).level, 15);
  // The fallback is level 1, not the nearest row: 16 gives 1 although 15 has a row of its own.
  for (const int tier : {INT32_MIN, 0, 1, 16}) EXPECT_EQ(prices.GetMergeLevelInfo(tier).level, 1);
}

TEST_F(WorkshopTablesTest, RefusesRowsThatWouldBreakTheEconomy) {
  const std::string shipped = *ReadFile(Env().assetFolder / "workshop.json");
  // The first two edits put a character before the shipped value, so a tier of 2 becomes 92 and a
  // gear count turns negative.
  const std::pair<std::string, std::string> edits[] = {
      {R"("sellsTier": )", R"("sellsTier": 9)"},
      {R"("gears": )", R"("gears": -)"},
      {R"("highestTier": 2)", R"("highestTier": 3)"},
      {R"("prices": )", R"("prices": [], "old": )"}};
  for (const auto& [from, to] : edits) {
    const std::string text = std::string(shipped).replace(shipped.find(from), from.size(), to);
    EXPECT_THROW(ReadWorkshopTables(DataValue::Parse(text, "workshop.json")), DataError) << to;
  }
}

}  // namespace
}  // namespace content
