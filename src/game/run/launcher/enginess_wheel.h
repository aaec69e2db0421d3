#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Quorvane {
class PathFollowerController;
}

/// The launcher: it spins the tire on a rotor and kicks it off with a club.
class EnginessWheel : public engine::Component {
 public:
  /// Where the machine stands at the start of every level.
  static constexpr engine::Vec3 kHome{0, 5.13f, 0};

  engine::Ref<engine::Node> transformRotate;
  engine::Ref<engine::Node> transformClub;
  engine::Ref<engine::Node> transformWheel;
  engine::Ref<engine::Node> transforCamFlow;   ///< What the camera follows during the aim.
  engine::Ref<engine::Node> transShoot;        ///< Shown until the launch.
  float rotateSpeed = 360;                     ///< Degrees per second.
  engine::Vec3 rotateAxis = engine::kForward;  ///< In the rotor's own space.
  engine::Ref<Quorvane::PathFollowerController> pathFollowerController;  ///< Optional.
  float pathFollowerPrewarmSeconds = 0.8f;
  engine::Event<> onSpinStarted;

  // The poses of the strike.
  engine::Ref<engine::Node> transformClubInit;
  engine::Ref<engine::Node> transformClubStartAnim;
  engine::Ref<engine::Node> transformClubMove_1;
  engine::Ref<engine::Node> transformClubMove_2;
  engine::Ref<engine::Node> wheelStartAnim;
  engine::Ref<engine::Node> wheelMove_1;
  engine::Ref<engine::Node> wheelMove_2;

  // Its timing, in seconds.
  float moveToStartDuration = 0.3f;
  float moveToHitDuration = 0.25f;
  float returnAndWheelKickDuration = 0.3f;
  float finalKickDuration = 0.25f;
  float firstHitInterval = 0.1f;
  float secondHitInterval = 0.3f;
  engine::Ease moveToStartEase = engine::Ease::OutQuad;
  engine::Ease moveToHitEase = engine::Ease::InQuad;
  engine::Ease returnAndWheelKickEase = engine::Ease::OutCubic;
  engine::Ease wheelMove1Ease = engine::Ease::OutBack;
  engine::Ease finalClubEase = engine::Ease::OutBack;
  engine::Ease finalWheelEase = engine::Ease::OutQuad;

  // The tire's squash under the club.
  engine::Ease wheelHitScaleEase = engine::Ease::OutQuad;
  engine::Ease wheelRecoverScaleEase = engine::Ease::OutQuad;
  float wheelHitScaleY = 0.97f;
  float wheelHitScaleDuration = 0.08f;
  float wheelRecoverScaleDuration = 0.12f;

  float shortAnimChance = 0.5f;  ///< Informative: a launch always plays the full strike.

  /// Back home with the tire on the rotor, and the cameras pointed at them.
  void OnInit();
  /// Spins the tire and raises the club.
  void OnStartGame();
  /// Lets go of the tire, whose local position is from now on measured from the machine.
  void OnStartMove();

  /// The two-hit strike; `action` runs at its end.
  void PlayAnimStartFull(const engine::Action& action);
  void PlayAnimStart(const engine::Action& action) { PlayAnimStartFull(action); }
  /// The same with one hit.
  void PlayAnimStartShort(const engine::Action& action);

 private:
  void Update() override;

  /// False, after running `action`, when a pose is missing.
  bool PrepareStrike(const engine::Action& action);
  engine::Tween SwingClub(engine::Ref<engine::Node> pose, float duration, engine::Ease ease);
  engine::Tween KickWheel(engine::Ref<engine::Node> pose, float duration, engine::Ease ease);
  engine::Tween SquashWheel();

  bool thisStartGame = false;  ///< The rotor spins.
  engine::Tween _startAnimSequence;
  engine::Vec3 _wheelDefaultScale{1};
};
