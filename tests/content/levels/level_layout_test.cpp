/*
 * Tests how ReadLevel turns groups into single props, and what it says about mistakes. Read wraps
 * the text of one group in a complete level, so that each case states only what matters to it.
 */
#include "content/levels/level_layout.h"

#include <gmock/gmock.h>

namespace {

using namespace content;
using namespace engine;

// Parsed under the name level.json, which the error messages must repeat. The head can be replaced
// to test the level's own keys.
LevelLayout Read(const std::string& group, const std::string& head = R"("meters": 400)") {
  return ReadLevel(
      DataValue::Parse("{" + head + R"(, "groups": [{)" + group + "}]}", "level.json"));
}

std::vector<Vec3> Places(const LevelLayout& level) {
  std::vector<Vec3> places;
  for (const Prop& prop : level.props) places.push_back(prop.position);
  return places;
}

TEST(LevelLayoutTest, GroupsUnfoldIntoStacksAndLanes) {
  // 100 m is z = 50, at 2 m per unit. Two blocks 2 apart around x = 1 stand at 0 and 2, and the
  // second layer has a single block over the gap.
  EXPECT_EQ(
      Places(Read(R"("kind": "Block", "at": 100, "x": 1, "across": 2, "spacing": 2, "high": 2)")),
      (std::vector<Vec3>{{0, 0, 50}, {2, 0, 50}, {1, kBlockSize.y, 50}}));

  const LevelLayout lane = Read(
      R"("kind": "Car", "at": 20, "rows": 2, "gap": 30, "shift": -3, "shape": "Bus", "drive": 80)");
  // The second row is 30 m further on, so 50 m or z = 25, and shifted by -3. The drive of 80 m
  // likewise becomes 40 units.
  EXPECT_EQ(Places(lane), (std::vector<Vec3>{{0, 0, 10}, {-3, 0, 25}}));
  EXPECT_EQ(lane.props[1].car.shape, CarShape::Bus);
  EXPECT_EQ(lane.props[1].car.driveDistance, 40);
}

TEST(LevelLayoutTest, MistakesNameTheFileAndTheKey) {
  const auto failsAt = [](const std::string& key) {
    return testing::ThrowsMessage<DataError>(
        testing::AllOf(testing::HasSubstr("level.json"), testing::HasSubstr(key)));
  };
  // The last three cases ask only for the group's name, the others for the key at fault.
  for (const auto& [group, key] : std::vector<std::pair<std::string, std::string>>{
           {R"("kind": "Tank", "at": 10)", "groups[0].kind"},
           {R"("kind": "Car")", "groups[0].at"},
           {R"("kind": "Car", "at": 10, "high": 2)", "groups[0].high"},
           {R"("kind": "Car", "at": 10, "rows": 2000000000)", "groups[0].rows"},
           {R"("kind": "Car", "at": 390, "rows": 2)", "groups[0]"},
           {R"("kind": "Stickman", "at": 10, "x": 8, "patrol": 2)", "groups[0]"},
           {R"("kind": "Barrier", "at": 10, "x": 5, "across": 2)", "groups[0]"}}) {
    EXPECT_THAT([&group = group] { Read(group); }, failsAt(key)) << group;
  }
  EXPECT_THAT([] { Read(R"("kind": "Car", "at": 10)", R"("meters": 450)"); }, failsAt("meters"));
}

}  // namespace
