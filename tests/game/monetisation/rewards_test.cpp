/*
 * Checks the rewards themselves: how amounts are written, how long timed rewards last, and what
 * the reward popup lists. Grants go through the static helpers, which keep their state in the
 * preferences, and the tests move utcNow to reach an expiry. Several of them shift the local clock
 * away from UTC, where mixing the two would give wrong hours. Stored dates that cannot be read are
 * tried as well.
 */
#include "content/store/store_popups.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "game/monetisation/ads/ads_helper.h"
#include "game/monetisation/rewards/reward_granter.h"
#include "game/monetisation/rewards/reward_item_views.h"
#include "game/monetisation/rewards/ui_reward_granter.h"
#include "game/monetisation/store/iap_helper.h"
#include "monetisation_fixture.h"

namespace {

using namespace Quorvane::Monetization;
using namespace std::chrono_literals;
using engine::Prefs;
using Helpers::AdsHelper;
using Helpers::IapHelper;

using Rewards = MonetisationTest;

TEST_F(Rewards, AmountsAreWrittenShort) {
  // Negative amounts are written as 0. The unit is chosen before rounding, so 999999 becomes 1000K
  // and not 1M.
  const std::pair<int, const char*> cases[] = {
      {-5, "0"},         {999, "999"},      {1000, "1K"},        {1500, "1.5K"},
      {999999, "1000K"}, {2500000, "2.5M"}, {1200000000, "1.2B"}};
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(RewardGranter::FormatAmountDisplay(amount), text);
  }
  EXPECT_EQ(RewardItemView::FormatAmount({RewardType::NoAdsToken, 24}), "24H");
  // For this reward an amount of 0 stands for no time limit.
  EXPECT_EQ(RewardItemView::FormatAmount({RewardType::NoAdsToken, 0}), "∞");
}

TEST_F(Rewards, TimedNoAdsAddsUpWhileItRunsAndStartsAnewAfterwards) {
  utcOffset = 9h;
  RewardGranter::Grant({RewardType::NoAdsToken, 24});
  utcNow = utcNow + 1h;
  // After one hour 23 are left, and 24 more make 47. The negative grant that follows takes nothing
  // away.
  RewardGranter::Grant({RewardType::NoAdsToken, 24});
  RewardGranter::Grant({RewardType::NoAdsToken, -24});
  EXPECT_EQ(AdsHelper::GetNoAdsRemainingHours(), 47);

  // The expiry moment itself no longer counts as free of ads. A later grant starts from the
  // present, so the 100 idle hours are not subtracted from the new 2.
  utcNow = utcNow + 47h;
  EXPECT_FALSE(AdsHelper::IsNoAds());
  utcNow = utcNow + 100h;
  AdsHelper::GrantNoAdsHours(2);
  EXPECT_EQ(AdsHelper::GetNoAdsRemainingHours(), 2);

  // An unreadable expiry counts as none. The largest grant, some 245,000 years, must still give a
  // moment in the future and not wrap round into the past.
  Prefs::SetText("ads.noads_timed_expiry", "tomorrow");
  EXPECT_FALSE(AdsHelper::IsNoAds());
  AdsHelper::GrantNoAdsHours(INT32_MAX);
  EXPECT_TRUE(AdsHelper::IsNoAds());
}

TEST_F(Rewards, ANoAdsPackIsPermanentOnlyWhenPaidFor) {
  Packs::NoAdsPack pack;
  pack.durationHours = 12.7f;
  pack.OnAdReward();
  // The fraction of an hour is dropped, so 12.7 hours give 12. Timed relief leaves the pack on
  // offer; buying it does not.
  EXPECT_EQ(AdsHelper::GetNoAdsRemainingSeconds(), 12 * 3600);
  EXPECT_TRUE(pack.CanShowOffer());
  pack.OnPurchaseSuccess();
  EXPECT_FALSE(pack.CanShowOffer());
}

TEST_F(Rewards, ATimedPackExpiresButItsCountStays) {
  utcOffset = -5h;
  IapHelper::MarkBought(IdPack::EpicPack, 24);
  utcNow = utcNow + 23h;
  EXPECT_TRUE(IapHelper::IsBought(IdPack::EpicPack, 24));
  // At exactly 24 hours the pack has expired and its stored time is removed. The gate still
  // reports it as owned when its second argument is true, which disregards the expiry.
  utcNow = utcNow + 1h;
  EXPECT_FALSE(IapHelper::IsOwnedForOfferGate(IdPack::EpicPack, false, 24));
  EXPECT_FALSE(Prefs::HasKey("iap.bought_time.EpicPack"));
  EXPECT_TRUE(IapHelper::IsOwnedForOfferGate(IdPack::EpicPack, true, 24));

  Prefs::SetInt("iap.bought.EpicPack", 1);
  // There is no month 13, so this time cannot be read. The pack then stays bought, which favours
  // the player who paid.
  Prefs::SetText("iap.bought_time.EpicPack", "2026-13-45");
  EXPECT_TRUE(IapHelper::IsBought(IdPack::EpicPack, 24));
}

TEST_F(Rewards, ThePopupListsOnlyTheLatestShowEvenDuringItsClose) {
  engine::Ref<UiRewardGranter> popup;
  engine::Build({}, "Ui", [&](auto root) {
    popup = content::AddRewardPopup(engine::AddCanvas(root, "Canvas", 0)->node);
  });
  const auto amounts = [&] {
    Names texts;
    // The items are read from the popup's children, so any left over from an earlier Show would
    // appear in the result.
    for (const auto& item : popup->node->GetAllInChildren<UiRewardItem>()) {
      texts.push_back(item->amountText->text);
    }
    return texts;
  };
  popup->Show({{RewardType::Coin, 1}, {RewardType::Gear, 2}, {RewardType::Skin, 3}});
  popup->Show({{RewardType::Coin, 1500}});
  RunSeconds(1);
  EXPECT_EQ(amounts(), Names{"1.5K"});

  TapTarget("Reward.Claim");
  // This Show arrives while the popup is closing. It must cancel the close and replace the list.
  // Here 24 hours are written without the H that RewardItemView adds, and a label override takes
  // the place of the amount.
  popup->Show({{RewardType::Coin, 7}, {RewardType::NoAdsToken, 24}, {.labelOverride = "Gift"}});
  RunSeconds(1);
  EXPECT_EQ(amounts(), (Names{"7", "24", "Gift"}));

  TapTarget("Reward.Claim");
  RunSeconds(1);
  EXPECT_FALSE(popup->node->ActiveSelf());
}

}  // namespace
