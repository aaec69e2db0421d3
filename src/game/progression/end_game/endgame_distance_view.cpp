/*
 * Draws the run's distance as a bar with text and places the high score marker on the same scale.
 * SetDistance shows the end state at once; PlayIntro resets the view and lets one tween drive the
 * bar and the metre texts together, followed on a high score by the congratulation step. WidthAt
 * serves both the fill and the marker, which keeps them comparable. Awake has to store the label's
 * resting position before an intro, which puts the label back there.
 */
#include "game/progression/end_game/endgame_distance_view.h"

#include <algorithm>

#include "engine/ui/ui_tween.h"
#include "game/foundation/levels/level_helper.h"
#include "game/foundation/text/number_display_extensions.h"

namespace Quorvane::EndGame {

namespace tween = engine::tween;
using Orvandt::Extentions::NumberDisplayExtensions;

namespace {
constexpr float kShortestStep = 0.01f;  ///< Seconds.
}

void EndgameDistanceView::Awake() {
  if (textCongrats) _congratsBasePos = textCongrats->Rect()->AnchoredPosition();
}

void EndgameDistanceView::SetDistance(float currentMeters, float maxMeters) {
  ShowMeters(currentMeters);
  ShowHighScore(maxMeters);
  SetFillWidth(WidthAt(currentMeters, maxMeters));
}

void EndgameDistanceView::PlayIntro(float currentMeters, float maxMeters, bool isHighScore,
                                    engine::Action onComplete) {
  // Killed before the reset, or the old intro would go on writing widths and texts over the new
  // one.
  _introSequence.Kill();
  ResetForIntro(maxMeters);

  const float meters = std::max(currentMeters, 0.0f);
  const float width = WidthAt(meters, maxMeters);
  // One share scales both, so bar and number stay in step: at 0.5, a run of 50 metres with a width
  // of 400 shows 25 metres and 200. The bar grows from 0, not from minFillWidth.
  const auto fill = [this, meters, width](float share) {
    SetFillWidth(width * share);
    ShowMeters(meters * share);
  };
  const engine::Sequence intro(this);
  // The fill is inserted at 0, beside the interval, so whatever is appended waits for the longer
  // of the two: 0.8 seconds with the defaults.
  intro.AppendInterval(std::max(introDelay, 0.0f))
      .Insert(0, tween::Value(this, 0.0f, 1.0f, std::max(fillDuration, kShortestStep), fill));
  if (isHighScore) AppendHighScore(intro);
  _introSequence = intro.OnComplete(std::move(onComplete));
}

void EndgameDistanceView::ResetForIntro(float maxMeters) {
  SetFillWidth(0);
  ShowMeters(0);
  if (textCongrats) textCongrats->Rect()->SetAnchoredPosition(_congratsBasePos);
  if (textHighScore) textHighScore->color.a = 0;
  engine::SetActiveIfSet(highScoreFx, false);
  ShowHighScore(maxMeters);
}

void EndgameDistanceView::AppendHighScore(const engine::Sequence& intro) {
  // Rise and fade both start at 0 of a nested sequence, so they run together and the effect
  // appears after the longer one.
  const engine::Sequence step(this);
  if (textCongrats) {
    const float y = _congratsBasePos.y + congratsMoveUpOffset;
    const float duration = std::max(congratsMoveDuration, kShortestStep);
    step.Insert(0, tween::AnchorMoveY(textCongrats->Rect(), y, duration).SetEase(congratsMoveEase));
  }
  if (textHighScore) {
    step.Insert(0, tween::Fade(textHighScore, 1, std::max(highScoreFadeDuration, kShortestStep)));
  }
  intro.Append(step).AppendCallback([this] { engine::SetActiveIfSet(highScoreFx, true); });
}

void EndgameDistanceView::ShowMeters(float meters) {
  const std::string text = NumberDisplayExtensions::ToMetersDisplayString(meters);
  if (distanceLabel) distanceLabel->text = text;
  if (roadMeterText) roadMeterText->text = text;
}

void EndgameDistanceView::ShowHighScore(float maxMeters) {
  const float highScore = std::max(0.0f, LevelHelper::GetCurrentLevelHighScore());
  if (highScoreDistanceText) {
    highScoreDistanceText->text = NumberDisplayExtensions::ToMetersDisplayString(highScore);
  }
  if (highScoreDistance) {
    highScoreDistance->SetAnchoredPosition(
        {WidthAt(highScore, maxMeters), highScoreDistance->AnchoredPosition().y});
  }
}

void EndgameDistanceView::SetFillWidth(float width) {
  if (fillTransform) fillTransform->SetSizeDelta({width, fillTransform->SizeDelta().y});
}

float EndgameDistanceView::WidthAt(float meters, float maxMeters) const {
  // A level length of 0 or less counts as no progress. With widths from 40 to 440, 50 of 200
  // metres gives 140.
  return engine::Lerp(minFillWidth, maxFillWidth, maxMeters > 0 ? meters / maxMeters : 0);
}

}  // namespace Quorvane::EndGame
