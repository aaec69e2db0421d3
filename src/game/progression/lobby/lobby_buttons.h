#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "game/foundation/ui/button_popup.h"

namespace Quorvane::MapSelection {
class MapSelectionAsset;
}

namespace Quorvane {

/// Opens the map selection, and wears a dot while an unlocked map has a reward to claim.
class ButtonMapSelection : public ButtonPopup {
 public:
  engine::Ref<engine::Image> notificationDot;
  std::shared_ptr<const MapSelection::MapSelectionAsset> mapSelectionAsset;

  void RefreshNotificationDot();

 private:
  void OnEnable() override;
  void Start() override;
  void OnButtonClicked() override;
  bool HasUnclaimedReward() const;
};

/// Gives one ads ticket on each local calendar day.
class DailyGiftButton : public ButtonPopup {
 public:
  static constexpr const char* PrefsKeyLastClaimDay = "daily_gift.last_claim_local_day";

  engine::Ref<engine::Node> notificationRoot;  ///< Shown while the gift is waiting.
  engine::Ref<engine::Node> lockedRoot;        ///< Shown once it is taken.

 private:
  void OnEnable() override;
  void OnButtonClicked() override;
  void RefreshLook();
};

}  // namespace Quorvane
