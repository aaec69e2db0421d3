#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/foundation/ui/button_popup.h"
#include "game/monetisation/offers/offer_popup.h"

namespace Quorvane {

/// Opens a pack's popup, and takes itself away once the pack cannot be bought any more.
class OfferButton : public ButtonPopup {
 public:
  engine::Ref<engine::Node> popupParent;
  bool canPurchaseOffer = true;

  virtual bool CanOpenOffer() const;
  void HandlePurchaseSuccess(IdPack id, bool success);
  void TrySubscribePurchaseEvent();
  void UnsubscribePurchaseEvent();
  void RefreshVisibilityByOfferState();
  Monetization::Packs::PackPtr GetPackFromPopupTemplate() const { return PopupTemplate().pack; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual const OfferPopupTemplate& PopupTemplate() const = 0;
  void Update() override;
  void OnButtonClicked() override;

  engine::Ref<UiBasicOfferPopup> _activePopup;
  bool _isIapEventSubscribed = false;
};

/// An offer button that catches the eye: two lights fade in, it wobbles like jelly, they fade out.
class AnimatedOfferButton : public OfferButton {
 public:
  engine::Ref<engine::RectTransform> targetTransform;  ///< The part that wobbles.
  engine::Ref<engine::Image> glowImage;
  engine::Ref<engine::Image> dotLightImage;

  // Durations are seconds of game time.
  float fadeInDuration = 0.45f;
  float fadeMinAlpha = 0;
  float fadeMaxAlpha = 1;
  float fadeOutDuration = 0.4f;
  float slimeStartAfterFadeInRatio = 0.5f;  ///< The share of the fade-in before the wobble.
  float slimeDuration = 0.85f;
  int slimeWobbleCount = 3;
  float slimeSquashIntensity = 0.12f;   ///< A share of the size.
  float slimeDampingPerWobble = 0.55f;  ///< 0.1 to 1.
  float slimeSettleDuration = 0.18f;
  float holdBeforeFadeOut = 1.5f;
  float pauseBetweenLoops = 2;
  bool playOnEnable = true;
  bool resetAlphaAtCycleStart = true;

  void IdleAnimation();
  void StopIdleAnimation() { KillIdleAnimation(); }
  void KillIdleAnimation();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CacheBaseScale();
  bool CanRunAnimation() const;
  engine::Sequence BuildSlimeSequence();
  engine::Sequence FadeLights(float alpha, float duration, engine::Ease ease);
  void ResetCycleVisuals();
  static void SetImageAlpha(engine::Ref<engine::Image> image, float alpha);

  engine::Tween _idleLoop;
  engine::Vec3 _baseScale{1};
};

class ButtonLegendary : public AnimatedOfferButton {
 public:
  OfferPopupTemplate legendaryPopup;

  bool CanOpenOffer() const override;

 private:
  const OfferPopupTemplate& PopupTemplate() const override { return legendaryPopup; }
};

class NoadsButtonPopup : public OfferButton {
 public:
  OfferPopupTemplate noadsPopup;

 private:
  const OfferPopupTemplate& PopupTemplate() const override { return noadsPopup; }
};

}  // namespace Quorvane

namespace Kelvro::Merge {

class ButtonStarterRun : public Quorvane::AnimatedOfferButton {
 public:
  Quorvane::OfferPopupTemplate starterRunPopup;

 private:
  const Quorvane::OfferPopupTemplate& PopupTemplate() const override { return starterRunPopup; }
};

}  // namespace Kelvro::Merge
