#pragma once

namespace Quorvane {

/// The locations, popup ids and content ids that the game reports.
struct AnalysticHelper {
  static constexpr const char* LOCATION_LOBBY = "lobby";
  static constexpr const char* LOCATION_GAMEPLAY = "gameplay";
  static constexpr const char* LOCATION_MERGE = "merge";

  static constexpr const char* POPUP_CLICK_POSITION_CLOSE = "close";
  static constexpr const char* POPUP_CLICK_POSITION_IAP = "iap";
  static constexpr const char* POPUP_CLICK_POSITION_AD = "rw_ads";

  static constexpr const char* POPUP_STARTER_RUN = "popup_starter_run";
  static constexpr const char* POPUP_RATE_GAME = "popup_rate_game";
  static constexpr const char* POPUP_LEGENDARY_PACK = "popup_legendary_pack";
  static constexpr const char* POPUP_EPIC_PACK = "popup_epic_pack";
  static constexpr const char* POPUP_NOADS = "popup_noads";
  static constexpr const char* POPUP_COIN_PACK = "popup_coin_pack";
  static constexpr const char* POPUP_GEAR_PACK = "popup_gear_pack";
  static constexpr const char* POPUP_TICKET_PACK = "popup_ticket_pack";
  static constexpr const char* POPUP_STARTER_RUN_PACK = "popup_starter_run_pack";

  static constexpr const char* SELECT_CONTENT_MERGE_COMPLETE = "merge_complete";
  static constexpr const char* SELECT_CONTENT_CHANGE_SKIN_ENGINE = "change_skin_engine";
  static constexpr const char* SELECT_CONTENT_CHANGE_SKIN_STICK = "change_skin_stick";
  static constexpr const char* SELECT_CONTENT_UPGRADE_ATTRIBUTE_SPEED = "upgrade_attribute_speed";
  static constexpr const char* SELECT_CONTENT_UPGRADE_ATTRIBUTE_SIZE = "upgrade_attribute_size";
  static constexpr const char* SELECT_CONTENT_UPGRADE_ATTRIBUTE_INCOME = "upgrade_attribute_income";
};

}  // namespace Quorvane
