/*
 * Loops a hand gesture from one tire's spot to another's. The tires are handed over first;
 * starting then checks that both stand on a spot and builds one sequence, which stopping kills.
 * Screen points are taken once at the start, so a moved camera or a tire on a new spot needs a new
 * start.
 */
#include "game/merge/effects/merge_tutorial.h"

#include "engine/ui/ui_tween.h"
#include "game/analytics/facade/analytics.h"
#include "game/merge/board/spot.h"
#include "game/merge/board/tire.h"

namespace Kelvro::Merge {

using engine::Ref;
namespace tween = engine::tween;

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kPauseSeconds = 0.05f;
constexpr float kDragSeconds = 1.5f;

bool IsOnBoard(Ref<Tire> tire) { return tire && tire->CurrentSpot(); }

}  // namespace

void MergeTutorial::InitializeTutorial(Ref<Tire> firstTire, Ref<Tire> secondTire) {
  _firstTire = firstTire;
  _secondTire = secondTire;
  Analytics::LogTutorialStart("tutorial_merge_start");
}

void MergeTutorial::StartTween() {
  // Stopping first also hides the hand when the check below fails.
  StopTween();
  if (!IsOnBoard(_firstTire) || !IsOnBoard(_secondTire)) return;

  const Ref<engine::Node> hand = imgHand->node;
  imgHand->color = engine::kWhite.WithAlpha(0);
  hand->SetLocalScale(fadeScale);
  hand->SetPosition(ScreenPointOf(_firstTire));
  hand->SetActive(true);
  // One round lasts 2.1 seconds: 0.25 + 0.05 + 1.5 + 0.05 + 0.25. It ends fully faded, so the jump
  // back to the first tire is not seen.
  _sequence = engine::Sequence(this)
                  .Append(tween::Fade(imgHand, 1, kFadeSeconds))
                  .Join(tween::Scale(hand, baseScale, kFadeSeconds))
                  .AppendInterval(kPauseSeconds)
                  .Append(tween::Move(hand, ScreenPointOf(_secondTire), kDragSeconds))
                  .AppendInterval(kPauseSeconds)
                  .Append(tween::Scale(hand, fadeScale, kFadeSeconds))
                  .Join(tween::Fade(imgHand, 0, kFadeSeconds))
                  .SetLoops(engine::kForever);
}

void MergeTutorial::StopTween() {
  _sequence.Kill();
  imgHand->node->SetActive(false);
}

engine::Vec3 MergeTutorial::ScreenPointOf(Ref<Tire> tire) const {
  // Where it rests: a tire that was just let go has yet to glide there.
  const engine::Vec3 rest = tire->CurrentSpot()->GetTirePosition()->Position();
  return {engine::Vec2(mainCamera->WorldToScreen(rest)), 0};
}

}  // namespace Kelvro::Merge
