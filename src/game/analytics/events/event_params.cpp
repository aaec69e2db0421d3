#include "game/analytics/events/event_params.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "game/analytics/events/event_names.h"

namespace Halvex::Analytics::Runtime {

using engine::EnumName;

namespace {

const char* ByFlow(FlowType flow, const char* earn, const char* spend) {
  if (flow == FlowType::Earn) return earn;
  if (flow == FlowType::Spend) return spend;
  throw std::out_of_range("no event for the flow " + EnumName(flow));
}

}  // namespace

const char* EventName::GetCurrencyEventName(FlowType flow) {
  return ByFlow(flow, EARN_CURRENCY, SPEND_CURRENCY);
}

const char* EventName::GetItemEventName(FlowType flow) {
  return ByFlow(flow, EARN_ITEM, SPEND_ITEM);
}

std::string ExtraParam::ValueText() const {
  if (ParamType() == ExtraParamType::String) return StringValue();
  if (ParamType() == ExtraParamType::Number) return std::to_string(LongValue());
  return engine::FormatShortest(DoubleValue());
}

ExtraParams Join(ExtraParams first, const ExtraParams& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

ExtraParams ProgressParam::FilledOptions() const {
  ExtraParams filled;
  for (const auto& option : Options) {
    if (option) filled.push_back(*option);
  }
  return filled;
}

std::string ProgressParam::ToString() const {
  return fmt::format(
      "Level:{} - GameMode:{} - Status:{} - StatusNote:{} - "
      "Duration:{} - MoveUsed:{} - LivesUsed:{} - HintUsed:{} - CheckPoints:{}",
      Level, GameMode, EnumName(Status), StatusNote, Duration, MoveUsed, LivesUsed, HintUsed,
      CheckPoints);
}

std::string ResourceParam::ToString() const {
  return fmt::format("FlowType:{} - Currency:{} - Position:{} - Amount:{} - Total:{}",
                     EnumName(FlowType), Currency, Position, Amount, Total);
}

std::string ItemParam::ToString() const {
  return fmt::format("FlowType:{} - Name:{} - Location:{} - Amount:{} - Total:{}",
                     EnumName(FlowType), Name, Position, Amount, Total);
}

std::string IAPParam::ToString() const {
  return fmt::format("ProductId:{} ActionType:{} FailedReason:{}", ProductId, EnumName(ActionType),
                     FailedReason);
}

std::string TutorialParam::ToString() const {
  return fmt::format("Id:{}, ActionType:{}", Id, EnumName(ActionType));
}

std::string AdsParam::ToString() const {
  return fmt::format(
      "ActionType:{} - AdsType:{} - AdsSDK:{} - Platform:{} - Value:{} - Placement:{} - "
      "Duration:{}",
      EnumName(ActionType), EnumName(AdsType), AdsSDK, Platform, ValueInUSD, Placement, Duration);
}

std::string CustomParam::ToString() const {
  std::string body;
  for (const ExtraParam& value : Body) {
    body += (body.empty() ? "" : ", ") + value.ParamName() + '=' + value.ValueText();
  }
  return fmt::format("EventName:{} - Body:{}", EventName, body);
}

std::string ShopParam::ToString() const {
  return fmt::format(
      "ShopId:{} - ItemId:{} - ItemPrice:{} - CurrencyCode:{} - EntryPoint:{}"
      " - ShowTime:{} - ActionType:{} - CloseReason:{}",
      ShopId, ItemId, ItemPrice, CurrencyCode, EntryPoint, engine::TotalSeconds(ShowTime),
      EnumName(ActionType), CloseReason);
}

}  // namespace Halvex::Analytics::Runtime
