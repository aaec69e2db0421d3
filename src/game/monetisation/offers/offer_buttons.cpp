/*
 * Shows buttons that open a pack's popup and hide themselves once the pack can no longer be
 * bought. Enabling a button subscribes it to the store's purchase event and checks the offer; a
 * click checks again before it instantiates the popup, and a successful purchase of the same pack
 * closes the popup and hides the button. The animated kind adds an endless loop of fading lights
 * and a wobble, which works from a cached resting scale and is killed on disable.
 */
#include "game/monetisation/offers/offer_buttons.h"

#include "engine/ui/ui_tween.h"
#include "game/monetisation/store/iap_controller.h"

namespace Quorvane {

namespace tween = engine::tween;
using engine::Ease;
using engine::Sequence;
using engine::Vec3;

namespace {

// Floor for the fade-in and for the wobble as a whole, so that a zero or negative setting still
// gives steps of positive length.
constexpr float kShortestDuration = 0.01f;

}  // namespace

bool OfferButton::CanOpenOffer() const {
  const auto pack = GetPackFromPopupTemplate();
  if ((pack && pack->IsActive()) || !canPurchaseOffer) return false;
  // A missing pack makes this cast null, so the offer then depends on canPurchaseOffer alone.
  const auto* noAdsPack = dynamic_cast<const Monetization::Packs::NoAdsPack*>(pack.get());
  return !noAdsPack || noAdsPack->CanShowOffer();
}

// Unlike the base version, this asks no extra question of a no-ads pack.
bool ButtonLegendary::CanOpenOffer() const {
  const auto pack = GetPackFromPopupTemplate();
  return !(pack && pack->IsActive()) && canPurchaseOffer;
}

void OfferButton::OnEnable() {
  ButtonPopup::OnEnable();
  TrySubscribePurchaseEvent();
  RefreshVisibilityByOfferState();
}

void OfferButton::OnDisable() {
  UnsubscribePurchaseEvent();
  ButtonPopup::OnDisable();
}

// The store may not exist yet when the button is enabled, so each frame tries again. Once
// subscribed, the flag makes this return at once.
void OfferButton::Update() { TrySubscribePurchaseEvent(); }

void OfferButton::TrySubscribePurchaseEvent() {
  const auto store = IapController::Instance();
  // Without the flag, the per-frame retries would add the handler again and again.
  if (_isIapEventSubscribed || !store) return;
  store->EventPurchaseSuccess.Add(this, &OfferButton::HandlePurchaseSuccess);
  _isIapEventSubscribed = true;
}

void OfferButton::UnsubscribePurchaseEvent() {
  if (const auto store = IapController::Instance()) store->EventPurchaseSuccess.Remove(this);
  // Reset even when the store is gone, so that the next enable subscribes afresh.
  _isIapEventSubscribed = false;
}

// This can only hide the button. Showing it again is left to whoever activates the node.
void OfferButton::RefreshVisibilityByOfferState() {
  if (!CanOpenOffer()) node->SetActive(false);
}

void OfferButton::OnButtonClicked() {
  TrySubscribePurchaseEvent();
  RefreshVisibilityByOfferState();
  // The refresh above may just have hidden the button, for example because the pack became active
  // after it was enabled.
  if (!node->ActiveSelf()) return;
  _activePopup = PopupTemplate().Instantiate(popupParent);
  if (!_activePopup) return;
  _activePopup->node->SetLocalPose({}, engine::kIdentity);
  _activePopup->node->SetLocalScale(1);
  _activePopup->Show();
}

void OfferButton::HandlePurchaseSuccess(IdPack id, bool success) {
  const auto pack = GetPackFromPopupTemplate();
  if (!success || !pack || pack->idPack != id) return;
  // The popup may also close itself on the same purchase; its Hide ignores the second call.
  if (_activePopup) _activePopup->Hide();
  node->SetActive(false);
}

void AnimatedOfferButton::Awake() {
  OfferButton::Awake();
  CacheBaseScale();
}

void AnimatedOfferButton::OnEnable() {
  OfferButton::OnEnable();
  // The base class may have deactivated the node during its own enable step, and then no loop
  // should start.
  if (!node->ActiveSelf()) return;
  // Reading the scale again is sound because disabling restores the resting scale first; otherwise
  // a half-finished wobble would become the new base.
  CacheBaseScale();
  if (playOnEnable) IdleAnimation();
}

void AnimatedOfferButton::OnDisable() {
  KillIdleAnimation();
  OfferButton::OnDisable();
}

void AnimatedOfferButton::CacheBaseScale() {
  if (targetTransform) _baseScale = targetTransform->node->LocalScale();
}

bool AnimatedOfferButton::CanRunAnimation() const {
  return targetTransform && glowImage && dotLightImage;
}

void AnimatedOfferButton::IdleAnimation() {
  KillIdleAnimation();
  if (!CanRunAnimation()) return;
  const float fadeIn = std::max(fadeInDuration, kShortestDuration);
  // With the defaults the wobble starts 0.45 * 0.5 = 0.225 seconds into the fade-in.
  const float wobbleStart = fadeIn * engine::Clamp01(slimeStartAfterFadeInRatio);
  _idleLoop = Sequence(this)
                  .AppendCallback([this] { ResetCycleVisuals(); })
                  .Append(FadeLights(fadeMaxAlpha, fadeIn, Ease::OutQuad)
                              .Insert(wobbleStart, BuildSlimeSequence()))
                  .AppendInterval(holdBeforeFadeOut)
                  .Append(FadeLights(fadeMinAlpha, fadeOutDuration, Ease::InQuad))
                  .AppendInterval(pauseBetweenLoops)
                  .SetLoops(engine::kForever);
}

Sequence AnimatedOfferButton::FadeLights(float alpha, float duration, Ease ease) {
  return Sequence(this)
      .Append(tween::Fade(glowImage, alpha, duration).SetEase(ease))
      .Join(tween::Fade(dotLightImage, alpha, duration).SetEase(ease));
}

// Each wobble is two steps, tall and narrow, then flat and wide. With the defaults a step lasts
// 0.85 / 6, about 0.142 seconds, and the squash runs 0.12, 0.066, 0.0363, so the width first goes
// to 0.88 and then 1.12 of its base. The damping is clamped to at most 1, so the wobble cannot
// grow, and a last tween settles on the exact base scale.
Sequence AnimatedOfferButton::BuildSlimeSequence() {
  const auto target = targetTransform->node;
  const int count = std::max(1, slimeWobbleCount);
  const float step = std::max(slimeDuration, kShortestDuration) / (2 * float(count));
  float squash = std::max(slimeSquashIntensity, 0.001f);

  const Sequence wobble(this);
  for (int i = 0; i < count; ++i) {
    wobble.Append(tween::Scale(target, _baseScale * Vec3(1 - squash, 1 + squash, 1), step));
    wobble.Append(tween::Scale(target, _baseScale * Vec3(1 + squash, 1 - squash, 1), step));
    squash *= engine::Clamp(slimeDampingPerWobble, 0.1f, 1.0f);
  }
  return wobble.Append(tween::Scale(target, _baseScale, slimeSettleDuration));
}

// Runs at the start of each round. From the second round on, the fade-out has already brought the
// lights to fadeMinAlpha, so the alpha reset matters mainly for the first.
void AnimatedOfferButton::ResetCycleVisuals() {
  if (resetAlphaAtCycleStart) {
    SetImageAlpha(glowImage, fadeMinAlpha);
    SetImageAlpha(dotLightImage, fadeMinAlpha);
  }
  if (targetTransform) targetTransform->node->SetLocalScale(_baseScale);
}

void AnimatedOfferButton::SetImageAlpha(engine::Ref<engine::Image> image, float alpha) {
  if (image) image->color.a = alpha;
}

// Safe to repeat, since the handle is emptied as it is killed. A killed tween leaves the scale
// wherever it was, so the cached one is put back; the lights keep their current alpha.
void AnimatedOfferButton::KillIdleAnimation() {
  std::exchange(_idleLoop, {}).Kill();
  for (const auto& light : {glowImage, dotLightImage}) {
    if (light) tween::KillAll(light);
  }
  if (!targetTransform) return;
  tween::KillAll(targetTransform);
  targetTransform->node->SetLocalScale(_baseScale);
}

}  // namespace Quorvane
