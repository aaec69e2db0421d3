#pragma once

#include <functional>
#include <memory>

#include "game/merge/board/d_template_container.h"
#include "game/monetisation/ads/ad_placement.h"

namespace Kelvro::Merge {

class Spot;
class TimeAttachableButton;

/// A tire on offer for a ticket or an ad. It borrows a free spot until it is taken or its time is
/// up, and is never stored.
class RewardTire : public engine::Component {
 public:
  std::shared_ptr<const D_TemplateContainer> templateContainer;
  engine::Ref<engine::Node> visualHolder;
  engine::Event<engine::Ref<RewardTire>> OnDespawn;  ///< Emptied after each raise.

  engine::Ref<Spot> CurrentSpot() const { return currentSpot; }
  bool IsActivating() const { return isActivating; }

  /// `lifeTime` is in seconds of game time.
  void Activate(engine::Ref<TimeAttachableButton> attachableButton, engine::Ref<Spot> spot,
                int tier, float lifeTime, std::function<void(engine::Ref<RewardTire>)> onDespawn,
                Quorvane::AdPlacement adPlacement);
  /// Frees the spot and the button and returns to the pool.
  void Deactivate();
  void HandleOnClickReward();
  /// Turns the offer into a tire of the board.
  void OnRewardVideo();

 private:
  void Update() override;
  void ShowVisual();
  void RequestAd();

  int _tireTier = 0;
  engine::Ref<TireVisual> tireVisual;
  engine::Ref<TimeAttachableButton> attachedButton;
  engine::Ref<Spot> currentSpot;
  bool isActivating = false;
  float _lifeTime = 1;
  float currentTimer = 0;
  Quorvane::AdPlacement _adPlacement = Quorvane::AdPlacement::None;
};

}  // namespace Kelvro::Merge
