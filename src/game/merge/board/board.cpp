/*
 * Keeps the merge board's tires on their spots and mirrors each spot in a stored JSON record.
 * Initialize hooks the spots' events to the saving functions, then builds a starting board or
 * respawns tires from the records. A merge plays its animation first; FinalizeMerge then removes
 * both tires and spawns the result. New tires, restored ones included, pass through
 * SpawnTireToSpot.
 */
#include "game/merge/board/board.h"

#include "engine/audio/audio.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/input/haptics.h"
#include "engine/storage/prefs.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/common/simple_pool.h"
#include "game/merge/effects/tire_merge_animator.h"
#include "game/merge/progress/merge_data_manager.h"

namespace Kelvro::Merge {

using engine::Ref;

namespace {
constexpr int kStartingTires = 2;
constexpr const char* kTierField = "tireTier";
}  // namespace

void Board::Initialize() {
  for (const Ref<Spot>& spot : spots) {
    // Hooked before any tire is placed, since spawning does not save by itself: a tire's record is
    // written only through this event.
    spot->OnSpotOccupied.Add(this, [](Ref<Spot> at, Ref<Tire> tire) { SaveSpotInfo(at, tire); });
    spot->OnSpotEmptied.Add(this, ClearSpotInfo);
  }
  if (MergeDataManager::IsFirstTime()) {
    SetUpFirstBoard();
    MergeDataManager::SetFirstTime();
    return;
  }
  for (const Ref<Spot>& spot : spots) {
    const int tier = LoadSpotInfo(spot->SpotId()).tireTier;
    if (tier > 0) SpawnTireToSpot(tier, spot);
  }
}

void Board::SetUpFirstBoard() {
  for (const Ref<Spot>& spot : spots) {
    // Writes an empty record for each spot, so that leftovers under the same ids cannot come back
    // on the next load.
    ClearSpotInfo(spot);
    spot->ToggleOccupied(false);
  }
  for (int i = 0; i < kStartingTires; ++i) {
    // A board with fewer than two spots simply starts with fewer tires.
    if (const Ref<Spot> spot = IsAnySpotAvailable()) SpawnTireToSpot(1, spot);
  }
}

Ref<Spot> Board::IsAnySpotAvailable() const {
  for (const Ref<Spot>& spot : spots) {
    if (!spot->IsOccupied()) return spot;
  }
  engine::Log::Warning("NO AVAILABLE SPOT LEFT!");
  return nullptr;
}

// Gives the first two tires in spot order, or nothing with fewer than two. Tiers are not compared.
std::optional<std::pair<Ref<Tire>, Ref<Tire>>> Board::TryGetTiresForTutorial() const {
  Ref<Tire> first;
  for (const Ref<Spot>& spot : spots) {
    if (!spot->CurrentTire()) continue;
    if (first) return std::pair(first, spot->CurrentTire());
    first = spot->CurrentTire();
  }
  return std::nullopt;
}

void Board::SpawnTireToSpot(int tier, Ref<Spot> spot) {
  const engine::TemplateOf<Tire> tireTemplate = templateContainer->TryGetTire(tier);
  // Checked before the pool is asked, so a refused spawn leaves no stray tire behind.
  if (spot->IsOccupied() || !tireTemplate) return;
  const Ref<Tire> tire =
      SpawnNewTire(tireTemplate, spot->GetTirePosition()->Position(), engine::kIdentity, tier);
  // The tire takes its spot before the animation and the event, so listeners find it in place.
  spot->OnEnterSpot(tire);
  if (mergeAnimator) mergeAnimator->PlaySpawn(tire);
  OnNewTireSpawned.Raise(tire);
}

Ref<Tire> Board::SpawnNewTire(const engine::TemplateOf<Tire>& tireTemplate, engine::Vec3 position,
                              engine::Quat rotation, int tier) {
  const Ref<Tire> tire = SimplePool::Spawn(tireTemplate, position, rotation, true);
  tire->node->SetParent(tiresHolder);
  // Must precede OnEnterSpot, because the spot's record is saved from the tire's tier.
  tire->SetTier(tier);
  return tire;
}

void Board::Merge(const MergeInfo& mergeInfo) {
  if (!mergeAnimator) return FinalizeMerge(mergeInfo);
  mergeAnimator->PlayMerge(mergeInfo.firstTire, mergeInfo.secondTire,
                           mergeInfo.spot->GetTirePosition()->Position(),
                           [self = Ref(this), mergeInfo] {
                             // The board may be gone by the time the animation ends, so the handle
                             // is tested first.
                             if (self) self->FinalizeMerge(mergeInfo);
                           });
}

void Board::FinalizeMerge(const MergeInfo& mergeInfo) {
  for (const Ref<Tire>& tire : {mergeInfo.firstTire, mergeInfo.secondTire}) {
    if (!tire) continue;
    // Both tires leave before the result is spawned, since SpawnTireToSpot refuses an occupied
    // spot.
    tire->LeaveSpot();
    DestroyTire(tire);
  }
  // SpawnTireToSpot would ignore an unknown tier too, but the sound and haptics would still play.
  if (!templateContainer->TryGetTire(mergeInfo.mergeTier)) return;
  SpawnTireToSpot(mergeInfo.mergeTier, mergeInfo.spot);
  engine::Audio::PlaySound(Quorvane::SoundType::S_Merge_Merged);
  engine::Haptics::Play(engine::HapticKind::LightImpact);
}

void Board::DestroyTire(Ref<Tire> tire) { SimplePool::Despawn(tire->node); }

SpotInfo Board::LoadSpotInfo(const std::string& id) {
  const std::optional<engine::Json> record = engine::ParseJson(engine::Prefs::GetText(id));
  if (!record) return {};
  const auto tier = record->find(kTierField);
  // A record without a numeric tier falls back to tier 0, which Initialize does not spawn.
  if (tier == record->end() || !tier->is_number()) return {};
  return {.tireTier = engine::TruncateToInt(tier->get<double>())};
}

void Board::SaveSpotInfo(const std::string& id, SpotInfo spotInfo) {
  engine::Prefs::SetText(id, engine::WriteJson({{kTierField, spotInfo.tireTier}}));
}

void Board::SaveSpotInfo(Ref<Spot> spot, Ref<Tire> tire) {
  SaveSpotInfo(spot->SpotId(), {.tireTier = tire->Tier()});
}

// The record is overwritten with tier 0, not removed; LoadSpotInfo reads both as an empty spot.
void Board::ClearSpotInfo(Ref<Spot> spot) { SaveSpotInfo(spot->SpotId(), {}); }

}  // namespace Kelvro::Merge
