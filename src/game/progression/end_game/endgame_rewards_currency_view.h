/*
 * Declares the animated pair of labels that shows one currency's reward on the end screen, with
 * the timings and distances of its motion. UiEndGame holds one such view for coins and one for
 * gears, binds both to the same snapshot, and starts their intros after the distance part. Awake
 * captures the formula label's base position.
 */
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace Quorvane::EndGame {

struct EndgameRewardSnapshot;

/// Counts one reward up, shows the income multiplier, then counts on to the final amount.
class EndgameRewardsCurrencyView : public engine::Component {
 public:
  engine::Ref<engine::Label> formulaText;
  engine::Ref<engine::Label> finalAmountText;
  float countToBeforeDuration = 0.35f;
  float formulaFadeInDuration = 0.2f;
  float formulaMoveUpInDistance = 18;
  float formulaHoldDuration = 0.2f;
  float countToFinalDuration = 0.35f;
  float formulaFadeOutDuration = 0.2f;
  float formulaMoveUpOutDistance = 14;

  /// 1.5 gives "x1,5".
  static std::string FormatMultiplier(float value);

  void BindCoin(const EndgameRewardSnapshot& snapshot);
  void BindGear(const EndgameRewardSnapshot& snapshot);
  // UiEndGame keeps its claim buttons hidden until each view that it started has called
  // `onComplete`.
  void PlayIntro(engine::Action onComplete);

 private:
  void Awake() override { CaptureFormulaBasePos(); }
  void Bind(int beforeIncome, int finalAmount, float multiplier);
  void PrepareVisuals();
  void CaptureFormulaBasePos();
  void ResetFormulaPosition();
  void ShowAmount(int amount);
  engine::Tween Count(int from, int to, float duration);
  void AppendFormulaFade(const engine::Sequence& intro, float alpha, float rise, float duration);

  engine::Tween _introSequence;
  int _beforeIncome = 0;
  int _finalAmount = 0;
  std::string _formulaContent;
  engine::Vec2 _formulaBasePos;
  bool _hasCapturedFormulaBasePos = false;
};

}  // namespace Quorvane::EndGame
