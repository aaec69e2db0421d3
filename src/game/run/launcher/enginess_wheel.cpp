/*
 * Moves a tire through its launch: it hangs on a spinning rotor, is struck by a club and is then
 * handed back to the machine's own node. OnInit sets the poses, OnStartGame turns on the flag that
 * lets Update spin the rotor, and OnStartMove turns it off again. The strikes are tween sequences
 * put together from SwingClub, KickWheel and SquashWheel. These helpers use their nodes unchecked,
 * so a strike first goes through PrepareStrike, which also stops the strike before it.
 */
#include "game/run/launcher/enginess_wheel.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/camera/camera_type.h"
#include "game/foundation/flow/game_manager.h"
#include "game/run/paths/path_follower_controller.h"

using engine::Ease;
using engine::Node;
using engine::Ref;
using engine::Sequence;
using engine::Tween;
using Quorvane::SoundType;

namespace {

// With either node missing, the subject stays where it is.
void TakePose(Ref<Node> subject, Ref<Node> pose) {
  if (subject && pose) subject->SetPose(pose->Position(), pose->Rotation());
}

void PlayHitSound() { engine::Audio::PlaySound(SoundType::Shoot_Clubs_Hits); }

}  // namespace

void EnginessWheel::Update() {
  const engine::Vec3 axis = engine::Normalized(rotateAxis);
  // Nothing turns before OnStartGame, without a rotor, or when the axis comes out as zero.
  if (!thisStartGame || !transformRotate || axis == engine::Vec3()) return;
  const engine::Quat turn = engine::AngleAxis(rotateSpeed * engine::Time::Delta(), axis);
  // Multiplying on the right turns about the rotor's own axis. At 360 degrees per second, a frame
  // of 1/60 s adds 6 degrees; normalizing keeps rounding errors from building up over many frames.
  transformRotate->SetLocalRotation(glm::normalize(transformRotate->LocalRotation() * turn));
}

void EnginessWheel::OnInit() {
  node->SetPosition(kHome);
  transformWheel->SetParent(transformRotate);
  // A local scale is relative to the parent, so it is read only once the tire hangs on the rotor.
  _wheelDefaultScale = transformWheel->LocalScale();
  TakePose(transformClub, transformClubInit);
  TakePose(transformWheel, wheelStartAnim);

  using Quorvane::CameraType;
  const auto game = Quorvane::GameManager::Instance();
  game->SetTranFlow(CameraType::Tire, transforCamFlow);
  game->SetTranFlow(CameraType::Flying, transformWheel);
  game->SetComFlow(CameraType::Endgame, transformWheel);
}

void EnginessWheel::OnStartGame() {
  thisStartGame = true;
  onSpinStarted.Raise();
  engine::SetActiveIfSet(transShoot, true);
  if (pathFollowerController) {
    // The followers are rebuilt and prewarmed before their node is switched on.
    pathFollowerController->RebuildPresetFollowers();
    pathFollowerController->PrewarmPresetFollowers(pathFollowerPrewarmSeconds);
    pathFollowerController->node->SetActive(true);
  }

  const Sequence raise =
      Sequence(this).AppendCallback([] { engine::Audio::PlaySound(SoundType::Shoot_Clubs_Swing); });
  // SwingClub reads its pose unchecked, so without a club or a pose the sequence is only the
  // sound.
  if (transformClub && transformClubStartAnim) {
    raise.Append(SwingClub(transformClubStartAnim, moveToStartDuration, moveToStartEase));
  }
}

void EnginessWheel::OnStartMove() {
  thisStartGame = false;
  transformWheel->SetParent(node);
  engine::SetActiveIfSet(transShoot, false);
  if (pathFollowerController) pathFollowerController->node->SetActive(false);
}

// A joined step starts together with the step appended before it, so the club swings back while
// the tire is kicked and squashed. The squash takes 0.08 + 0.12 = 0.2 s and fits into the kick's
// 0.3 s. With the default timing the whole strike lasts 0.1 + 0.25 + 0.3 + 0.3 + 0.25 + 0.25 =
// 1.45 s.
void EnginessWheel::PlayAnimStartFull(const engine::Action& action) {
  if (!PrepareStrike(action)) return;
  _startAnimSequence =
      Sequence(this)
          .AppendInterval(firstHitInterval)
          .Append(SwingClub(transformClubMove_1, moveToHitDuration, moveToHitEase))
          .Append(KickWheel(wheelMove_1, returnAndWheelKickDuration, wheelMove1Ease))
          .Join(
              SwingClub(transformClubStartAnim, returnAndWheelKickDuration, returnAndWheelKickEase))
          .Join(SquashWheel())
          .AppendCallback(PlayHitSound)
          .AppendInterval(secondHitInterval)
          .Append(SwingClub(transformClubMove_2, finalKickDuration, finalClubEase))
          .AppendCallback(PlayHitSound)
          .Append(SwingClub(transformClubStartAnim, finalKickDuration, returnAndWheelKickEase))
          .Join(KickWheel(wheelMove_2, finalKickDuration, finalWheelEase))
          .OnComplete(action);
}

// Raises the club itself before the hit, and sends the tire straight to `wheelMove_2`. The default
// timing adds up to 0.3 + 0.1 + 0.25 + 0.3 = 0.95 s.
void EnginessWheel::PlayAnimStartShort(const engine::Action& action) {
  if (!PrepareStrike(action)) return;
  _startAnimSequence =
      Sequence(this)
          .Append(SwingClub(transformClubStartAnim, moveToStartDuration, moveToStartEase))
          .AppendInterval(firstHitInterval)
          .Append(SwingClub(transformClubMove_1, moveToHitDuration, moveToHitEase))
          .AppendCallback(PlayHitSound)
          .Append(
              SwingClub(transformClubStartAnim, returnAndWheelKickDuration, returnAndWheelKickEase))
          .Join(KickWheel(wheelMove_2, returnAndWheelKickDuration, finalWheelEase))
          .Join(SquashWheel())
          .OnComplete(action);
}

bool EnginessWheel::PrepareStrike(const engine::Action& action) {
  if (transformWheel) _wheelDefaultScale = transformWheel->LocalScale();
  _startAnimSequence.Kill();
  // Both strikes need the full set, even the short one, which has no use for some of the poses.
  if (transformClub && transformWheel && transformClubStartAnim && transformClubMove_1 &&
      transformClubMove_2 && wheelMove_1 && wheelMove_2) {
    return true;
  }
  engine::Log::Warning("[EnginessWheel] Missing animation transform references.");
  // Whatever waits for the end of the strike still goes on, only without the animation.
  engine::CallIfSet(action);
  return false;
}

// Wraps the move and the turn in one sequence, so that a strike can append or join them as a
// single step.
Tween EnginessWheel::SwingClub(Ref<Node> pose, float duration, Ease ease) {
  return Sequence(transformClub)
      .Append(engine::tween::Move(transformClub, pose->Position(), duration).SetEase(ease))
      .Join(engine::tween::Rotate(transformClub, pose->Rotation(), duration).SetEase(ease));
}

Tween EnginessWheel::KickWheel(Ref<Node> pose, float duration, Ease ease) {
  return engine::tween::Move(transformWheel, pose->Position(), duration).SetEase(ease);
}

Tween EnginessWheel::SquashWheel() {
  // Only the height changes: at 0.97, a scale of 2 goes down to 1.94 and then back to the stored
  // scale.
  const engine::Vec3 squashed = _wheelDefaultScale * engine::Vec3(1, wheelHitScaleY, 1);
  return Sequence(transformWheel)
      .Append(engine::tween::Scale(transformWheel, squashed, wheelHitScaleDuration)
                  .SetEase(wheelHitScaleEase))
      .Append(engine::tween::Scale(transformWheel, _wheelDefaultScale, wheelRecoverScaleDuration)
                  .SetEase(wheelRecoverScaleEase));
}
