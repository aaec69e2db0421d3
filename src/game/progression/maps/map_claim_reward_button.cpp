/*
 * Shows whether a map's reward is still open, pays it on a click and keeps a target bobbing while
 * it can be claimed. Setup binds the button to a map and may be called again for another; the
 * click handler is added once, in Awake, and works on whatever Setup stored last.
 */
#include "game/progression/maps/map_claim_reward_button.h"

#include "engine/core/log.h"
#include "engine/ui/ui_tween.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/monetisation/rewards/reward_granter.h"
#include "game/progression/maps/map_storage.h"

namespace Quorvane::MapSelection {

namespace tween = engine::tween;

void MapClaimRewardButton::Setup(std::string mapId, std::vector<Monetization::RewardEntry> rewards,
                                 bool locked) {
  _mapId = std::move(mapId);
  _rewards = std::move(rewards);
  _locked = locked;
  _claimed = MapRewardClaimStorage::IsClaimed(_mapId);
  // The idle motion of the previous map must end here, because a locked map never reaches
  // ApplyLook, which would stop it.
  StopIdle();
  if (button) button->node->SetActive(!locked);
  if (!locked) ApplyLook();
}

void MapClaimRewardButton::Awake() {
  if (button) button->onClick.Add(this, &MapClaimRewardButton::OnClaimClicked);
}

void MapClaimRewardButton::OnClaimClicked() {
  if (_locked || _claimed) return;
  // Leaving before the map is marked keeps its reward claimable once rewards have been configured.
  if (_rewards.empty()) {
    return engine::Log::Warning(
        "[MapClaimRewardButton] Map '{}' has no claim rewards configured — fill "
        "MapInfo.claimRewards in MapSelectionAsset.",
        _mapId);
  }
  // The claim is recorded before anything is granted, so a second click during the payment finds
  // it already made.
  _claimed = true;
  MapRewardClaimStorage::MarkClaimed(_mapId);
  Monetization::RewardGranter::GrantAll(_rewards);
  if (const auto ui = UIManager::Instance()) ui->ShowRewardPopup(_rewards);
  ApplyLook();
}

void MapClaimRewardButton::ApplyLook() {
  const engine::SpritePtr& sprite = _claimed ? claimedSprite : unclaimedSprite;
  if (icon && sprite) icon->sprite = sprite;
  engine::SetActiveIfSet(redNotiDot, !_claimed);
  if (button) button->interactable = !_claimed;
  _claimed ? StopIdle() : StartIdle();
}

void MapClaimRewardButton::StartIdle() {
  if (!bounceTarget) return;
  // The rest position is taken only once. Taking it again in the middle of a float would let the
  // target drift with every restart.
  if (!_floatBase) _floatBase = bounceTarget->AnchoredPosition();
  const auto floatTo = [this](float y) {
    return tween::AnchorMoveY(bounceTarget, y, floatDuration / 2).SetEase(engine::Ease::InOutSine);
  };
  const engine::Vec3 punch(bouncePunchScale);
  // With the default values one loop lasts 2.6 seconds: 0.7 up, 0.7 down and 1.2 of rest. The
  // punch is inserted at 0 and so plays during the rise.
  _idleSequence =
      engine::Sequence(this)
          .Append(floatTo(_floatBase->y + floatAmplitude))
          .Append(floatTo(_floatBase->y))
          .Insert(0, tween::PunchScale(bounceTarget->node, punch, bounceDuration, 2, 0.5f))
          .AppendInterval(bounceInterval)
          .SetLoops(engine::kForever)
          .SetUnscaled();
}

void MapClaimRewardButton::StopIdle() {
  _idleSequence.Kill();
  if (!bounceTarget) return;
  bounceTarget->node->SetLocalScale(1);
  if (_floatBase) bounceTarget->SetAnchoredPosition(*_floatBase);
}

}  // namespace Quorvane::MapSelection
