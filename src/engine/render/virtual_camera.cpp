/*
 * Moves virtual cameras and blends between their shots. Each frame UpdateAll lets every enabled
 * virtual camera work out its shot, and only then do the brains copy those shots, so that a brain
 * does not show last frame's. A brain keeps a stack of takes, the newest last, each fading in over
 * those before it.
 */
#include "engine/render/virtual_camera.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/roster.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using VirtualCameras = detail::Roster<VirtualCamera>;
using Brains = detail::Roster<CameraBrain>;

/// The share of a gap that this frame closes, so that 99 % of it is gone after `seconds`.
float Closing(float seconds) {
  // exp(-4.6) is about 0.01. Working from the elapsed time makes the result independent of the
  // frame rate: for 1 second, a step of 0.5 leaves 10 % of the gap, and a second one leaves 1 %.
  return seconds > 0 ? 1 - std::exp(-4.6f * Time::Delta() / seconds) : 1;
}

/// Of equals, the one that was enabled last.
VirtualCamera* HighestPriority() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : VirtualCameras::All()) {
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

}  // namespace

void VirtualCamera::OnEnable() { VirtualCameras::Join(this); }

void VirtualCamera::OnDisable() { VirtualCameras::Leave(this); }

void VirtualCamera::Track(bool onScreen) {
  // Both targets are stored on each call, even off screen, so a change is noticed once. The shot
  // then jumps to the new target instead of gliding there.
  const bool sameFollow = std::exchange(_followed, follow) == follow;
  const bool sameLook = std::exchange(_lookedAt, lookAt) == lookAt;

  if (follow) {
    const Vec3 damping = onScreen && sameFollow ? followDamping : Vec3();
    const Vec3 share(Closing(damping.x), Closing(damping.y), Closing(damping.z));
    Vec3 position = glm::mix(node->Position(), follow->Position() + followOffset, share);
    position.y = std::max(position.y, minHeight);
    node->SetPosition(position);
  }
  Vec3 eye = node->Position();
  // Without `follow` the node stays where the game put it, and only the shot is raised.
  eye.y = std::max(eye.y, minHeight);
  if (lookAt) {
    const Quat aim = LookRotation(lookAt->Position() + lookOffset - eye);
    node->SetRotation(
        Slerp(node->Rotation(), aim, onScreen && sameLook ? Closing(lookDamping) : 1));
  }

  const float share = onScreen ? Closing(smoothing) : 1;
  _shot = {glm::mix(_shot.position, eye, share), Slerp(_shot.rotation, node->Rotation(), share),
           fieldOfView};
}

void CameraBrain::UpdateAll() {
  for (VirtualCamera* camera : VirtualCameras::All()) {
    const auto shows = [camera](const CameraBrain* brain) { return brain->Shows(camera); };
    // A camera that is still fading out counts as on screen too, and keeps its damping.
    camera->Track(std::ranges::any_of(Brains::All(), shows));
  }
  for (CameraBrain* brain : Brains::All()) {
    brain->Advance(HighestPriority());
    brain->MoveCamera();
  }
}

void CameraBrain::OnEnable() { Brains::Join(this); }

void CameraBrain::OnDisable() {
  Brains::Leave(this);
  // When enabled again, the brain starts with a cut instead of blending from an old shot.
  _takes.clear();
}

bool CameraBrain::Shows(const VirtualCamera* camera) const {
  return std::ranges::any_of(_takes, [camera](const Take& take) { return take.camera == camera; });
}

float CameraBrain::DurationTo(Ref<VirtualCamera> next) const {
  // There is nothing to blend from, so the first shot is a cut.
  if (_takes.empty()) return 0;
  for (const CustomBlend& blend : customBlends) {
    if ((!blend.from || blend.from == Live()) && (!blend.to || blend.to == next)) {
      return blend.duration;
    }
  }
  return blendDuration;
}

void CameraBrain::Advance(Ref<VirtualCamera> best) {
  // DurationTo runs before the new take is added, while Live() is still the camera being left.
  // Without a best camera the last take stays.
  if (best && best != Live()) _takes.push_back({.camera = best, .duration = DurationTo(best)});

  std::ptrdiff_t covered = 0;
  for (Take& take : _takes) {
    take.elapsed += Time::UnscaledDelta();
    if (take.camera) take.shot = take.camera->_shot;
    // A finished take hides all those before it. If the second of three is done, `covered` is 1
    // and only the first is dropped. A cut, with a duration of 0, is finished in the frame it
    // begins.
    if (take.elapsed >= take.duration) covered = &take - _takes.data();
  }
  _takes.erase(_takes.begin(), _takes.begin() + covered);
}

void CameraBrain::MoveCamera() {
  if (_takes.empty()) return;
  // The oldest take is the base and counts in full. Advance has left only unfinished takes after
  // it, so their durations are above 0 and the division holds.
  VirtualCamera::Shot shot = _takes.front().shot;
  for (size_t i = 1; i < _takes.size(); ++i) {
    const Take& take = _takes[i];
    const float share = Evaluate(blendEase, take.elapsed / take.duration);
    shot = {Lerp(shot.position, take.shot.position, share),
            Slerp(shot.rotation, take.shot.rotation, share),
            Lerp(shot.fieldOfView, take.shot.fieldOfView, share)};
  }
  node->SetPose(shot.position, shot.rotation);
  if (const auto camera = node->Get<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

}  // namespace engine
