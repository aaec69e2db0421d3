/*
 * Checks the shipped level layouts against rules of play. Roads puts campaign levels and loop
 * blocks into one form, so the tests for bare stretches and collisions treat them alike. The other
 * two tests look at the campaign alone: its lengths and inhabitants, and the trade between gears
 * and speed in its lanes.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content/levels/levels.h"
#include "content/worlds/world_look.h"
#include "support/engine_test.h"
#include "support/lanes.h"

namespace {

using namespace content;
using namespace engine;

class CampaignLevelsTest : public EngineTest {
 protected:
  /// The campaign's levels and the loop blocks by name, each beginning at z = 0.
  static std::vector<std::pair<std::string, LevelLayout>> Roads() {
    std::vector<std::pair<std::string, LevelLayout>> roads;
    for (int number = 1; const LevelLayout& level : CampaignLayouts()) {
      roads.emplace_back(fmt::format("level {}", number++), level);
    }
    for (int number = 1; const std::vector<Prop>& props : LoopBlockLayouts()) {
      LevelLayout block{.meters = kLoopBlockMeters, .props = props};
      // The props of a loop block lie at negative z; adding the block's length, turned from meters
      // into units, makes it begin at 0. The props were copied above, so the shared layout stays
      // as it is.
      for (Prop& prop : block.props) prop.position.z += kLoopBlockMeters / kMetersPerUnit;
      roads.emplace_back(fmt::format("loop block {}", number++), block);
    }
    return roads;
  }

  static float Meters(const Prop& prop) { return prop.position.z * kMetersPerUnit; }
};

TEST_F(CampaignLevelsTest, LevelsGrowUpToTheLoopMapsAndHaveTheirOwnInhabitants) {
  ASSERT_EQ(std::ssize(CampaignLayouts()), kCampaignLevelCount);
  for (int index = 0; index < kCampaignLevelCount; ++index) {
    const LevelLayout& level = CampaignLayouts()[index];
    const auto has = [&](PropKind kind) {
      return std::ranges::count(level.props, kind, &Prop::kind) > 0;
    };
    // Level 1 is 400 m long, level 2 600 m, level 3 800 m.
    EXPECT_EQ(level.meters, 400 + 200 * index);
    EXPECT_TRUE(has(PropKind::Stickman)) << index + 1;
    EXPECT_EQ(has(PropKind::Penguin), LookOfLevel(index).world == World::Snow) << index + 1;
  }
}

TEST_F(CampaignLevelsTest, NoHundredMetersAreBare) {
  for (const auto& [name, road] : Roads()) {
    // Any two loop blocks may meet, so each end answers for half of the stretch.
    const float margin = road.meters == kLoopBlockMeters ? 50 : 0;
    // The marks at both ends count as obstacles. In a loop block a first obstacle at 45 m is 95 m
    // from the mark at -50 and passes; one at 55 m would fail.
    std::vector<float> marks{-margin, static_cast<float>(road.meters) + margin};
    for (const Prop& prop : road.props) {
      // Characters do not count: a stretch with nothing else on it is still bare.
      if (!IsCharacter(prop.kind)) marks.push_back(Meters(prop));
    }
    std::ranges::sort(marks);
    for (size_t i = 1; i < marks.size(); ++i) {
      EXPECT_LT(marks[i] - marks[i - 1], 100) << name << " after " << marks[i - 1] << " m";
    }
  }
}

TEST_F(CampaignLevelsTest, NothingLeavesTheRoadOrRunsIntoAnythingElse) {
  const auto collide = [](const Prop& a, const Prop& b) {
    // Cars with the same distance, delay and heading move as one and keep their spacing, so beyond
    // 8 units they cannot meet, whatever their footprints say.
    const bool convoy = a.car.driveDistance > 0 && a.car.driveDistance == b.car.driveDistance &&
                        a.car.driveDelay == b.car.driveDelay && a.heading == b.heading;
    if (convoy && glm::distance(a.position, b.position) > 8) return false;
    // Stacked blocks share the same ground but stand at different heights.
    if (a.kind == PropKind::Block && b.kind == a.kind && a.position.y != b.position.y) return false;
    const Footprint first = Footprint::Of(a);
    const Footprint second = Footprint::Of(b);
    // The overlap on each axis, negative where there is a gap: 0 to 2 and 1.5 to 4 share 0.5,
    // while 0 to 2 and 3 to 4 give -1. Props collide only if both axes overlap, and the 0.01 lets
    // them touch.
    const Vec2 shared = glm::min(first.high, second.high) - glm::max(first.low, second.low);
    return shared.x > 0.01f && shared.y > 0.01f;
  };

  for (const auto& [name, road] : Roads()) {
    for (auto prop = road.props.begin(); prop != road.props.end(); ++prop) {
      SCOPED_TRACE(fmt::format("{} at {} m", name, Meters(*prop)));
      const Footprint patch = Footprint::Of(*prop);
      // A footprint's y runs along the road and is in units, hence the conversion for the far end.
      EXPECT_GT(patch.low.y, 0);
      EXPECT_LT(patch.high.y * kMetersPerUnit, road.meters);
      if (!IsCharacter(prop->kind)) {
        EXPECT_LE(std::max(-patch.low.x, patch.high.x), 6.01f);
      }
      // Compares with earlier props only, so each pair is tested once and no prop meets itself.
      EXPECT_TRUE(std::none_of(road.props.begin(), prop,
                               [&](const Prop& other) { return collide(*prop, other); }));
    }
  }
}

TEST_F(CampaignLevelsTest, TheRichestLaneCostsSpeedAndNoLaneIsEmpty) {
  for (int number = 1; const LevelLayout& level : CampaignLayouts()) {
    SCOPED_TRACE(fmt::format("level {}", number++));
    const std::vector<Lane> lanes = SurveyLanes(level.props);
    const Lane richest = std::ranges::max(lanes, {}, &Lane::gears);
    const Lane fastest = std::ranges::min(lanes, {}, &Lane::speedLoss);
    // The margins of 30% also prove that the richest and the fastest lane are two different ones.
    // The fastest must still hold more than one gear per 100 m, so more than 4 on level 1.
    EXPECT_GT(richest.gears, fastest.gears * 1.3);
    EXPECT_GT(richest.speedLoss, fastest.speedLoss * 1.3);
    EXPECT_GT(fastest.gears, level.meters / 100);
  }
}

}  // namespace
