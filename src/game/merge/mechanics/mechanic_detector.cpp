/*
 * Turns pointer events on a tire into an effect on the board. While a tire is dragged, the scan
 * under the cursor opens or closes the bin; on release the same kind of scan picks between
 * recycling, merging and putting down. Merging and recycling are only announced through events,
 * and the listeners change the board, whereas `PutDown` moves the tire between spots itself.
 */
#include "game/merge/mechanics/mechanic_detector.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "game/analytics/facade/analytics.h"
#include "game/foundation/audio/sound_type.h"
#include "game/merge/mechanics/recycle_bin.h"

namespace Kelvro::Merge {

using engine::Ref;
using Quorvane::SoundType;

void MechanicDetector::HandleOnTireSelected(Ref<InputReceiver>, const InputEventData&) {
  engine::Audio::PlaySound(SoundType::S_Merge_Grab);
}

void MechanicDetector::HandleOnTireDrag(Ref<InputReceiver> receiver, const InputEventData& data) {
  if (!receiver.As<Tire>()) return;
  cursorWorldPos = data.WorldPosition;
  const Scan scan = TryGetMechanic(cursorWorldPos);
  lastScannedSpot = scan.overlapSpot;
  // Runs on every drag event, so it relies on `Open` and `Close` ignoring calls that don't fit the
  // bin's state; otherwise their sounds would restart with each movement.
  if (scan.mechanic == MergeMechanic::RECYCLE) {
    recycleBin->Open();
  } else {
    recycleBin->Close();
  }
}

void MechanicDetector::HandleOnTireDeselected(Ref<InputReceiver> receiver,
                                              const InputEventData& data) {
  const Ref<Tire> tire = receiver.As<Tire>();
  if (!tire) return;
  engine::Log::Info("On Tire Deselected");

  const auto [mechanic, spot] = TryGetMechanic(data.WorldPosition);
  if (mechanic == MergeMechanic::RECYCLE) {
    OnRecycle.Raise({.tireToRecycle = tire});
    recycleBin->Shred();
  } else if (spot && spot->IsOccupied()) {
    TryMerge(tire, spot);
  } else {
    PutDown(tire, spot);
  }
}

void MechanicDetector::TryMerge(Ref<Tire> dragged, Ref<Spot> spot) {
  const Ref<Tire> resting = spot->CurrentTire();
  // A reward tire marks its spot occupied without entering a board tire there, so `resting` may be
  // null.
  if (!resting || resting == dragged || resting->IsMerging()) return;
  const int tier = dragged->Tier();
  if (tier >= tireMaxTier || tier != resting->Tier()) return;

  // `mergeTier` is the result, while the log names the source: two tires of tier 3 raise 4 and log
  // "merge_tier_3".
  OnMerge.Raise({.mergeTier = tier + 1, .spot = spot, .firstTire = dragged, .secondTire = resting});
  Analytics::LogSelectContent("merge_tier_" + std::to_string(tier), "merge_complete", "_default");
}

void MechanicDetector::PutDown(Ref<Tire> tire, Ref<Spot> freeSpot) {
  lastScannedSpot = nullptr;
  // Without a spot the tire never leaves its old one, yet the event and the sound still follow.
  if (freeSpot) {
    tire->LeaveSpot();
    freeSpot->OnEnterSpot(tire);
  }
  OnNoActionWhenDeselected.Raise();
  engine::Audio::PlaySound(SoundType::S_Merge_Release);
}

MechanicDetector::Scan MechanicDetector::TryGetMechanic(engine::Vec3 position) {
  // `arrHits` is reused and has room for ten colliders, so only the first `count` entries belong
  // to this scan.
  const int count = engine::Physics::OverlapSphere(position, scanRadius, arrHits, whatIsMechanic);
  Scan best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const Ref<engine::Collider>& hit : std::span(arrHits).first(count)) {
    // The bin wins over nearer spots: at distance 0.9 it still beats a spot at 0.2.
    if (hit == recycleBin->Collider()) return {MergeMechanic::RECYCLE};
    const float distance = glm::distance(position, hit->node->Position());
    if (const Ref<Spot> spot = TryGetSpot(hit); spot && distance < bestDistance) {
      best = {MergeMechanic::SPOT, spot};
      bestDistance = distance;
    }
  }
  return best;
}

// Gives null for a collider that isn't registered as a spot, which makes the scan skip it.
Ref<Spot> MechanicDetector::TryGetSpot(Ref<engine::Collider> collider) const {
  const auto found = dictSpot.find(collider);
  return found == dictSpot.end() ? nullptr : found->second;
}

void MechanicDetector::ToggleRecycleBin(bool on) { recycleBin->node->SetActive(on); }

}  // namespace Kelvro::Merge
