#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/monetisation/rewards/reward_entry.h"

namespace Quorvane::MapSelection {

/// Pays a map's reward once, and bobs for attention until then.
class MapClaimRewardButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Node> redNotiDot;
  engine::SpritePtr unclaimedSprite;
  engine::SpritePtr claimedSprite;
  engine::Ref<engine::RectTransform> bounceTarget;
  float bouncePunchScale = 0.15f;
  float bounceDuration = 0.6f;  ///< Seconds.
  float bounceInterval = 1.2f;  ///< Seconds of rest after each float.
  float floatAmplitude = 6;     ///< Canvas units.
  float floatDuration = 1.4f;   ///< Seconds, up and down together.

  void Setup(std::string mapId, std::vector<Monetization::RewardEntry> rewards, bool locked);

 private:
  void Awake() override;
  void OnDisable() override { StopIdle(); }
  void OnClaimClicked();
  void ApplyLook();
  void StartIdle();
  void StopIdle();

  std::string _mapId;
  std::vector<Monetization::RewardEntry> _rewards;
  bool _locked = false;
  bool _claimed = false;
  engine::Tween _idleSequence;
  std::optional<engine::Vec2> _floatBase;
};

}  // namespace Quorvane::MapSelection
