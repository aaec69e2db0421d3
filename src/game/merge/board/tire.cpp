/*
 * Moves a tire on two levels: its node follows the drag and glides to a spot, while the child
 * visual lifts, leans and settles in local space. Selecting starts the lift, drag events shift the
 * node and re-aim the lean, and deselecting settles the visual and glides home unless a merge has
 * claimed the tire. Enabling and disabling both put it back at rest.
 */
#include "game/merge/board/tire.h"

#include "engine/scene/node.h"
#include "game/merge/board/spot.h"

namespace Kelvro::Merge {

using engine::Quat;
using engine::Vec3;
namespace tween = engine::tween;

namespace {
constexpr float kGlideSeconds = 0.15f;
}

void Tire::LeaveSpot() {
  if (currentSpot) currentSpot->OnExitSpot();
}

void Tire::SetTier(int tier) {
  _tireTier = tier;
  if (visual) visual->SetTextTier(tier);
}

void Tire::MoveTo(Vec3 targetPosition) {
  // An older glide left running would keep pulling the node toward its former target.
  moveTween.Kill();
  moveTween = tween::Move(node, targetPosition, kGlideSeconds).SetEase(engine::Ease::Linear);
}

void Tire::NotifyMergeStarting() {
  _suppressReturnOnDeselect = true;
  ComeToRest();
}

Vec3 Tire::SafeAxis(Vec3 axis) {
  return glm::dot(axis, axis) > 1e-6f ? engine::Normalized(axis) : engine::kRight;
}

void Tire::OnSelect(const InputEventData&) {
  // A tire caught in mid-glide must stop, or the glide would pull it away from the pointer.
  moveTween.Kill();
  _smoothedDragVelocity = {};
  PlayLiftTween();
}

void Tire::OnDrag(const InputEventData& data) {
  node->SetPosition(node->Position() + data.DeltaWorld);
  UpdateDragTilt(data.PointerVelocityWorld);
}

void Tire::OnDeselect(const InputEventData&) {
  // The drop is already decided: a merge or the bin may have taken the tire.
  if (_suppressReturnOnDeselect || !node->ActiveSelf()) return;
  PlayResetVisualTween();
  // The controller raises its drop event before this runs, so a handler may already have given the
  // tire another spot, and the glide then goes there.
  if (currentSpot) MoveTo(currentSpot->GetTirePosition()->Position());
}

void Tire::ResetForPool() {
  ComeToRest();
  _suppressReturnOnDeselect = false;
  _smoothedDragVelocity = {};
}

void Tire::ComeToRest() {
  // The merge animator's tweens end too: a drop that played on would hand a merging tire its
  // collider back, and a flight would carry off the tire's next life.
  tween::KillAll(node);
  if (visual) tween::KillAll(visual->node);
  SnapVisualToBase();
}

void Tire::CacheVisualBase() {
  // Captured once: a later capture could take a lifted or leaning pose for the base.
  if (!visual || _visualCached) return;
  _visualBaseLocalPos = visual->node->LocalPosition();
  _visualBaseLocalRot = visual->node->LocalRotation();
  _visualCached = true;
}

void Tire::SnapVisualToBase() {
  if (visual && _visualCached) visual->node->SetLocalPose(_visualBaseLocalPos, _visualBaseLocalRot);
}

void Tire::KillVisualTweens() {
  visualPosTween.Kill();
  visualRotTween.Kill();
}

void Tire::PlayLiftTween() {
  CacheVisualBase();
  TweenVisual(_visualBaseLocalPos + engine::kUp * liftHeight, LiftedRotation(), liftDuration,
              liftEase);
}

void Tire::PlayResetVisualTween() {
  TweenVisual(_visualBaseLocalPos, _visualBaseLocalRot, resetDuration, resetEase);
}

void Tire::TweenVisual(Vec3 position, Quat rotation, float duration, engine::Ease ease) {
  if (!visual) return;
  KillVisualTweens();
  visualPosTween = tween::LocalMove(visual->node, position, duration).SetEase(ease);
  visualRotTween = tween::LocalRotate(visual->node, rotation, duration).SetEase(ease);
}

void Tire::UpdateDragTilt(Vec3 pointerVelocityWorld) {
  if (!visual) return;
  // With 0.35 kept, a steady pointer speed of 10 reads as 6.5 after one event and 8.775 after two.
  _smoothedDragVelocity =
      engine::Lerp(pointerVelocityWorld, _smoothedDragVelocity, dragVelocitySmoothing);
  const float speed = glm::length(_smoothedDragVelocity);

  Quat target = LiftedRotation();
  if (speed >= dragTiltVelocityThreshold) {
    const Vec3 worldAxis = glm::cross(engine::kUp, engine::Normalized(_smoothedDragVelocity));
    // Purely vertical motion has no horizontal axis to lean about, so the running tween is left
    // alone.
    if (glm::dot(worldAxis, worldAxis) < 1e-4f) return;
    // With the default threshold of 2.5, a speed of 5 gives a share of 0.5 and so a lean of 6
    // degrees.
    const float share =
        engine::InverseLerp(dragTiltVelocityThreshold, 3 * dragTiltVelocityThreshold, speed);
    target *=
        engine::AngleAxis(dragTiltMaxAngle * share, SafeAxis(node->ToLocalDirection(worldAxis)));
  }
  visualRotTween.Kill();
  visualRotTween = tween::LocalRotate(visual->node, target, dragTiltDuration).SetEase(dragTiltEase);
}

Quat Tire::LiftedRotation() const {
  return _visualBaseLocalRot * engine::AngleAxis(liftTiltAngle, SafeAxis(liftTiltAxis));
}

}  // namespace Kelvro::Merge
