/*
 * Reads obstacles.json into two tables: what each kind of obstacle costs in speed and pays in
 * gears, and what each kind of car part pays, with its icon. One Tables instance fills both in its
 * constructor, and both getters take their table from that shared instance. Callers get pointers
 * to const, so the values stay as loaded.
 */
#include "content/obstacles/obstacle_tables.h"

#include "engine/core/app_local.h"
#include "engine/storage/data_value.h"

namespace content {

using namespace engine;

namespace {

constexpr int kMostGears = 1'000'000;

constexpr std::pair<TypePartCar, const char*> kPartIcons[] = {
    {TypePartCar::Glass, "icons/part_glass.svg"},     {TypePartCar::Light, "icons/part_light.svg"},
    {TypePartCar::BreakFly, "icons/part_bumper.svg"}, {TypePartCar::Wheel, "icons/part_wheel.svg"},
    {TypePartCar::Mirror, "icons/part_mirror.svg"},   {TypePartCar::Door, "icons/part_door.svg"},
};

struct Tables {
  std::shared_ptr<DataWheel> kinds = std::make_shared<DataWheel>();
  std::shared_ptr<DataObs> parts = std::make_shared<DataObs>();

  Tables() {
    const DataValue file = DataValue::Load("obstacles.json");
    for (const TypeObstacle kind : EnumValues<TypeObstacle>()) {
      // None stands for no obstacle, and looking up a row for it would make the load fail.
      if (kind == TypeObstacle::None) continue;
      // The speed threshold keeps its positive default. At 0 the tire's trigger would pay for an
      // obstacle as well as the obstacle's own.
      const DataValue row = file["kinds"][EnumName(kind)];
      kinds->SubObstacleInfos[kind] = {.SubSpeed = row["speedLoss"].Float(0, 1000),
                                       .GearClaim = row["gears"].Int(0, kMostGears)};
    }
    // The icon list decides which car parts get a row, so a new part must be added there as well
    // as in the file.
    for (const auto& [kind, icon] : kPartIcons) {
      parts->carPartObs[kind] = {Sprite::Load(icon),
                                 file["carParts"][EnumName(kind)]["gears"].Int(0, kMostGears)};
    }
  }
};

}  // namespace

std::shared_ptr<const DataWheel> ObstacleKindTable() { return AppLocal<Tables>().kinds; }

std::shared_ptr<const DataObs> CarPartTable() { return AppLocal<Tables>().parts; }

}  // namespace content
