#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "game/progression/currency/currency_type.h"

namespace Quorvane::Currency {

class CurrencyFlyIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> image;         ///< Defaults to this node's.
  engine::Ref<engine::RectTransform> rect;  ///< Defaults to this node's.

  engine::Ref<engine::RectTransform> Rect();
  void SetSprite(engine::SpritePtr sprite);

 private:
  void Awake() override;
};

/// Bursts currency icons out of a button and flies them to the HUD, in real time. A flight that
/// lacks something completes at once, so a caller's reward never depends on the effect.
class CurrencyFlyToViewWithAnim : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> flyLayer;
  engine::TemplateOf<CurrencyFlyIcon> flyIconTemplate;
  int minIconCount = 5;
  int maxIconCount = 12;
  int amountPerExtraIcon = 2500;
  float spreadRadius = 72;  ///< Units of the fly layer.
  float spreadDuration = 0.18f;
  float flyDuration = 0.52f;
  float staggerBetweenIcons = 0.045f;
  engine::Ease spreadEase = engine::Ease::OutQuad;
  engine::Ease flyEase = engine::Ease::InBack;

  // A new play drops the callback of the one before, whose icons still finish their flight.
  void PlayFromButton(engine::Ref<engine::RectTransform> source, int coinAmount, int gearAmount,
                      engine::Action onComplete);
  void Play(CurrencyType type, engine::Ref<engine::RectTransform> source, int amount,
            engine::Action onComplete);

  int GetIconCount(int amount) const;

 private:
  void Await(std::vector<engine::RoutineHandle> flights, engine::Action onComplete);
  engine::Routine Fly(CurrencyType type, engine::Ref<engine::RectTransform> source, int amount);
  engine::Ref<engine::Node> LaunchIcon(const engine::SpritePtr& sprite, engine::Vec3 from,
                                       engine::Vec3 to, float delay) const;

  engine::RoutineHandle _playRoutine;
};

}  // namespace Quorvane::Currency
