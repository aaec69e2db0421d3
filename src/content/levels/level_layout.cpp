/*
 * Turns the level files into lists of props with positions in scene units. ReadLevel and
 * LoopBlocks hand their groups to ReadProps, which expands a group into rows, takes the places
 * within a row from ReadRow, and fills in what the file leaves open with seeded random picks. The
 * results are kept through AppLocal and handed out by reference. Distances along the road are
 * halved from meters to units, while sideways values are already in units.
 */
#include "content/levels/level_layout.h"

#include <fmt/core.h>

#include "content/levels/levels.h"
#include "engine/core/app_local.h"
#include "engine/core/random.h"

namespace content {

using namespace engine;

namespace {

constexpr float kRoadHalfWidth = 6;
constexpr float kVergeHalfWidth = 9;

constexpr CarShape kTrafficShapes[] = {CarShape::Sedan, CarShape::Convertible, CarShape::Van,
                                       CarShape::Pickup, CarShape::Taxi};
constexpr Color kTrafficColors[] = {Rgb(0xe8453c), Rgb(0x2f8cf0), Rgb(0x4cc24a), Rgb(0xff9224),
                                    Rgb(0xa05cf7), Rgb(0xf4f1ea), Rgb(0x22cfc3), Rgb(0xff6fae)};

constexpr Color kStickmanColors[] = {Rgb(0xff4a4a), Rgb(0x2f9bff), Rgb(0xffc61f), Rgb(0xff8a24),
                                     Rgb(0xb06bff), Rgb(0x22d8c8), Rgb(0xff6fbe)};

/// From one prop to the next across the road.
float WidthOf(PropKind kind) {
  switch (kind) {
    case PropKind::Barrier:
      return kBarrierWidth;
    case PropKind::Block:
      return kBlockSize.x;
    case PropKind::Stickman:
    case PropKind::Penguin:
      return 1.5f;
    case PropKind::Car:
      break;
  }
  return 3.6f;
}

// Draws from `traffic` just for what the group leaves open, the shape before the colour. Giving a
// car a fixed colour, or swapping these two fields, therefore changes the looks of the cars after
// it. It is called once per car, so the cars of one group can differ.
CarOptions ReadCar(const DataValue& group, RandomStream& traffic) {
  return {
      .shape =
          group.Has("shape") ? group["shape"].AsEnum<CarShape>() : traffic.Pick(kTrafficShapes),
      .color = group.Has("color") ? group["color"].AsColor() : traffic.Pick(kTrafficColors),
      .driveDistance = group["drive"].FloatOr(0, 0, 2000) / kMetersPerUnit,
      .driveDelay = group["delay"].FloatOr(0, 0, 120),
      .driveTime = group["seconds"].FloatOr(10, 0.1f, 120),
  };
}

StickmanOptions ReadStickman(const DataValue& group, Color usual) {
  return {.color = group.Has("color") ? group["color"].AsColor() : usual,
          .patrol = group["patrol"].FloatOr(0)};
}

/// The places of one row of a group, around its middle. Each layer is one narrower than the one
/// below.
std::vector<Vec3> ReadRow(const DataValue& group, PropKind kind) {
  const int across = group["across"].IntOr(1, 1, 7);
  // Blocks can be stacked no higher than the row is wide, so the top layer keeps at least one
  // block. Other kinds get a single layer.
  const int high = group["high"].IntOr(1, 1, kind == PropKind::Block ? across : 1);
  const float spacing = group["spacing"].FloatOr(WidthOf(kind), 0.5f, 2 * kVergeHalfWidth);

  std::vector<Vec3> places;
  for (int layer = 0; layer < high; ++layer) {
    const int count = across - layer;
    for (int i = 0; i < count; ++i) {
      // Centres the layer on x = 0. Three across with a spacing of 2 stand at -2, 0 and 2, and the
      // two above them at -1 and 1, over the gaps.
      places.emplace_back(static_cast<float>(2 * i - count + 1) * spacing / 2,
                          static_cast<float>(layer) * kBlockSize.y, 0);
    }
  }
  return places;
}

std::vector<Prop> ReadProps(const DataValue& groups, int meters) {
  // Traffic that the file leaves open looks the same at every launch.
  RandomStream traffic(meters + groups.Items().size());
  // A copy with the same seed that advances on its own, so picks for cars don't shift the colours
  // of people.
  RandomStream people = traffic;
  const float length = static_cast<float>(meters) / kMetersPerUnit;

  std::vector<Prop> props;
  for (const DataValue& group : groups.Items()) {
    const auto kind = group["kind"].AsEnum<PropKind>();
    // A group at 100 m with a gap of 20 m and a shift of 1 has its rows at z = 50, 60, 70, each 1
    // unit further to the side.
    const Vec3 first{group["x"].FloatOr(0), 0, group["at"].Float(0) / kMetersPerUnit};
    const Vec3 step{group["shift"].FloatOr(0), 0, group["gap"].FloatOr(20, 1) / kMetersPerUnit};
    const int rows = group["rows"].IntOr(1, 1, 100);
    const std::vector<Vec3> places = ReadRow(group, kind);
    // Characters face the approaching tire unless the file says otherwise.
    const float heading = group["heading"].FloatOr(IsCharacter(kind) ? 180 : 0, -360, 360);
    const float halfWidth = IsCharacter(kind) ? kVergeHalfWidth : kRoadHalfWidth;

    for (int row = 0; row < rows; ++row) {
      for (const Vec3& place : places) {
        // A colour is drawn for each prop, whatever its kind, so changing a prop's kind leaves the
        // later colours as they were. On a car it serves for the driver.
        Prop prop{.kind = kind,
                  .position = first + step * static_cast<float>(row) + place,
                  .heading = heading,
                  .stickman = {.color = people.Pick(kStickmanColors)}};
        if (kind == PropKind::Stickman) prop.stickman = ReadStickman(group, prop.stickman.color);
        const float x = prop.position.x;
        // Checks both ends of a patrol, which covers the way between them. A stickman at x = 5
        // with a patrol of 5 would reach 10, past the verge's 9, and fails.
        if (std::max(std::abs(x), std::abs(x + prop.stickman.patrol)) > halfWidth ||
            prop.position.z > length) {
          group.Fail(
              fmt::format("a group within x = -{0} to {0} and the first {1} m", halfWidth, meters));
        }
        if (kind == PropKind::Car) prop.car = ReadCar(group, traffic);
        props.push_back(prop);
      }
    }
  }
  return props;
}

struct Campaign {
  std::vector<LevelLayout> levels;

  Campaign() {
    for (int number = 1; number <= kCampaignLevelCount; ++number) {
      // Files count from 1 and the list from 0: level_01.json becomes entry 0.
      levels.push_back(ReadLevel(DataValue::Load(fmt::format("levels/level_{:02}.json", number))));
    }
  }
};

struct LoopBlocks {
  std::vector<std::vector<Prop>> blocks;

  LoopBlocks() {
    for (const DataValue& block : DataValue::Load("levels/loop.json")["blocks"].Items(1)) {
      // Props are read as in a level of 200 m, from z = 0 to 100, and then moved back by 100. One
      // at 50 m goes from z = 25 to -75.
      blocks.push_back(ReadProps(block["groups"], kLoopBlockMeters));
      // A block's origin is the end of its stretch, since the last one sits at the goal wall.
      for (Prop& prop : blocks.back()) prop.position.z -= kLoopBlockMeters / kMetersPerUnit;
    }
  }
};

}  // namespace

LevelLayout ReadLevel(const DataValue& file) {
  const int meters = file["meters"].Int(100, 20'000);
  if (meters % 100 != 0) file["meters"].Fail("whole hundreds");
  return {.meters = meters, .props = ReadProps(file["groups"], meters)};
}

const std::vector<LevelLayout>& CampaignLayouts() { return AppLocal<Campaign>().levels; }

const std::vector<std::vector<Prop>>& LoopBlockLayouts() { return AppLocal<LoopBlocks>().blocks; }

}  // namespace content
