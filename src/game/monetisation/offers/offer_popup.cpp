/*
 * Runs an offer popup from opening to destruction: it fills in the rewards, hands the pack to the
 * purchase and ad buttons, and reports the show and the close to analytics. Hiding plays the
 * closing animation and then destroys the node. The basic variant refuses to open for an owned
 * pack and listens to its buttons so that it can close itself. Those listeners are added on show
 * and removed on disable.
 */
#include "game/monetisation/offers/offer_popup.h"

#include "engine/core/enum_names.h"
#include "game/analytics/facade/analystic_helper.h"
#include "game/analytics/facade/analytics.h"
#include "game/monetisation/offers/pack_buttons.h"
#include "game/monetisation/rewards/reward_item_views.h"

namespace Quorvane::Monetization {

namespace {

struct PopupReport {
  IdPack pack;
  const char* popupId;
  const char* location = AnalysticHelper::LOCATION_LOBBY;
};

// A row that names no location is reported as the lobby.
constexpr PopupReport kReports[] = {
    {IdPack::NoAds, AnalysticHelper::POPUP_NOADS},
    {IdPack::StarterPack, AnalysticHelper::POPUP_STARTER_RUN_PACK},
    {IdPack::LegendaryPack, AnalysticHelper::POPUP_LEGENDARY_PACK},
    {IdPack::EpicPack, AnalysticHelper::POPUP_EPIC_PACK},
    {IdPack::CoinPack, AnalysticHelper::POPUP_COIN_PACK},
    {IdPack::GearPack, AnalysticHelper::POPUP_GEAR_PACK, AnalysticHelper::LOCATION_MERGE},
    {IdPack::TicketPack, AnalysticHelper::POPUP_TICKET_PACK},
};

// Null for a missing pack or one without a row; the popup then works as usual but its show and
// close go unreported.
const PopupReport* ReportOf(const Packs::PackPtr& pack) {
  if (!pack) return nullptr;
  const auto* found = std::ranges::find(kReports, pack->idPack, &PopupReport::pack);
  return found == std::end(kReports) ? nullptr : found;
}

}  // namespace

void OfferPopup::Show() {
  ActivateForShow();
  BindViews();
  if (closeButton) closeButton->onClick.Add(this, &OfferPopup::Hide);
  if (iapButton) iapButton->SetPack(pack);
  if (adButton) adButton->SetPack(pack);
  if (const auto* report = ReportOf(pack)) {
    Analytics::LogPopupShow(report->popupId, report->location);
  }
}

void OfferPopup::BindViews() {
  if (!pack) return;
  // With four views and three rewards, the first three are bound and the fourth is switched off.
  // Rewards beyond the last view are not displayed.
  for (size_t i = 0; i < rewardViews.size(); ++i) {
    const auto& view = rewardViews[i];
    if (!view) continue;
    const bool used = i < pack->rewards.size();
    view->node->SetActive(used);
    if (used) view->Bind(pack->rewards[i]);
  }
}

void OfferPopup::Hide() {
  // Only the first call gets through, so the animation, the destruction and the close report
  // happen once however many listeners ask for it.
  if (std::exchange(_closing, true)) return;
  CloseWithAnimation([root = node] { engine::Destroy(root); });
  if (const auto* report = ReportOf(pack)) {
    Analytics::LogPopupClick(report->location, AnalysticHelper::POPUP_CLICK_POSITION_CLOSE,
                             engine::EnumName(pack->idPack));
  }
}

void OfferPopup::OnDisable() {
  UiPopup::OnDisable();
  if (closeButton) closeButton->onClick.Remove(this, &OfferPopup::Hide);
}

}  // namespace Quorvane::Monetization

namespace Quorvane {

void UiBasicOfferPopup::Show() {
  // This comes before the base Show, so a refused popup reports nothing and attaches no listeners.
  if (pack && pack->IsOwned()) {
    // Destruction waits for the end of the frame, which would draw the popup once.
    node->SetActive(false);
    engine::Destroy(node);
    return;
  }
  OfferPopup::Show();
  // The handlers are virtual, so a subclass can do something other than close.
  if (iapButton) iapButton->onPurchased.Add(this, [this](IdPack) { OnPurchaseSuccess(); });
  if (adButton) adButton->onAdResult.Add(this, [this](bool) { OnAdReward(); });
}

void UiBasicOfferPopup::OnDisable() {
  OfferPopup::OnDisable();
  // Clear drops all listeners of the button, not just this popup's, so others must attach again
  // after a disable.
  if (iapButton) iapButton->onPurchased.Clear();
  if (adButton) adButton->onAdResult.Clear();
}

}  // namespace Quorvane
