#pragma once

#include <memory>
#include <vector>

#include "game/monetisation/rewards/reward_entry.h"
#include "game/monetisation/store/id_pack.h"

namespace Quorvane::Monetization::Packs {

/// What a store product gives the player.
class IapPack {
 public:
  ::IdPack idPack = ::IdPack::NONE;
  bool isPermanent = true;
  float durationHours = 24;  ///< How long a pack that is not permanent counts as owned.
  std::vector<RewardEntry> rewards;
  engine::SpritePtr headerIcon;

  virtual ~IapPack() = default;

  ::IdPack IdPack() const { return idPack; }
  bool IsPermanent() const { return isPermanent; }
  float DurationHours() const { return durationHours; }
  const std::vector<RewardEntry>& Rewards() const { return rewards; }
  const engine::SpritePtr& HeaderIcon() const { return headerIcon; }

  /// Bought, and not expired.
  bool IsActive() const;
  /// Whether offering it again would be pointless.
  bool IsOwned() const;

  virtual void OnPurchaseSuccess() const;
  virtual void OnAdReward() const;

 protected:
  IapPack() = default;

 private:
  void GrantAndShowRewards() const;
};

using PackPtr = std::shared_ptr<const IapPack>;

class RewardPack : public IapPack {};

/// Also turns the ads off: for good only when it is permanent and was paid for.
class NoAdsPack : public IapPack {
 public:
  void OnPurchaseSuccess() const override;
  void OnAdReward() const override;
  bool CanShowOffer() const;

 private:
  void GrantHours() const;
};

}  // namespace Quorvane::Monetization::Packs
