/*
 * Turns analytics records into coloured text on the console. The Subscribe methods and SetUserId
 * name the fields of a record and pass them to Print, which flattens fields and extras into pairs
 * of text. DefaultLog then formats the pairs as one block and picks the engine channel by its own
 * level. Print and DefaultLog each reuse a member buffer from call to call, so two calls on one
 * service must not overlap.
 */
#include "game/analytics/backends/default_service.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "game/analytics/events/device_info.h"

namespace Halvex::Analytics::Runtime {

using engine::EnumName;

namespace {

// Message has no case and takes the last colour. With the level at Info, a key is #1E88E5 and its
// value #BBBBBB.
const char* ColorOf(Logs::LogLevel level) {
  using enum Logs::LogLevel;
  switch (level) {
    case Verbose:
      return "white";
    case Debug:
      return "#4DB6AC";
    case Info:
      return "#1E88E5";
    case Warning:
      return "#FBC02D";
    case Error:
      return "#E53935";
    case Assert:
      return "#8E24AA";
    default:
      return "#BBBBBB";
  }
}

// Puts the unit into the text. The progress and ads records pass their Duration on as it stands,
// without a unit.
std::string InSeconds(engine::TimeSpan span) {
  return fmt::format("{} seconds", engine::TotalSeconds(span));
}

}  // namespace

// Tags inside the message are kept, which lets SubscribeCustom set the event name in bold within
// the coloured header.
std::string Logs::DefaultLog::GetColoredMessage(Logs::LogLevel level, const std::string& message) {
  return fmt::format("<color={}> {} </color> ", ColorOf(level), message);
}

void Logs::DefaultLog::Log(const std::string& header, const std::vector<TextPair>& pairs) {
  using enum Logs::LogLevel;
  // The buffer still holds the previous block, which would otherwise be printed again.
  _stringBuilder.clear();
  _stringBuilder += GetColoredMessage(LogLevel, header) + '\n';
  for (const auto& [key, value] : pairs) {
    _stringBuilder += fmt::format("<b>{}</b> => {}\n", GetColoredMessage(LogLevel, key),
                                  GetColoredMessage(Message, value));
  }
  // This relies on the order of the enumerators: Verbose, Debug and Info compare as at most Info
  // and share one channel. A new level placed before Info would join them.
  if (LogLevel <= Info) engine::Log::Write(engine::LogLevel::Info, _stringBuilder);
  if (LogLevel == Warning) engine::Log::Write(engine::LogLevel::Warning, _stringBuilder);
  if (LogLevel == Error) engine::Log::Write(engine::LogLevel::Error, _stringBuilder);
}

// There is nothing to await here, since the id is read from the device. The parameter name differs
// from the one FirebaseService gives its id.
engine::Task<ExtraParam> DefaultService::GetInstallId() {
  co_return ExtraParam("unity_device_unique_Id", DeviceInfo::UniqueIdentifier());
}

// The block lists the fixed fields first, then the options of the level, then the extras of the
// caller.
void DefaultService::SubscribeProgress(const ProgressParam& param, const ExtraParams& extras) {
  Print("Halvex Log Progress",
        {{"GameMode", param.GameMode},
         {"StatusNote", param.StatusNote},
         {"Level", param.Level},
         {"Status", EnumName(param.Status)},
         {"Duration", param.Duration},
         {"MoveUsed", param.MoveUsed},
         {"LivesUsed", param.LivesUsed},
         {"HintUsed", param.HintUsed},
         {"CheckPoints", param.CheckPoints}},
        Join(param.FilledOptions(), extras));
}

void DefaultService::SubscribeResource(const ResourceParam& param, const ExtraParams& extras) {
  Print("Halvex Log Resource",
        {{"Currency", param.Currency},
         {"Position", param.Position},
         {"FlowType", EnumName(param.FlowType)},
         {"Amount", param.Amount},
         {"Total", param.Total}},
        extras);
}

void DefaultService::SubscribeAds(const AdsParam& param, const ExtraParams& extras) {
  Print("Halvex Log Ads",
        {{"AdsSDK", param.AdsSDK},
         {"Platform", param.Platform},
         {"Placement", param.Placement},
         {"ActionType", EnumName(param.ActionType)},
         {"AdsType", EnumName(param.AdsType)},
         {"ValueInUSD", param.ValueInUSD},
         {"Status", EnumName(param.Status)},
         {"Duration", param.Duration}},
        extras);
}

// The flag for lower case is ignored, so names and values appear in the case the caller used. The
// body takes the place of the fields, and there are no extras.
void DefaultService::SubscribeCustom(const CustomParam& param, bool /*isLower*/) {
  Print("Halvex Log Custom : <b>" + param.EventName + "</b>", param.Body);
}

void DefaultService::SubscribeUserProperties(const TextPair& property) {
  Print("Halvex Set User Properties", {ExtraParam(property.first, property.second)});
}

// FailedReason is printed for every action, whereas NamedEventLogger sends it with a failure only.
void DefaultService::SubscribeIAP(const IAPParam& param, const ExtraParams& extras) {
  Print("Halvex Log IAP",
        {{"ProductId", param.ProductId},
         {"ActionType", EnumName(param.ActionType)},
         {"FailedReason", param.FailedReason}},
        extras);
}

void DefaultService::SubscribeTutorial(const TutorialParam& param, const ExtraParams& extras) {
  Print("Halvex Log Tutorial",
        {{"Id", param.Id},
         {"ActionType", EnumName(param.ActionType)},
         {"Duration", InSeconds(param.Duration)}},
        extras);
}

void DefaultService::SubscribeItem(const ItemParam& param, const ExtraParams& extras) {
  Print("Halvex Log Item",
        {{"Name", param.Name},
         {"FlowType", EnumName(param.FlowType)},
         {"Amount", param.Amount},
         {"Position", param.Position},
         {"Total", param.Total}},
        extras);
}

void DefaultService::SetUserId(const std::string& userId) {
  Print("Halvex User Id", {ExtraParam("User Id", userId)});
}

void DefaultService::SubscribeShop(const ShopParam& param, const ExtraParams& extras) {
  Print("Halvex Log Shop",
        {{"ShopId", param.ShopId},
         {"ItemId", param.ItemId},
         {"EntryPoint", param.EntryPoint},
         {"CloseReason", param.CloseReason},
         {"CurrencyCode", param.CurrencyCode},
         {"ItemPrice", param.ItemPrice},
         {"ItemPriceInUSD", param.ItemPriceInUSD},
         {"ActionType", EnumName(param.ActionType)},
         {"ShowTime", InSeconds(param.ShowTime)}},
        extras);
}

// Appends without clearing, so Print can call it twice on one list: five fields and two extras
// give seven pairs in that order. A key that occurs twice stays twice.
void DefaultService::MapExtraParamsToTuples(const ExtraParams& extras,
                                            std::vector<TextPair>& pairs) {
  for (const ExtraParam& extra : extras) pairs.emplace_back(extra.ParamName(), extra.ValueText());
}

void DefaultService::Print(const std::string& header, const ExtraParams& fields,
                           const ExtraParams& extras) {
  // The switch saves the formatting and the output, but the callers have built their field lists
  // by this point.
  if (!IsEnableLog) return;
  _keyValuePairs.clear();
  MapExtraParamsToTuples(fields, _keyValuePairs);
  MapExtraParamsToTuples(extras, _keyValuePairs);
  _defaultLog.Log(header, _keyValuePairs);
}

}  // namespace Halvex::Analytics::Runtime
