/*
 * Checks which offer opens at a trigger and when none may, by building an OfferManager on a small
 * registry and moving the clock. The offer's own limits, the gate of its trigger and what the
 * player already has all take part in the choice. Counts and times live in the preferences and
 * survive a relaunch, while limits per launch start anew. A last test follows the animation of an
 * offer button through one loop.
 */
#include "content/store/store_data.h"
#include "engine/core/enum_names.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "game/monetisation/ads/ads_helper.h"
#include "game/monetisation/offers/offer_buttons.h"
#include "game/monetisation/offers/offer_manager.h"
#include "game/monetisation/store/iap_helper.h"
#include "monetisation_fixture.h"

namespace {

using namespace Quorvane::Monetization;
using namespace Quorvane::Monetization::Manager;
using namespace std::chrono_literals;
using engine::Prefs;

class Offers : public MonetisationTest {
 protected:
  static OfferDefinition Offer(OfferId id, IdPack pack, int priority = 0) {
    // The popup template and the pack come from the same store entry, so an offer cannot announce
    // one pack and sell another.
    const auto& popup = content::LoadStoreData().popups.at(pack);
    return {.offerId = id, .priority = priority, .popupTemplate = popup, .pack = popup.pack};
  }

  void StartManager(const OfferRegistry& registry) {
    StartServices();
    manager = Make<OfferManager>([&](OfferManager& made) {
      made.registry = std::make_shared<OfferRegistry>(registry);
      made.popupParent = engine::AddCanvas(made.node, "Popups", 0)->node;
    });
    // The listener keeps the last name and nothing clears it, so Raise reads it only after the
    // manager reports that an offer was shown.
    manager->OnOfferShown.Add(manager, [this](const OfferDefinition& offer, auto) {
      shown = engine::EnumName(offer.offerId);
    });
  }

  /// The name of the offer that opens, or nothing.
  std::string Raise(OfferTrigger trigger = OfferTrigger::OnEnterLobby) {
    return manager->TryShowAtTrigger(trigger) ? shown : "";
  }

  engine::Ref<OfferManager> manager;
  std::string shown;
};

TEST_F(Offers, OpenByPriorityOnceADayAndOnceALaunch) {
  utcOffset = 23h;
  const auto launch = [this] {
    Relaunch();
    StartManager({.offers = {Offer(OfferId::EpicPack, IdPack::EpicPack, 5),
                             Offer(OfferId::StarterPack, IdPack::StarterPack, 10)}});
  };
  launch();
  EXPECT_EQ(Raise(OfferTrigger::OnBrokeCoin), "");
  // StarterPack wins with priority 10 against 5. Having had its one show, it makes way for
  // EpicPack, and both shows count towards the trigger's total of 2.
  EXPECT_EQ(Raise(), "StarterPack");
  EXPECT_EQ(Raise(), "EpicPack");
  EXPECT_EQ(Prefs::GetInt("offer.count_today.Starter.Pack"), 1);
  EXPECT_EQ(Prefs::GetInt("offer.count_today.trigger.OnEnterLobby"), 2);

  // A relaunch clears the limit per launch but not the daily counts, so nothing opens at 30
  // minutes. At 61 minutes a new day has begun and StarterPack may open again.
  utcNow = utcNow + 30min;
  launch();
  EXPECT_EQ(Raise(), "");
  utcNow = utcNow + 31min;
  EXPECT_EQ(Raise(), "StarterPack");
  // A further day does not bring StarterPack back, because it has already been shown in this
  // launch. EpicPack has not, so it takes the turn.
  utcNow = utcNow + 24h;
  EXPECT_EQ(Raise(), "EpicPack");
  EXPECT_EQ(Raise(), "");
}

TEST_F(Offers, AGateDelaysSpacesAndCapsEveryOfferAtItsTriggers) {
  OfferDefinition offer = Offer(OfferId::CoinPack, IdPack::CoinPack);
  offer.triggers = OfferTrigger::OnEnterLobby | OfferTrigger::OnBrokeGear;
  // -1 lifts the offer's own limits, and a spacing of 0 removes its pause, so that the gates alone
  // decide below.
  offer.maxShowsPerDay = offer.maxShowsPerSession = -1;
  offer.minSecondsBetweenShows = 0;
  // The two gates overlap at OnEnterLobby, where the first one wins and the duplicate is logged.
  // The disabled gate therefore applies to OnBrokeGear alone.
  StartManager({{offer},
                {{.maxShowsPerSession = 2, .minSecondsBetweenShows = 100, .initialDelaySeconds = 3},
                 {.trigger = offer.triggers, .enabled = false}}});
  EXPECT_EQ(Logged("Duplicate OfferTriggerConfig for OnEnterLobby"), 1);
  // A stored time that cannot be read must not block the trigger; the first show below still
  // happens.
  Prefs::SetText("offer.last_shown.trigger.OnEnterLobby", "never");

  EXPECT_EQ(Raise(), "");
  RunSeconds(3.1f);
  EXPECT_EQ(Raise(OfferTrigger::OnBrokeGear), "");
  // The pauses add up: the first show is at 0, 99 seconds is one too few, and 100 is enough for
  // the second. After that the cap of two holds, however long the wait.
  for (const auto& [pause, expected] :
       {std::pair{0s, "CoinPack"}, {99s, ""}, {1s, "CoinPack"}, {1000s, ""}}) {
    utcNow = utcNow + pause;
    EXPECT_EQ(Raise(), expected) << pause.count();
  }
  // Asking for an offer by its id passes by the used-up gate and leaves no trigger count. GearPack
  // is refused because the registry does not hold it.
  EXPECT_TRUE(manager->TryShowOffer(OfferId::CoinPack));
  EXPECT_FALSE(manager->TryShowOffer(OfferId::GearPack));
  EXPECT_FALSE(Prefs::HasKey("offer.count_today.trigger.Manual"));
}

TEST_F(Offers, WhatThePlayerHasIsNotOffered) {
  // The candidates fall away in order of priority: Noads and CoinPack because ads are already off,
  // StarterPack because it is bought, and GearPack because it has no popup or pack. That leaves
  // LegendaryPack with priority 0.
  OfferRegistry registry{{Offer(OfferId::Noads, IdPack::NoAds, 4),
                          Offer(OfferId::CoinPack, IdPack::CoinPack, 3),
                          Offer(OfferId::StarterPack, IdPack::StarterPack, 2),
                          {.offerId = OfferId::GearPack, .priority = 1},
                          Offer(OfferId::LegendaryPack, IdPack::LegendaryPack)}};
  registry.offers[1].hideWhenNoAdsActive = true;
  registry.offers[2].hideWhenPackAlreadyBought = true;
  StartManager(registry);
  Helpers::AdsHelper::GrantNoAdsPermanent();
  Helpers::IapHelper::MarkBought(IdPack::StarterPack, 0);
  Helpers::IapHelper::MarkBought(IdPack::LegendaryPack, 0);

  // The last one does not hide itself, so it counts as shown, but its popup refuses to open.
  EXPECT_EQ(Raise(), "LegendaryPack");
  RunFrames();
  EXPECT_FALSE(engine::Scenes::Find<OfferPopup>(engine::Search::IncludeInactive));
  EXPECT_TRUE(Events("halvex_popup_show").empty());
}

TEST_F(Offers, AnAnimatedButtonWobblesInALoopAndLeavesItsScaleAsItWas) {
  const auto button = Make<Quorvane::ButtonLegendary>([](auto& made) {
    made.targetTransform = engine::AddRect(made.node, "Icon");
    // A starting scale of 2 shows that the wobble multiplies the scale it finds and later returns
    // to it, not to 1.
    made.targetTransform->node->SetLocalScale(2);
    made.glowImage = engine::AddRect(made.node, "Glow")->node->template Add<engine::Image>();
    made.dotLightImage = engine::AddRect(made.node, "Dots")->node->template Add<engine::Image>();
  });
  const auto icon = button->targetTransform->node;
  // The first squash is reached about 0.367 seconds in, and a whole loop takes 5.155 seconds.
  // These sums follow the steps of the animation and have to change with them.
  constexpr float kFirstSquash = 0.225f + 0.85f / 6;
  constexpr float kLoop = 0.225f + 0.85f + 0.18f + 1.5f + 0.4f + 2;
  RunSeconds(kFirstSquash - 0.02f);
  EXPECT_NEAR(icon->LocalScale().x, 2 * 0.88f, 0.03f);
  RunSeconds(4);
  EXPECT_EQ(button->glowImage->color.a, 0);
  // The runs add up to one loop plus the time of the first check, so this looks at the same squash
  // again: x shrinks to 0.88 while y grows to 1.12 of the original.
  RunSeconds(kLoop - 4);
  EXPECT_NEAR(icon->LocalScale().y, 2 * 1.12f, 0.03f);
  EXPECT_GT(button->glowImage->color.a, 0.8f);

  button->node->SetActive(false);
  RunFrames(5);
  EXPECT_EQ(icon->LocalScale(), engine::Vec3(2));
}

}  // namespace
