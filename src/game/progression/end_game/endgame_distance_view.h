#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace Quorvane::EndGame {

/// The end screen's bar: how far the tire got, against the level's length and the high score.
class EndgameDistanceView : public engine::Component {
 public:
  engine::Ref<engine::Label> distanceLabel;
  engine::Ref<engine::Label> textCongrats;   ///< Rises on a high score.
  engine::Ref<engine::Label> textHighScore;  ///< Fades in on a high score.
  engine::Ref<engine::Node> highScoreFx;
  engine::Ref<engine::RectTransform> highScoreDistance;  ///< The marker on the bar.
  engine::Ref<engine::Label> highScoreDistanceText;
  engine::Ref<engine::Label> roadMeterText;
  engine::Ref<engine::RectTransform> fillTransform;
  float minFillWidth = 0;
  float maxFillWidth = 0;
  float introDelay = 0.35f;  ///< The least time before anything follows the fill.
  float fillDuration = 0.8f;
  float congratsMoveUpOffset = 28;
  float congratsMoveDuration = 0.2f;
  float highScoreFadeDuration = 0.2f;
  engine::Ease congratsMoveEase = engine::Ease::OutBack;

  void SetDistance(float currentMeters, float maxMeters);
  void PlayIntro(float currentMeters, float maxMeters, bool isHighScore, engine::Action onComplete);

 private:
  void Awake() override;
  void ResetForIntro(float maxMeters);
  void AppendHighScore(const engine::Sequence& intro);
  void ShowMeters(float meters);
  void ShowHighScore(float maxMeters);
  void SetFillWidth(float width);
  float WidthAt(float meters, float maxMeters) const;

  engine::Tween _introSequence;
  engine::Vec2 _congratsBasePos;
};

}  // namespace Quorvane::EndGame
