/*
 * Turns a completed purchase or a watched ad into rewards. Both paths pay the pack's rewards first
 * and then show them, and NoAdsPack adds its ad-free time afterwards. Ownership is read from
 * IapHelper's record, which IapController writes only after OnPurchaseSuccess returns, so code in
 * that method cannot count on the new purchase being recorded.
 */
#include "game/monetisation/store/iap_pack.h"

#include "game/foundation/ui/ui_manager.h"
#include "game/monetisation/ads/ad_manager.h"
#include "game/monetisation/ads/ads_helper.h"
#include "game/monetisation/native/native_ads_mananger.h"
#include "game/monetisation/rewards/reward_granter.h"
#include "game/monetisation/store/iap_helper.h"

namespace Quorvane::Monetization::Packs {

using Helpers::AdsHelper;
using Helpers::IapHelper;

bool IapPack::IsActive() const {
  return IapHelper::IsBought(idPack, isPermanent ? 0 : durationHours);
}

bool IapPack::IsOwned() const {
  return IapHelper::IsOwnedForOfferGate(idPack, isPermanent, durationHours);
}

void IapPack::OnPurchaseSuccess() const { GrantAndShowRewards(); }

void IapPack::OnAdReward() const { GrantAndShowRewards(); }

void IapPack::GrantAndShowRewards() const {
  RewardGranter::GrantAll(rewards);
  if (const auto ui = UIManager::Instance()) ui->ShowRewardPopup(rewards);
}

void NoAdsPack::OnPurchaseSuccess() const {
  IapPack::OnPurchaseSuccess();
  // This grant is separate from `rewards`: a NoAdsToken listed there makes a GrantNoAdsHours call
  // of its own.
  if (isPermanent) {
    AdsHelper::GrantNoAdsPermanent();
  } else {
    GrantHours();
  }
  if (const auto ads = Zephlin::AdManager::Instance()) ads->HideBanner();
  if (const auto native = Zephlin::NativeAdsMananger::Instance()) native->CloseBanner();
}

void NoAdsPack::OnAdReward() const {
  IapPack::OnAdReward();
  GrantHours();
}

// Ad-free hours that are still running do not hide the offer; only the permanent state does.
bool NoAdsPack::CanShowOffer() const { return !AdsHelper::IsNoAdsPermanent(); }

void NoAdsPack::GrantHours() const {
  // The fraction is dropped: 1.9 hours are granted as 1.
  AdsHelper::GrantNoAdsHours(engine::TruncateToInt(durationHours));
}

}  // namespace Quorvane::Monetization::Packs
