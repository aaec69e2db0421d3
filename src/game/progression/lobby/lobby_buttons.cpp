/*
 * Drives two lobby buttons that redraw their marks each time they are enabled. The map button
 * shows a dot while a reward waits and opens the map selection. The gift button grants one ads
 * ticket and stores the day of the claim; that stored day, not the button's look, decides whether
 * a click pays.
 */
#include "game/progression/lobby/lobby_buttons.h"

#include "engine/core/log.h"
#include "game/analytics/facade/analytics.h"
#include "game/foundation/text/daily_calendar_helper.h"
#include "game/foundation/text/time_counter_extentions.h"
#include "game/foundation/ui/ui_manager.h"
#include "game/monetisation/rewards/reward_granter.h"
#include "game/progression/maps/map_selection_asset.h"
#include "game/progression/maps/map_storage.h"
#include "game/progression/maps/ui_map_selection.h"

namespace Quorvane {

using Orvandt::Extentions::DailyCalendarHelper;

void ButtonMapSelection::OnEnable() {
  ButtonPopup::OnEnable();
  RefreshNotificationDot();
}

void ButtonMapSelection::Start() {
  const auto ui = UIManager::Instance();
  if (ui && ui->UIMapSelection()) {
    // This button may stay enabled while the map selection is open, and OnEnable alone would then
    // leave the dot stale after a claim.
    ui->UIMapSelection()->onClose.Add(this, &ButtonMapSelection::RefreshNotificationDot);
  }
}

void ButtonMapSelection::RefreshNotificationDot() {
  if (notificationDot) notificationDot->node->SetActive(HasUnclaimedReward());
}

bool ButtonMapSelection::HasUnclaimedReward() const {
  using namespace MapSelection;
  // Without an asset the loop does not run and the dot stays off.
  for (int index = 0; mapSelectionAsset && index < mapSelectionAsset->Count(); ++index) {
    const MapInfo& map = (*mapSelectionAsset)[index];
    // Unlocking goes by the map's index in the list, claiming by its id. A map with no rewards
    // does not light the dot.
    if (MapSelectionProgress::IsMapUnlocked(index) && !map.claimRewards.empty() &&
        !MapRewardClaimStorage::IsClaimed(map.id)) {
      return true;
    }
  }
  return false;
}

void ButtonMapSelection::OnButtonClicked() {
  const auto ui = UIManager::Instance();
  if (!ui) return engine::Log::Error("[ButtonMapSelection] UIManager.Instance is null.");
  ui->SetMapSelectionVisible(true, false);
  Analytics::LogPopupShow("map_selection", AnalysticHelper::LOCATION_LOBBY);
}

void DailyGiftButton::OnEnable() {
  ButtonPopup::OnEnable();
  RefreshLook();
}

void DailyGiftButton::OnButtonClicked() {
  const auto ui = UIManager::Instance();
  // Read afresh on the click, since the look may date from before midnight.
  if (DailyCalendarHelper::HasRecordedToday(PrefsKeyLastClaimDay)) {
    const auto wait = DailyCalendarHelper::GetTimeSpanUntilNextLocalMidnight();
    if (ui) {
      ui->ShowNotification("Reward available in " +
                           TimeCounterExtentions::FormatHoursMinutesCompact(wait));
    }
    return;
  }

  const std::vector<Monetization::RewardEntry> gift{
      {.type = Monetization::RewardType::AdsTicket, .amount = 1, .location = "daily_gift"}};
  Monetization::RewardGranter::GrantAll(gift);
  // The gift is granted even without a UIManager; just the popup is left out.
  if (ui) ui->ShowRewardPopup(gift);
  // Must come before RefreshLook, which reads this record to swap the waiting mark for the lock.
  DailyCalendarHelper::MarkRecordedToday(PrefsKeyLastClaimDay);
  RefreshLook();
}

void DailyGiftButton::RefreshLook() {
  const bool claimed = DailyCalendarHelper::HasRecordedToday(PrefsKeyLastClaimDay);
  engine::SetActiveIfSet(notificationRoot, !claimed);
  engine::SetActiveIfSet(lockedRoot, claimed);
}

}  // namespace Quorvane
