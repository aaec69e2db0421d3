#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "game/foundation/ui/ui_popup.h"
#include "game/monetisation/rewards/reward_entry.h"

namespace Quorvane::Monetization {

class UiRewardItem;

/// Lists what the player has just received. It grants nothing itself.
class UiRewardGranter : public UiPopup {
 public:
  engine::TemplateOf<UiRewardItem> itemTemplate;
  engine::Ref<engine::Node> itemsContainer;
  engine::Ref<engine::Button> claimButton;

  void Show(const std::vector<RewardEntry>& entries);
  void Hide();
  void SetVisible(bool visible) override;
  void OnClaimClicked();
  void DespawnItems();

 private:
  void Awake() override;
  void SpawnItem(const RewardEntry& entry);

  std::vector<engine::Ref<engine::Node>> _spawnedItems;
  unsigned _showGeneration = 0;  ///< Keeps a late close from taking a newer show's items.
};

}  // namespace Quorvane::Monetization
