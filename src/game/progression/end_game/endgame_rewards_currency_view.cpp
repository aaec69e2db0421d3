/*
 * Animates one reward, coins or gears, from its amount before income to the final one. BindCoin or
 * BindGear stores both amounts and the multiplier text and blanks the display; PlayIntro then
 * counts to the first amount, shows the multiplier, counts on to the final amount, fades the
 * multiplier out and calls back. Binding comes first, since the intro plays whatever was stored
 * last. The formula label's moves are all measured from one captured resting position.
 */
#include "game/progression/end_game/endgame_rewards_currency_view.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/ui/ui_tween.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/text/number_display_extensions.h"
#include "game/progression/end_game/currency_endgame_controller.h"

namespace Quorvane::EndGame {

namespace tween = engine::tween;
using Orvandt::Extentions::NumberDisplayExtensions;

namespace {

constexpr float kShortestStep = 0.01f;  ///< Seconds.

void PlayCoinSound() { engine::Audio::PlaySound(SoundType::SoundCoin); }

}  // namespace

// Shows a decimal comma, so 1.25 reads "x1,25"; a negative value counts as 0.
std::string EndgameRewardsCurrencyView::FormatMultiplier(float value) {
  std::string text = "x" + engine::FormatTrimmed(std::max(value, 0.0f), 2);
  std::ranges::replace(text, '.', ',');
  return text;
}

void EndgameRewardsCurrencyView::BindCoin(const EndgameRewardSnapshot& snapshot) {
  Bind(snapshot.CoinBeforeIncome, snapshot.FinalCoin, snapshot.IncomeMultiplier);
}

void EndgameRewardsCurrencyView::BindGear(const EndgameRewardSnapshot& snapshot) {
  Bind(snapshot.GearBeforeIncome, snapshot.FinalGear, snapshot.IncomeMultiplier);
}

void EndgameRewardsCurrencyView::Bind(int beforeIncome, int finalAmount, float multiplier) {
  _beforeIncome = std::max(beforeIncome, 0);
  _finalAmount = std::max(finalAmount, 0);
  _formulaContent = FormatMultiplier(multiplier);
  PrepareVisuals();
}

void EndgameRewardsCurrencyView::PlayIntro(engine::Action onComplete) {
  // Puts the label back before PrepareVisuals, which may capture its position anew; a label caught
  // halfway up would otherwise become the new resting place.
  if (_introSequence) {
    _introSequence.Kill();
    ResetFormulaPosition();
  }
  // Blanks the view again, since a replay without a new Bind would start with the final amount on
  // show.
  PrepareVisuals();
  PlayCoinSound();

  const engine::Sequence intro(this);
  intro.Append(Count(0, _beforeIncome, countToBeforeDuration));
  if (formulaText) {
    AppendFormulaFade(intro, 1, formulaMoveUpInDistance, formulaFadeInDuration);
    intro.AppendInterval(std::max(formulaHoldDuration, 0.0f));
  }
  // The second sound is left out when income adds nothing, for example at a multiplier of 1.
  if (_beforeIncome < _finalAmount) intro.AppendCallback(PlayCoinSound);
  intro.Append(Count(_beforeIncome, _finalAmount, countToFinalDuration));
  if (formulaText) {
    // Measured from the resting position, so both distances are added: with 20 and 10 the label
    // goes to 20, holds, and fades out on its way to 30.
    const float rise = formulaMoveUpInDistance + formulaMoveUpOutDistance;
    AppendFormulaFade(intro, 0, rise, formulaFadeOutDuration);
    intro.AppendCallback([this] { ResetFormulaPosition(); });
  }
  _introSequence = intro.OnComplete(std::move(onComplete));
}

void EndgameRewardsCurrencyView::PrepareVisuals() {
  CaptureFormulaBasePos();
  if (formulaText) {
    formulaText->text = _formulaContent;
    formulaText->color.a = 0;
  }
  ResetFormulaPosition();
  ShowAmount(0);
}

void EndgameRewardsCurrencyView::CaptureFormulaBasePos() {
  // While an intro is held the label may be off its resting place, so the position captured
  // earlier is kept. Otherwise it is read again, which picks up a label that has been moved since.
  if (!formulaText || (_hasCapturedFormulaBasePos && _introSequence)) return;
  _formulaBasePos = formulaText->Rect()->AnchoredPosition();
  _hasCapturedFormulaBasePos = true;
}

void EndgameRewardsCurrencyView::ResetFormulaPosition() {
  if (formulaText) formulaText->Rect()->SetAnchoredPosition(_formulaBasePos);
}

void EndgameRewardsCurrencyView::ShowAmount(int amount) {
  if (!finalAmountText) return;
  finalAmountText->text = NumberDisplayExtensions::ToGameplayNumberString(amount, 1);
}

engine::Tween EndgameRewardsCurrencyView::Count(int from, int to, float duration) {
  // Counts in double, which holds each int exactly, so large amounts end on the right number. A
  // duration of 0 or less becomes the shortest step.
  return tween::Value<double>(this, from, to, std::max(duration, kShortestStep),
                              [this](double amount) { ShowAmount(engine::RoundToInt(amount)); });
}

void EndgameRewardsCurrencyView::AppendFormulaFade(const engine::Sequence& intro, float alpha,
                                                   float rise, float duration) {
  constexpr auto kEase = engine::Ease::OutCubic;
  duration = std::max(duration, kShortestStep);
  const float y = _formulaBasePos.y + rise;
  intro.Append(tween::Fade(formulaText, alpha, duration).SetEase(kEase))
      .Join(tween::AnchorMoveY(formulaText->Rect(), y, duration).SetEase(kEase));
}

}  // namespace Quorvane::EndGame
