/*
 * Fills the popup for a newly reached tier and opens it. `Show` binds the statistics and the icons
 * before it makes the popup visible, so the old tier's content is not seen first. The confirm
 * button closes through the same `SetVisible`.
 */
#include "game/merge/ui/ui_tire_level_up.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "game/merge/board/board.h"
#include "game/merge/system/merge_system.h"
#include "game/progression/tire_stats/tire_stat_controller.h"

namespace Kelvro::Merge {

void StatItem::Bind(float oldValue, float newValue) {
  if (textOldValue) textOldValue->text = engine::FormatNumber(oldValue, valueFormat);
  if (textNewValue) textNewValue->text = engine::FormatNumber(newValue, valueFormat);
}

void StatItem::SetIcon(engine::SpritePtr sprite) {
  if (iconStat) iconStat->sprite = std::move(sprite);
}

void StatItem::SetArrowVisible(bool visible) {
  if (iconArrow) iconArrow->node->SetActive(visible);
}

void UiTireLevelUp::Awake() {
  if (buttonConfirm) buttonConfirm->onClick.Add(this, &UiTireLevelUp::OnClickConfirm);
}

void UiTireLevelUp::Show(int newTier) {
  BindStats(newTier);
  BindIcons(newTier);
  SetVisible(true);
}

void UiTireLevelUp::BindStats(int newTier) {
  const auto stats = Quorvane::TireStatController::Instance();
  if (!stats) return;
  // The statistics are indexed from 0, so tier 5 compares index 3 with index 4. The clamps keep
  // tier 1 and anything lower at index 0 on both sides, which shows two equal values instead of
  // reading a negative index.
  const int before = std::max(newTier, 2) - 2;
  const int after = std::max(newTier, 1) - 1;
  if (speedStat) speedStat->Bind(stats->GetFinalTireSpeed(before), stats->GetFinalTireSpeed(after));
  if (sizeStat) sizeStat->Bind(stats->GetFinalTireSize(before), stats->GetFinalTireSize(after));
}

void UiTireLevelUp::BindIcons(int newTier) {
  const engine::Ref<MergeSystem> system = MergeSystem::Instance();
  if (!system || !system->Board()) return;
  const TireInfo* info = system->Board()->TemplateContainer()->TryGetTireInfo(newTier);
  // Without data for the tier the images and the level text stay as they were, and `Show` still
  // opens the popup.
  if (!info) return;
  if (imageTire) imageTire->sprite = info->iconTire;
  if (imageTireLevel) imageTireLevel->sprite = info->iconTireLevel;
  if (textTireLevel) textTireLevel->text = fmt::format("Level {0}", newTier);
}

void UiTireLevelUp::SetVisible(bool visible) {
  if (!visible) return CloseAndDeactivate();
  // The close of the tier before would take this one away unseen.
  KillCloseTween();
  ActivateForShow();
}

}  // namespace Kelvro::Merge
