/*
 * Walks through the skin shop and checks three things that must agree: the models on the launcher,
 * the buttons in the shop's footer and the stored values. Selecting an item only tries it on,
 * while buying or equipping makes it last, so the tests close the shop or relaunch to tell the two
 * apart. The later tests look at what surrounds the shop: an ad that pays after the selection has
 * moved, the preview camera, and the shake and sound of the equipped engine.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/progression/currency/currencies_controller.h"
#include "game/progression/skins/shop_skin_ui.h"
#include "game/progression/skins/tab_group_button.h"
#include "monetisation_journey.h"

namespace {

using namespace engine;
using namespace Quorvane;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ShopJourney : public MonetisationJourney {
 protected:
  /// The names of the models that show on the launcher.
  static std::string Worn() {
    std::string names;
    for (const char* mount : {"EngineMount", "ClubMount"}) {
      // The engine's mount is read first, so "Steam Bat" is the engine Steam with the club Bat.
      // Two models active on one mount would both be listed and fail the comparison.
      for (const auto& model : Scenes::Root()->Find(mount)->Children()) {
        if (model->ActiveInScene()) names += (names.empty() ? "" : " ") + model->name;
      }
    }
    return names;
  }

  std::vector<std::string> FooterButtons() const {
    std::vector<std::string> names{"Shop.Buy.Coin", "Shop.Buy.Ads", "Shop.Equip"};
    // Removing the hidden buttons keeps the order of the rest, which ElementsAre relies on.
    std::erase_if(names, [this](const std::string& name) { return !HasTarget(name); });
    return names;
  }

  void CloseShop() {
    Press("Shop.Close");
    game->Wait(1);
  }
};

TEST_F(ShopJourney, SkinsAreTriedOnBoughtEquippedAndKept) {
  // One coin short of the price: the purchase is refused until a single coin is added, and then
  // leaves exactly 0.
  StartWith({{kCoins, 1499}});
  Press("Lobby.Shop");
  EXPECT_THAT(FooterButtons(), ElementsAre());
  EXPECT_FALSE(HasTarget("Lobby.Play"));

  Press("Shop.Item.1");
  EXPECT_EQ(Worn(), "Steam Bat");
  EXPECT_THAT(FooterButtons(), ElementsAre("Shop.Buy.Coin"));
  Press("Shop.Buy.Coin");
  game->Wait(0.3);
  EXPECT_TRUE(Shows("Not Enough Money"));
  EXPECT_EQ(Prefs::GetInt(kCoins), 1499);

  Currency::CurrenciesController::Instance()->Add(Currency::CurrencyType::Coin, 1, "test");
  Press("Shop.Buy.Coin");
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs::GetInt(kCoins, -1), 0);
  EXPECT_THAT(FooterButtons(), ElementsAre());

  // This engine is tried on and never bought. On closing, the launcher must go back to the bought
  // Steam, though the other tab was used in between.
  Press("Shop.Item.4");
  Press("Shop.Tab.Stick");
  Press("Shop.Item.2");
  EXPECT_THAT(FooterButtons(), ElementsAre("Shop.Buy.Ads"));
  Press("Shop.Buy.Ads");
  WatchAd();
  Press("Shop.Item.3");
  EXPECT_EQ(Worn(), "Jet Hammer");
  CloseShop();
  EXPECT_EQ(Worn(), "Steam Pan");

  LaunchToLobby();
  EXPECT_EQ(Worn(), "Steam Pan");
  Press("Lobby.Shop");
  Press("Shop.Item.0");
  Press("Shop.Equip");
  Press("Shop.Item.1");
  EXPECT_THAT(FooterButtons(), ElementsAre("Shop.Equip"));
  game->Wait(1);
  // Trying on skin 1 must leave no event; the equipping of skin 0 is the one listed.
  EXPECT_THAT(Events("halvex_select_content"),
              ElementsAre(AllOf(HasSubstr("skin_0"), HasSubstr("change_skin_engine"))));

  // The game ends with the shop open and a skin tried on.
  LaunchToLobby();
  EXPECT_EQ(Worn(), "V8 Pan");
}

TEST_F(ShopJourney, AnAdUnlocksTheSkinThatWasSelectedAtTheTap) {
  StartWith({});
  Press("Lobby.Shop");
  Press("Shop.Item.2");
  Press("Shop.Buy.Ads");
  // Moves the selection to the other tab while the ad is still running. The unlock must go to
  // engine 2, Electric, and not to stick 2.
  UIManager::Instance()->shopSkinUI->tabGroupButton->Select(ModelSkinType::Stick, false, false);
  WatchAd();
  CloseShop();
  EXPECT_EQ(Worn(), "Electric Bat");
  EXPECT_FALSE(Prefs::HasKey("Quorvane.ShopSkin.Unlocked.Stick.2"));
}

TEST_F(ShopJourney, ThePreviewCameraWorksOnlyWhileTheShopIsOpen) {
  const auto previews = [] {
    // A camera that renders into a target is taken to be a preview.
    return std::ranges::count_if(Scenes::Root()->GetAllInChildren<Camera>(),
                                 [](Ref<Camera> camera) { return bool(camera->target); });
  };
  StartWith({});
  EXPECT_EQ(previews(), 0);
  Press("Lobby.Shop");
  EXPECT_EQ(previews(), 1);
  CloseShop();
  EXPECT_EQ(previews(), 0);
}

TEST_F(ShopJourney, EachEngineShakesAndSoundsWhileTheTireSpins) {
  // The id counts along with the names, so their order has to match the skin ids: V8 is 0 and Jet
  // is 4.
  for (int id = 0; const char* sound : {"V8", "Big", "Electric", "Radial", "Jet"}) {
    SCOPED_TRACE(sound);
    StartWith({{"Quorvane.ShopSkin.Equipped.Engine", id++}});
    const auto voice = Scenes::Root()->Find("EngineMount")->GetInChildren<AudioSource>();
    const auto pivot = voice->node->Find("Pivot");
    const Vec3 rest = pivot->LocalPosition();
    EXPECT_EQ(voice->sound, std::string("Shoot_Engine_") + sound);
    EXPECT_FALSE(voice->IsPlaying());

    // Played at once, through the shop as it closes.
    Press("Lobby.Shop");
    Press("Shop.Close");
    Press("Lobby.Play");
    game->Wait(6);
    EXPECT_TRUE(voice->IsPlaying());
    // Polls instead of comparing once, because a shaking pivot may pass through its rest position
    // in a single frame.
    WaitUntil([&] { return pivot->LocalPosition() != rest; }, 0.1);

    Press("Force.Pad");
    WaitUntil([&] { return !voice->IsPlaying(); }, 3);
    game->Wait(0.1);
    // The shake must end exactly at rest, or the engine would stay displaced after the launch.
    EXPECT_EQ(pivot->LocalPosition(), rest);
  }
}

}  // namespace
