/*
 * Animates only the visual for a spawn, so the tire's node already stands in its place, but the
 * nodes themselves for a merge. Both calls run their callback at once when a tire is missing, so a
 * caller waiting for it can still go on.
 */
#include "game/merge/effects/tire_merge_animator.h"

#include "engine/physics/collider.h"
#include "game/merge/board/tire.h"

namespace Kelvro::Merge {

using engine::Ref;
using engine::Vec3;
namespace tween = engine::tween;

namespace {
constexpr float kSmokeShareOfFlight = 0.7f;
}

void TireMergeAnimator::PlaySpawn(Ref<Tire> tire, const engine::Action& onComplete) const {
  if (!tire || !tire->Visual()) return engine::CallIfSet(onComplete);

  const Ref<engine::Collider> locked =
      lockInteractDuringSpawn ? tire->node->Get<engine::Collider>() : nullptr;
  if (locked) locked->SetEnabled(false);

  const Ref<engine::Node> visual = tire->Visual()->node;
  // The visual must be at rest here, because its present position becomes the landing point.
  const Vec3 rest = visual->LocalPosition();
  visual->SetLocalPosition(rest + engine::kUp * spawnHeight);
  tween::LocalMove(visual, rest, spawnFallDuration)
      .SetEase(spawnFallEase)
      .OnComplete([locked, onComplete] {
        if (locked) locked->SetEnabled(true);
        engine::CallIfSet(onComplete);
      });
}

void TireMergeAnimator::PlayMerge(Ref<Tire> firstTire, Ref<Tire> secondTire, Vec3 mergeWorldPos,
                                  const engine::Action& onMergePoint) {
  if (!firstTire || !secondTire) return engine::CallIfSet(onMergePoint);

  for (const Ref<Tire>& tire : {firstTire, secondTire}) {
    // This must come before the flight starts, since it kills every tween on the node.
    tire->NotifyMergeStarting();
    DisableCollider(tire);
    tween::Move(tire->node, mergeWorldPos, mergeCollideDuration).SetEase(mergeCollideEase);
  }
  // With the defaults the smoke comes at 0.126 seconds (0.18 * 0.7) and the merge point at 0.206,
  // just after a flight of 0.18 at normal time scale.
  engine::Sequence(this)
      .AppendInterval(mergeCollideDuration * kSmokeShareOfFlight)
      .AppendCallback([this, mergeWorldPos] { SpawnSmokeFx(mergeWorldPos); })
      .AppendInterval(mergePostCollideHold)
      .OnComplete(onMergePoint)
      .SetUnscaled();
}

void TireMergeAnimator::SpawnSmokeFx(Vec3 worldPos) const {
  if (!smokeFxTemplate) return;
  const Ref<engine::Node> smoke =
      smokeFxTemplate.Instantiate(worldPos + engine::kUp * fxOffsetY, engine::kIdentity);
  if (smokeFxAutoDestroy > 0) engine::DestroyAfter(smoke, smokeFxAutoDestroy);
}

void TireMergeAnimator::DisableCollider(Ref<Tire> tire) {
  if (const auto collider = tire->node->Get<engine::Collider>()) collider->SetEnabled(false);
}

}  // namespace Kelvro::Merge
