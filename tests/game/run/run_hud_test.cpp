/*
 * Checks the run's HUD: part icons that fly to a counter, the counter's running sum, and the
 * amount that floats over a point in the world. The tests step the game's time by hand and look
 * for texts such as "+11" on the screen.
 */
#include "engine/render/camera.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/run/hud/icon_obs_broken.h"
#include "game/run/hud/text_coin_obs_static.h"
#include "game/run/hud/ui_show_icon_broken.h"
#include "support/run_fixture.h"

namespace {

using namespace engine;

class RunHudTest : public RunTest {
 protected:
  RunHudTest() {
    LaunchToLobby();
    hud = Quorvane::UIManager::Instance()->UIShowIconBroken();
  }

  size_t FlyingIcons() const { return hud->node->GetAllInChildren<IconObsBroken>().size(); }

  Ref<Kelvro::Merge::UIShowIconBroken> hud;
};

TEST_F(RunHudTest, IconsFlyOneByOneAndPayOnArrival) {
  int gears = 0;
  for (const TypePartCar part : {TypePartCar::Glass, TypePartCar::Door, TypePartCar::Wheel}) {
    hud->AddIcon(part);
    gears += Controller()->DataObs->NumbCoinPartCar(part);
  }
  game->Frame();
  EXPECT_EQ(FlyingIcons(), 1);
  // One and a half intervals in, the second icon has started and the third has not. None has
  // landed, so no sum is shown yet.
  game->Wait(hud->timeInterval * 1.5);
  EXPECT_EQ(FlyingIcons(), 2);
  EXPECT_FALSE(Shows("+"));
  game->Wait(1.5);
  EXPECT_EQ(FlyingIcons(), 0);
  EXPECT_TRUE(Shows("+" + std::to_string(gears)));
}

TEST_F(RunHudTest, PaymentsAddUpUntilTheCounterHasFaded) {
  hud->UpdateText(5);
  game->Wait(2);
  hud->UpdateText(6);
  game->Wait(2);
  EXPECT_TRUE(Shows("+11"));
  game->Wait(0.5);
  EXPECT_FALSE(Shows("+11"));
  // The sum starts again from zero once the counter has faded: 3, not 14.
  hud->UpdateText(3);
  game->Wait(0.3);
  EXPECT_TRUE(Shows("+3"));
}

TEST_F(RunHudTest, FloatingAmountShowsBrieflyOverItsPoint) {
  const Vec3 point = Tire()->node->Position();
  const auto amount = Quorvane::UIManager::Instance()->GetTextCoin(42, point);
  game->Frame();
  EXPECT_TRUE(Shows("+42"));
  // Both positions are cut to x and y, since only the place on the screen matters here.
  EXPECT_LT(
      glm::distance(Vec2(amount->node->Position()), Vec2(Camera::Main()->WorldToScreen(point))), 2);
  game->Wait(0.6);
  EXPECT_FALSE(Shows("+42"));
}

}  // namespace
