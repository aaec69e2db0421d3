/*
 * Builds a small board in code and checks how tires are spawned, restored, merged and dragged.
 * Each spot keeps its tire as a JSON record in Prefs under its spotId, and Initialize either
 * restores those records or, for a new player, lays out two starting tires. Records must therefore
 * be stored before MakeBoard runs. OnBoard turns the board into a list of tiers with 0 for an
 * empty spot.
 */
#include "game/merge/board/board.h"

#include "engine/storage/prefs.h"
#include "game/merge/effects/tire_merge_animator.h"
#include "game/merge/progress/merge_data_manager.h"
#include "support/engine_test.h"

namespace Kelvro::Merge {
namespace {

using namespace engine;
using Tiers = std::vector<int>;

// The collider sits on the root and the visual on a child, so tests can tell the tire's place from
// the offset of its picture.
void BuildTire(Ref<Node> node) {
  node->Add<SphereCollider>(1.0f);
  const auto visual = node->AddChild("Visual")->Add<TireVisual>();
  visual->textTier = visual->node->Add<WorldLabel>(WorldLabel::Style{});
  node->Add<Tire>()->visual = visual;
}

float DegreesBetween(Quat a, Quat b) {
  // The absolute value is needed because q and -q are the same rotation. The cap at 1 keeps
  // rounding errors from turning acos into NaN.
  return 2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))) * kRadToDeg;
}

/// A row of spots, 3 apart, and the tiers 1 to 3.
class BoardTest : public EngineTest {
 protected:
  void MakeBoard(int spotCount) {
    const auto tiers = std::make_shared<D_TemplateContainer>();
    tiers->maxTier = 3;
    for (const int tier : {1, 2, 3}) {
      tiers->dictTemplateBasedOnLevel[tier].tireTemplate = {"Tire", BuildTire};
    }
    board = Make<Board>([&](Board& made) {
      made.templateContainer = tiers;
      made.tiresHolder = made.node;
      made.mergeAnimator = made.node->Add<TireMergeAnimator>();
      for (int i = 0; i < spotCount; ++i) {
        const auto spot = made.node->AddChild("Spot", {3 * i, 0, 0})->Add<Spot>();
        spot->spotId = std::to_string(i);
        spot->tirePosition = spot->node;
        made.spots.push_back(spot);
      }
    });
    board->Initialize();
  }

  void Restore(const std::vector<std::string>& records) {
    // Marks the player as no longer new. Without it, Initialize would lay out the starting tires
    // instead of reading the records.
    MergeDataManager::SetFirstTime();
    for (size_t i = 0; i < records.size(); ++i) Prefs::SetText(std::to_string(i), records[i]);
    MakeBoard(static_cast<int>(records.size()));
  }

  Ref<Tire> TireAt(int spot) const { return board->spots[spot]->CurrentTire(); }
  Tiers OnBoard() const {
    Tiers tiers;
    for (const auto& spot : board->spots) {
      tiers.push_back(spot->CurrentTire() ? spot->CurrentTire()->Tier() : 0);
    }
    return tiers;
  }
  // The tier is that of the result, not of the two tires used up, and the result appears on spot
  // 1.
  void MergeFirstTwo(int tier) { board->Merge({tier, board->spots[1], TireAt(0), TireAt(1)}); }

  Ref<Board> board;
};

TEST_F(BoardTest, ANewPlayerStartsWithTwoTiresWhateverWasStored) {
  Prefs::SetText("2", R"({"tireTier":3})");
  MakeBoard(3);
  EXPECT_EQ(OnBoard(), (Tiers{1, 1, 0}));
  EXPECT_EQ(Prefs::GetText("1"), R"({"tireTier":1})");
  EXPECT_EQ(Prefs::GetText("2"), R"({"tireTier":0})");
  EXPECT_FALSE(MergeDataManager::IsFirstTime());
}

TEST_F(BoardTest, AFullBoardTakesNoMoreTires) {
  // Two starting tires for one spot: the second finds no room and is logged.
  MakeBoard(1);
  EXPECT_EQ(Logged("NO AVAILABLE SPOT LEFT!"), 1);
  EXPECT_FALSE(board->TryGetTiresForTutorial());
  board->SpawnTireToSpot(2, board->spots[0]);
  EXPECT_EQ(OnBoard(), Tiers{1});
}

TEST_F(BoardTest, BadRecordsRestoreAsEmptySpots) {
  // Each bad record fails in its own way: empty, broken, not an object, text for a number,
  // negative, too large, or above the highest tier of 3. 4294967298 is 2^32 + 2, which would pass
  // as tier 2 if it were cut to 32 bits.
  Restore({R"({"tireTier":3})", "", "{oops", "[2]", R"({"tireTier":"2"})", R"({"tireTier":-1})",
           R"({"tireTier":4294967298})", R"({"tireTier":1e300})", R"({"tireTier":4})"});
  EXPECT_EQ(OnBoard(), (Tiers{3, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(TireAt(0)->Visual()->textTier->Text(), "3");
  // Restoring does not write back: the record that could not be used is still stored.
  EXPECT_EQ(Prefs::GetText("8"), R"({"tireTier":4})");
}

TEST_F(BoardTest, AMergeEndsInRealTimeAndLeavesItsTiresFitForReuse) {
  MakeBoard(2);
  Time::SetScale(0.1f);
  MergeFirstTwo(2);
  // Only 0.018 s of game time, yet the merge is over at 0.24 s of real time, so it ignores the
  // scale.
  RunSeconds(0.18f);
  EXPECT_EQ(OnBoard(), (Tiers{1, 1}));
  RunSeconds(0.06f);
  EXPECT_EQ(OnBoard(), (Tiers{0, 2}));
  EXPECT_EQ(sounds, std::vector<std::string>{"S_Merge_Merged"});

  // The new tire must carry nothing over from the merge: root and visual at zero, collider on.
  board->SpawnTireToSpot(1, board->spots[0]);
  RunSeconds(4);
  EXPECT_EQ(TireAt(0)->node->Position(), Vec3());
  EXPECT_EQ(TireAt(0)->Visual()->node->LocalPosition(), Vec3());
  EXPECT_TRUE(TireAt(0)->node->Get<Collider>()->Enabled());
}

TEST_F(BoardTest, ATireThatMergesWhileStillFallingCannotBePickedUp) {
  MakeBoard(2);
  // Merges before the fall is over. The fall must not switch the collider back on while the merge
  // still holds the tire.
  RunSeconds(0.3f);
  MergeFirstTwo(2);
  RunSeconds(0.15f);
  EXPECT_FALSE(TireAt(1)->node->Get<Collider>()->Enabled());
}

TEST_F(BoardTest, AMergeToAnUnknownTierSpawnsNothing) {
  MakeBoard(2);
  // Tier 4 is above the highest tier. Both tires are still used up and the target's record is
  // cleared, but nothing is spawned and no sound plays.
  MergeFirstTwo(4);
  RunSeconds(0.3f);
  EXPECT_EQ(OnBoard(), (Tiers{0, 0}));
  EXPECT_EQ(Prefs::GetText("1"), R"({"tireTier":0})");
  EXPECT_TRUE(sounds.empty());
}

TEST_F(BoardTest, ADraggedTireLeansWithItsSpeedAndGlidesBack) {
  MakeBoard(1);
  RunSeconds(0.5f);
  const Ref<Tire> tire = TireAt(0);
  const Ref<Node> visual = tire->Visual()->node;
  // Without smoothing, each velocity acts at once and does not blend with the one before.
  tire->dragVelocitySmoothing = 0;
  tire->NotifySelect({});

  // The cases run in turn on one held tire: 5 sideways leans it by 6 degrees, a purely vertical 9
  // leaves it at 6, 40 is capped at 12, and 2 is too slow to lean it.
  const std::pair<Vec3, float> leans[] = {
      {{5, 0, 0}, 6}, {{0, 9, 0}, 6}, {{40, 0, 0}, 12}, {{2, 0, 0}, 0}};
  for (const auto& [velocity, degrees] : leans) {
    tire->NotifyDrag({.DeltaWorld = kRight, .PointerVelocityWorld = velocity});
    RunSeconds(0.2f);
    // The 14 degree tilt applies in every case, and the lean comes on top of it.
    const Quat expected = AngleAxis(14, kRight) * AngleAxis(degrees, -kForward);
    EXPECT_LT(DegreesBetween(visual->LocalRotation(), expected), 0.2f) << degrees;
  }
  // Four drags of one unit to the right, plus the lift of 0.35 while held.
  EXPECT_EQ(visual->Position(), Vec3(4, 0.35f, 0));

  tire->NotifyDeselect({});
  RunSeconds(0.17f);
  EXPECT_EQ(visual->Position(), Vec3());
  EXPECT_LT(DegreesBetween(visual->LocalRotation(), kIdentity), 0.2f);
}

}  // namespace
}  // namespace Kelvro::Merge
