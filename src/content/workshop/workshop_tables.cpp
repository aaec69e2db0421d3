/*
 * Turns the workshop's data file into shared, constant tables of tire prices and reward timers.
 * `ReadWorkshopTables` converts a file already loaded, while `LoadWorkshopTables` keeps one
 * converted copy of the shipped file.
 */
#include "content/workshop/workshop_tables.h"

#include "content/tires/tire_models.h"
#include "engine/core/app_local.h"

namespace content {

using namespace Kelvro::Merge;
using engine::DataValue;

namespace {

D_MergeGeneral ReadPrices(const DataValue& rows) {
  D_MergeGeneral table;
  for (const DataValue& row : rows.Items()) {
    // The tier follows from the rows read so far, so the third row must say 3. A row may sell a
    // tier no higher than its own.
    const int tier = static_cast<int>(table.levelInfos.size()) + 1;
    table.levelInfos.push_back({.level = row["highestTier"].Int(tier, tier),
                                .pricePerTire = row["gears"].Int(1),
                                .tireTierToBuy = row["sellsTier"].Int(1, tier)});
  }
  // Catches missing and surplus rows alike.
  if (table.levelInfos.size() != kTireTierCount) rows.Fail("a row for every tire tier");
  return table;
}

D_MergeCappingTimer ReadRewardTimers(const DataValue& seconds) {
  return {.cappingTimeRewardOnEnter = seconds["onEnter"].Float(0),
          .cappingTimeRwAfterMerged = seconds["afterMerge"].Float(0)};
}

// Loading happens when `AppLocal` constructs this struct.
struct ShippedTables {
  WorkshopTables tables = ReadWorkshopTables(DataValue::Load("workshop.json"));
};

}  // namespace

WorkshopTables ReadWorkshopTables(const DataValue& file) {
  return {.prices = std::make_shared<D_MergeGeneral>(ReadPrices(file["prices"])),
          .rewardTimers =
              std::make_shared<D_MergeCappingTimer>(ReadRewardTimers(file["rewardTireSeconds"]))};
}

const WorkshopTables& LoadWorkshopTables() { return engine::AppLocal<ShippedTables>().tables; }

}  // namespace content
