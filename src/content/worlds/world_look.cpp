/*
 * Reads the campaign's looks from `looks.json` into one table, held by `AppLocal`, and finds the
 * row for a level. Other code gets references into that table, not copies.
 */
#include "content/worlds/world_look.h"

#include "engine/core/app_local.h"
#include "engine/storage/data_value.h"

namespace content {

using namespace engine;

namespace {

// A row may leave out `night`, `tint`, `clouds` and `stars`, which then become false, white, 0 and
// 0. The other fields are read without a fallback here.
WorldLook ReadLook(const DataValue& row) {
  const DataValue sky = row["sky"];
  const DataValue orb = row["orb"];
  const DataValue light = row["light"];
  return {
      .world = row["world"].AsEnum<World>(),
      .night = row["night"].BoolOr(false),
      .ground = row["ground"].AsColor(),
      .accent = row["accent"].AsColor(),
      .skyHigh = sky["high"].AsColor(),
      .skyLow = sky["low"].AsColor(),
      .skyTint = sky.Has("tint") ? sky["tint"].AsColor() : kWhite,
      .fog = sky["fog"].AsColor(),
      .skyline = sky["skyline"].AsColor(),
      .cloud = sky["cloud"].AsColor(),
      .clouds = sky["clouds"].IntOr(0, 0, 60),
      .stars = sky["stars"].IntOr(0, 0, 1000),
      .orb = {.kind = orb["kind"].AsEnum<WorldLook::Orb::Kind>(),
              .at = {orb["right"].Float(-180, 180), orb["up"].Float(0, 45)},
              .radius = orb["radius"].Float(0.1f, 15),
              .color = orb["color"].AsColor()},
      .sun = light["color"].AsColor(),
      .sunIntensity = light["intensity"].Float(0, 3),
      .shadowStrength = light["shadow"].Float(0, 1),
      .ambient = light["ambient"].AsColor(),
  };
}

struct LookTable {
  std::vector<WorldLook> rows;

  LookTable() {
    // At least one row is required, because the lookup by level divides by their number.
    for (const DataValue& row : DataValue::Load("looks.json")["levels"].Items(1)) {
      rows.push_back(ReadLook(row));
    }
  }
};

}  // namespace

const std::vector<WorldLook>& WorldLooks() { return AppLocal<LookTable>().rows; }

const WorldLook& LookOfLevel(int level) {
  // Levels below 0 use the first row. With 10 rows, level 12 gets row 2.
  return WorldLooks()[size_t(std::max(level, 0)) % WorldLooks().size()];
}

}  // namespace content
