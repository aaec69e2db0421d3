#pragma once

#include "game/analytics/events/event_params.h"

namespace Halvex::Analytics::Runtime {

struct EventName {
  static constexpr const char* LEVEL_START = "halvex_level_start";
  static constexpr const char* LEVEL_WIN = "halvex_level_win";
  static constexpr const char* LEVEL_LOSE = "halvex_level_lose";
  static constexpr const char* AD_BUTTON_CLICKED = "halvex_ad_button_clicked";
  static constexpr const char* AD_HIDDEN = "halvex_ad_hidden";
  static constexpr const char* AD_DISPLAYED = "halvex_ad_displayed";
  static constexpr const char* AD_REWARD_RECEIVED = "halvex_ad_reward_received";
  static constexpr const char* AD_IMPRESSION = "ad_impression";
  static constexpr const char* AD_IMPRESSION_RETARGET = "ad_impression_retarget";
  static constexpr const char* AD_IMPRESSION_PLATFORM = "ad_impression_{0}";
  static constexpr const char* AD_IMPRESSION_THRESHOLD = "ad_impression_threshold_{0}";
  static constexpr const char* FIRST_PURCHASE = "halvex_first_purchase";
  static constexpr const char* IAP_FAILED = "halvex_iap_failed";
  static constexpr const char* IAP_ATTEMPT = "halvex_iap_attempt";
  static constexpr const char* TUTORIAL_START = "halvex_tutorial_start";
  static constexpr const char* TUTORIAL_COMPLETE = "halvex_tutorial_complete";
  static constexpr const char* SPEND_ITEM = "halvex_spend_item";
  static constexpr const char* EARN_ITEM = "halvex_earn_item";
  static constexpr const char* EARN_CURRENCY = "halvex_earn_currency";
  static constexpr const char* SPEND_CURRENCY = "halvex_spend_currency";
  static constexpr const char* SPIN_START = "halvex_spin_start";
  static constexpr const char* SPIN_RESULT = "halvex_spin_result";
  static constexpr const char* POPUP_SHOW = "halvex_popup_show";
  static constexpr const char* POPUP_CLICK = "halvex_popup_click";
  static constexpr const char* SHOP_OPEN = "halvex_shop_open";
  static constexpr const char* SHOP_VIEW_ITEM = "halvex_shop_view_item";
  static constexpr const char* SHOP_CLOSE = "halvex_shop_close";
  static constexpr const char* SHOP_PURCHASE = "halvex_shop_purchase";
  static constexpr const char* SELECT_CONTENT = "halvex_select_content";
  static constexpr const char* SELECT_MODE = "halvex_select_mode";
  static constexpr const char* ACHIEVEMENT_UNLOCK = "halvex_achievement_unlock";
  static constexpr const char* START_DOWNLOAD_BUNDLE = "halvex_start_download_bundle";
  static constexpr const char* COMPLETE_DOWNLOAD_BUNDLE = "halvex_complete_download_bundle";
  static constexpr const char* CANCEL_DOWNLOAD_BUNDLE = "halvex_cancel_download_bundle";
  static constexpr const char* FAIL_DOWNLOAD_BUNDLE = "halvex_fail_download_bundle";
  static constexpr const char* FIRST_WINRATE = "halvex_first_winrate";
  static constexpr const char* OPEN_CHEST = "halvex_open_chest";
  static constexpr const char* INVENTORY_OPEN = "halvex_inventory_open";

  /// Both throw `std::out_of_range` for a flow that is neither earning nor spending.
  static const char* GetCurrencyEventName(FlowType flow);
  static const char* GetItemEventName(FlowType flow);
};

struct ParamName {
  static constexpr const char* START_NUMBER = "start_number";
  static constexpr const char* LIVES_USED = "lives_used";
  static constexpr const char* HINTS_USED = "hints_used";
  static constexpr const char* MOVES_USED = "moves_used";
  static constexpr const char* TIME_PLAY = "time_play";
  static constexpr const char* CHECK_POINT = "check_point";
  static constexpr const char* REASON = "reason";
  static constexpr const char* LEVEL = "level";
  static constexpr const char* MODE_PLAY = "mode_play";
  static constexpr const char* POSITION = "position";
  static constexpr const char* VOLUME = "volume";
  static constexpr const char* CURRENCY = "currency";
  static constexpr const char* TOTAL = "total";
  static constexpr const char* LOCATION = "location";
  static constexpr const char* TYPE = "type";
  static constexpr const char* STATUS = "status";
  static constexpr const char* SOURCE = "source";
  static constexpr const char* PLATFORM = "platform";
  static constexpr const char* VALUE = "value";
  static constexpr const char* DURATION = "duration";
  static constexpr const char* PRODUCT_ID = "product_id";
  static constexpr const char* TIME = "time";
  static constexpr const char* TUT_ID = "tut_id";
  static constexpr const char* ITEM_ID = "item_id";
  static constexpr const char* POPUP_ID = "popup_id";
  static constexpr const char* CLICK_POSITION = "click_position";
  static constexpr const char* SHOP_ID = "shop_id";
  static constexpr const char* ENTRY_POINT = "entry_point";
  static constexpr const char* ITEM_PRICE = "item_price";
  static constexpr const char* ITEM_PRICE_USD = "item_price_usd";
  static constexpr const char* CURRENCY_CODE = "currency_code";
  static constexpr const char* CLOSE_REASON = "close_reason";
  static constexpr const char* BUNDLE_ID = "bundle_id";
  static constexpr const char* BUNDLE_SIZE = "bundle_size";
  static constexpr const char* DOWNLOADED_SIZE = "downloaded_size";
  static constexpr const char* ACHIEVEMENT_NAME = "achievement_name";
  static constexpr const char* FIRST_WINRATE = "first_winrate";
  static constexpr const char* CONTENT_ID = "content_id";
  static constexpr const char* CONTENT_TYPE = "content_type";
};

}  // namespace Halvex::Analytics::Runtime
