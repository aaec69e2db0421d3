/*
 * Translates analytics records into named events with flat parameter lists. A Subscribe method
 * prepares the parameters, and the action, status or flow type of the record decides the event
 * name and, in most records, which parameters go with it. Send then appends the extras and hands
 * the result to the SendEvent of the derived back end. Custom events skip Send because they choose
 * the case of their values, and ad impressions skip it because they go to LogAdImpression. The
 * detail level set at construction decides whether level options and dollar prices are included.
 */
#include "game/analytics/backends/named_event_logger.h"

#include <stdexcept>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "game/analytics/events/event_names.h"

namespace Halvex::Analytics::Runtime {

using engine::ToLower;

namespace {

// Lowers the value only; the name is used as given.
ExtraParam Lowered(const char* name, const std::string& text) { return {name, ToLower(text)}; }

/// The keys go into lower case either way.
void AddFromExtra(ExtraParams& parameters, const ExtraParams& extras, bool isLower) {
  // Numbers keep their type, so a platform with typed parameters can still tell them from text.
  // Entries are appended and never merged, which is why a name can come twice.
  for (const ExtraParam& extra : extras) {
    const std::string key = ToLower(extra.ParamName());
    if (extra.ParamType() == ExtraParamType::Number) {
      parameters.emplace_back(key, extra.LongValue());
    } else if (extra.ParamType() == ExtraParamType::Double) {
      parameters.emplace_back(key, extra.DoubleValue());
    } else {
      parameters.emplace_back(key, isLower ? ToLower(extra.StringValue()) : extra.StringValue());
    }
  }
}

}  // namespace

// Takes its own copy of the event's parameters, so the extras can be appended without touching the
// caller's list. Text in the extras always goes into lower case here.
void NamedEventLogger::Send(const char* name, ExtraParams own, const ExtraParams& extras) {
  AddFromExtra(own, extras, true);
  SendEvent(name, own);
}

// The parameters are prepared once, and each status picks the ones it needs. A start has no
// results yet, so it carries just the level and the mode.
void NamedEventLogger::SubscribeProgress(const ProgressParam& param, const ExtraParams& extras) {
  const ExtraParam level(ParamName::LEVEL, param.Level);
  const ExtraParam mode = Lowered(ParamName::MODE_PLAY, param.GameMode);
  const ExtraParam lives(ParamName::LIVES_USED, param.LivesUsed);
  const ExtraParam hints(ParamName::HINTS_USED, param.HintUsed);
  const ExtraParam moves(ParamName::MOVES_USED, param.MoveUsed);
  const ExtraParam time(ParamName::TIME_PLAY, param.Duration);
  const ExtraParam reason = Lowered(ParamName::REASON, param.StatusNote);
  const ExtraParam checkPoint(ParamName::CHECK_POINT, param.CheckPoints);
  // Options come before the extras. With Brief they are left out altogether.
  const ExtraParams rest = _detail == Detail::Full ? Join(param.FilledOptions(), extras) : extras;

  switch (param.Status) {
    case StatusType::Start:
      return Send(EventName::LEVEL_START, {level, mode}, rest);
    case StatusType::Win:
      return Send(EventName::LEVEL_WIN, {lives, hints, moves, time, level, mode}, rest);
    // Losing and quitting share one event, and the status itself is not among the parameters. The
    // reason, taken from StatusNote, is where the two can differ.
    case StatusType::Lose:
    case StatusType::Quit:
      return Send(EventName::LEVEL_LOSE,
                  {lives, hints, moves, reason, time, checkPoint, level, mode}, rest);
    default:
      throw std::out_of_range("Status");
  }
}

// The flow type is not sent as a parameter; it shows in the event name alone.
void NamedEventLogger::SubscribeResource(const ResourceParam& param, const ExtraParams& extras) {
  Send(EventName::GetCurrencyEventName(param.FlowType),
       {Lowered(ParamName::POSITION, param.Position),
        {ParamName::VOLUME, param.Amount},
        Lowered(ParamName::CURRENCY, param.Currency),
        {ParamName::TOTAL, param.Total}},
       extras);
}

// The name of the item is what goes out as its id.
void NamedEventLogger::SubscribeItem(const ItemParam& param, const ExtraParams& extras) {
  Send(EventName::GetItemEventName(param.FlowType),
       {Lowered(ParamName::ITEM_ID, param.Name),
        {ParamName::VOLUME, param.Amount},
        Lowered(ParamName::POSITION, param.Position),
        {ParamName::TOTAL, param.Total}},
       extras);
}

// The status goes out with a button click only, and the duration with a completed ad only. The
// value is sent for completed ads and impressions, together with its currency.
void NamedEventLogger::SubscribeAds(const AdsParam& param, const ExtraParams& extras) {
  const ExtraParam status = Lowered(ParamName::STATUS, engine::EnumName(param.Status));
  const ExtraParam location = Lowered(ParamName::LOCATION, param.Placement);
  const ExtraParam type = Lowered(ParamName::TYPE, engine::EnumName(param.AdsType));
  const ExtraParam source = Lowered(ParamName::SOURCE, param.AdsSDK);
  const ExtraParam platform = Lowered(ParamName::PLATFORM, param.Platform);
  const ExtraParam value(ParamName::VALUE, param.ValueInUSD);
  const ExtraParam duration(ParamName::DURATION, param.Duration);
  // The currency is fixed because the value is already in US dollars.
  const ExtraParam currency(ParamName::CURRENCY, "USD");

  switch (param.ActionType) {
    case AdsActionType::ButtonClicked:
      return Send(EventName::AD_BUTTON_CLICKED, {status, location, type}, extras);
    case AdsActionType::Completed:
      return Send(EventName::AD_HIDDEN,
                  {source, platform, value, duration, currency, location, type}, extras);
    case AdsActionType::ShowStart:
      return Send(EventName::AD_DISPLAYED, {source, platform, location, type}, extras);
    case AdsActionType::RewardReceived:
      return Send(EventName::AD_REWARD_RECEIVED, {source, platform, location, type}, extras);
    // The extras are added here because Send is bypassed. The value must stay in this list, ahead
    // of the extras, as FirebaseService looks for the first one. A back end that does not override
    // LogAdImpression drops the impression.
    case AdsActionType::AdImpression: {
      ExtraParams parameters{location, type, value, source, platform, currency};
      AddFromExtra(parameters, extras, true);
      return LogAdImpression(param, parameters);
    }
    default:
      throw std::out_of_range("ActionType");
  }
}

// The event name and the keys go into lower case whatever the flag says. With isLower false,
// "Boss_Fight" with "Zone" set to "Ice Cave" is sent as "boss_fight" with "zone" set to "Ice
// Cave".
void NamedEventLogger::SubscribeCustom(const CustomParam& param, bool isLower) {
  ExtraParams parameters;
  AddFromExtra(parameters, param.Body, isLower);
  SendEvent(ToLower(param.EventName), parameters);
}

// The reason goes out with a failure only. The price is not part of any of these events.
void NamedEventLogger::SubscribeIAP(const IAPParam& param, const ExtraParams& extras) {
  const ExtraParam product = Lowered(ParamName::PRODUCT_ID, param.ProductId);
  const ExtraParam reason = Lowered(ParamName::REASON, param.FailedReason);

  switch (param.ActionType) {
    case IAPActionType::Attempt:
      return Send(EventName::IAP_ATTEMPT, {product}, extras);
    case IAPActionType::Fail:
      return Send(EventName::IAP_FAILED, {product, reason}, extras);
    case IAPActionType::FirstPurchase:
      return Send(EventName::FIRST_PURCHASE, {product}, extras);
    default:
      throw std::out_of_range("ActionType");
  }
}

// The time is sent in seconds, and only on completion.
void NamedEventLogger::SubscribeTutorial(const TutorialParam& param, const ExtraParams& extras) {
  const ExtraParam id = Lowered(ParamName::TUT_ID, param.Id);
  const ExtraParam time(ParamName::TIME, engine::TotalSeconds(param.Duration));

  switch (param.ActionType) {
    case TutorialActionType::Start:
      return Send(EventName::TUTORIAL_START, {id}, extras);
    case TutorialActionType::Complete:
      return Send(EventName::TUTORIAL_COMPLETE, {time, id}, extras);
    default:
      throw std::out_of_range("ActionType");
  }
}

void NamedEventLogger::SubscribeShop(const ShopParam& param, const ExtraParams& extras) {
  const ExtraParam shop = Lowered(ParamName::SHOP_ID, param.ShopId);
  const ExtraParam entryPoint = Lowered(ParamName::ENTRY_POINT, param.EntryPoint);
  const ExtraParam reason = Lowered(ParamName::CLOSE_REASON, param.CloseReason);
  const ExtraParam time(ParamName::TIME, engine::TotalSeconds(param.ShowTime));
  // Viewing and purchasing share this list. It is built in steps so that the dollar price, present
  // with Full only, sits between the price and the item id.
  ExtraParams item{shop, {ParamName::ITEM_PRICE, param.ItemPrice}};
  if (_detail == Detail::Full) item.emplace_back(ParamName::ITEM_PRICE_USD, param.ItemPriceInUSD);
  item.push_back(Lowered(ParamName::ITEM_ID, param.ItemId));

  switch (param.ActionType) {
    case ShopActionType::Open:
      return Send(EventName::SHOP_OPEN, {shop, entryPoint}, extras);
    case ShopActionType::View:
      return Send(EventName::SHOP_VIEW_ITEM, item, extras);
    case ShopActionType::Close:
      return Send(EventName::SHOP_CLOSE, {shop, reason, time}, extras);
    case ShopActionType::Purchase:
      return Send(EventName::SHOP_PURCHASE, item, extras);
    default:
      throw std::out_of_range("ActionType");
  }
}

}  // namespace Halvex::Analytics::Runtime
