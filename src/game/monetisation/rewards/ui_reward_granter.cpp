/*
 * Shows a popup with one pooled row per reward. Show clears the previous rows, spawns new ones and
 * opens the popup; Hide plays the closing animation and then calls SetVisible(false), which hands
 * the rows back to the pool.
 */
#include "game/monetisation/rewards/ui_reward_granter.h"

#include "engine/audio/audio.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/common/simple_pool.h"
#include "game/monetisation/rewards/reward_item_views.h"

namespace Quorvane::Monetization {

void UiRewardGranter::Awake() {
  if (claimButton) claimButton->onClick.Add(this, &UiRewardGranter::OnClaimClicked);
}

void UiRewardGranter::Show(const std::vector<RewardEntry>& entries) {
  // A close that began at generation 4 finds 5 here when its callback runs late, and leaves the
  // new rows alone.
  ++_showGeneration;
  KillCloseTween();
  DespawnItems();
  // Without a template or container the popup still opens, just with no rows. SpawnItem relies on
  // this check.
  if (itemTemplate && itemsContainer) {
    for (const RewardEntry& entry : entries) SpawnItem(entry);
  }
  engine::Audio::PlaySound(SoundType::S_Merge_Level_Up);
  ActivateForShow();
}

void UiRewardGranter::SpawnItem(const RewardEntry& entry) {
  const engine::Template& source = itemTemplate;
  const auto item = SimplePool::Spawn(source, itemsContainer->Position(), engine::kIdentity, true);
  item->SetParent(itemsContainer, false);
  // A recycled item is still under the container, in the place of its last showing.
  item->SetAsLastSibling();
  if (const auto view = item->Get<UiRewardItem>()) view->Setup(entry);
  _spawnedItems.push_back(item);
}

void UiRewardGranter::Hide() {
  CloseWithAnimation([this, generation = _showGeneration] {
    if (generation == _showGeneration) SetVisible(false);
  });
}

void UiRewardGranter::SetVisible(bool visible) {
  if (!visible) DespawnItems();
  UiPopup::SetVisible(visible);
}

void UiRewardGranter::OnClaimClicked() { Hide(); }

void UiRewardGranter::DespawnItems() {
  // The list is emptied before the first row is despawned, so a nested call finds nothing to
  // return twice.
  for (const auto& item : std::exchange(_spawnedItems, {})) {
    if (item) SimplePool::Despawn(item);
  }
}

}  // namespace Quorvane::Monetization
