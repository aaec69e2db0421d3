/*
 * Links the game's event logging to the platform's attribution service. `Initialize` makes a
 * receiver object, registers its methods as callbacks and starts the service. Answers then go from
 * the platform to the receiver, which logs them, and on to the events of `AppsFlyerService`. In
 * the other direction, `SendEvent` checks each event against the configured filter and sends its
 * parameters as text.
 */
#include "game/analytics/backends/apps_flyer_service.h"

#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "game/analytics/backends/apps_flyer_config.h"
#include "game/analytics/metrics/trackers.h"
#include "services/registry.h"

namespace Halvex::Analytics::Runtime::AppsFlyer {

using engine::CallIfSet;
using engine::Json;
using engine::Ref;

namespace {

services::Attribution& Platform() { return services::Get<services::Attribution>(); }

// For `Initialize`, which is no coroutine: its body runs in full at the call, and the caller still
// gets a task.
engine::Task<> Completed() { co_return; }

// Anything but a JSON object gives an empty list. Strings are taken without their quotes and other
// values as JSON text, so a value of "x" gives x and a value of 3 gives 3.
AttributionData ReadData(const std::string& text) {
  AttributionData data;
  const std::optional<Json> json = engine::ParseJson(text);
  if (!json || !json->is_object()) return data;
  for (const auto& [key, value] : json->items()) {
    data.emplace_back(key, value.is_string() ? value.get<std::string>() : engine::WriteJson(value));
  }
  return data;
}

/// A callback that calls `method`, or raises the event, for as long as `target` lives.
template <class T, class Arg>
auto Forward(Ref<T> target, void (T::*method)(Arg)) {
  return [=](Arg argument) {
    if (target) std::invoke(method, *target, argument);
  };
}

// Chosen when the member pointer names an event instead of a method. `std::invoke` then gives a
// reference to the target's own event, which is raised.
template <class T, class Arg>
auto Forward(Ref<T> target, engine::Event<Arg> T::*event) {
  return [=](Arg argument) {
    if (target) std::invoke(event, *target).Raise(argument);
  };
}

}  // namespace

AppsFlyerConfig AppsFlyerConfig::FromJson(const Json& json) {
  // The order must match the order of the struct's fields. A missing key gives the default, so a
  // configuration without "enable" lets nothing pass; a value of the wrong type throws.
  return {json.value("enable", false), json.value("useinclude", false),
          json.value("includeevents", std::vector<std::string>())};
}

void AppsFlyerConfig::ToJson(Json& json) const {
  json = {{"Enable", Enable}, {"UseInclude", UseInclude}, {"IncludeEvents", IncludeEvents}};
}

void AppsFlyerObject::onConversionDataSuccess(const std::string& text) {
  Platform().Log("onConversionDataSuccess", text);
  // The text is logged raw before it is parsed, so the log shows even an answer that `ReadData`
  // turns into an empty list.
  CallIfSet(OnConversionDataSuccess, ReadData(text));
}

void AppsFlyerObject::onConversionDataFail(const std::string& error) {
  Platform().Log("onConversionDataFail", error);
  CallIfSet(OnConversionDataFail, error);
}

void AppsFlyerObject::onAppOpenAttribution(const std::string& text) {
  Platform().Log("onAppOpenAttribution", text);
  CallIfSet(OnAppOpenAttribution, ReadData(text));
}

void AppsFlyerObject::onAppOpenAttributionFailure(const std::string& error) {
  Platform().Log("onAppOpenAttributionFailure", error);
  CallIfSet(OnAppOpenAttributionFailure, error);
}

AppsFlyerService::AppsFlyerService(std::string devKey, std::string appID, bool isDebug)
    : NamedEventLogger(Detail::Brief),
      _devKey(std::move(devKey)),
      _appID(std::move(appID)),
      _isDebug(isDebug) {}

std::string AppsFlyerService::AppsFlyerId() { return Platform().DeviceId(); }

engine::Task<> AppsFlyerService::Initialize() {
  Platform().SetDebug(_isDebug);
  // Needed before the platform's `Initialize`, since the callbacks hold on to it. Debug mode and
  // the user id are likewise set before `Start`.
  const Ref<AppsFlyerObject> receiver = MakeReceiver();
  Platform().Initialize(
      _devKey, _appID,
      {.conversionData = Forward(receiver, &AppsFlyerObject::onConversionDataSuccess),
       .conversionDataFailed = Forward(receiver, &AppsFlyerObject::onConversionDataFail),
       .appOpen = Forward(receiver, &AppsFlyerObject::onAppOpenAttribution),
       .appOpenFailed = Forward(receiver, &AppsFlyerObject::onAppOpenAttributionFailure)});
  SetUserId(Tracking::UserIdController::UserId());
  Platform().Start();
  _initialized = true;
  return Completed();
}

Ref<AppsFlyerObject> AppsFlyerService::MakeReceiver() {
  const Ref<engine::Node> node = engine::Scenes::Root()->AddChild("AppsFlyerObject");
  // Answers can come after a change of scene, and `Forward` would drop them if the receiver had
  // gone with the old one.
  engine::Scenes::KeepAcrossScenes(node);

  // The receiver does not depend on the service's lifetime: once the service is gone, `Forward`
  // lets its answers drop.
  const Ref self = this;
  const auto receiver = node->Add<AppsFlyerObject>();
  receiver->OnConversionDataSuccess = Forward(self, &AppsFlyerService::OnConversionDataSuccess);
  receiver->OnConversionDataFail = Forward(self, &AppsFlyerService::OnConversionDataFail);
  receiver->OnAppOpenAttribution = Forward(self, &AppsFlyerService::OnAppOpenAttribution);
  receiver->OnAppOpenAttributionFailure =
      Forward(self, &AppsFlyerService::OnAppOpenAttributionFailure);
  return receiver;
}

engine::Task<ExtraParam> AppsFlyerService::GetInstallId() {
  co_return ExtraParam("apps_flyer_id", AppsFlyerId());
}

void AppsFlyerService::SetUserId(const std::string& userId) {
  Platform().SetCustomerUserId(userId);
}

void AppsFlyerService::SubscribeUserProperties(const TextPair& property) {
  // The first value given for a name stays: after plan = a, a later plan = b is not stored. The
  // platform gets the whole list each time, not just the new pair.
  if (std::ranges::count(_userProperties, property.first, &TextPair::first) == 0) {
    _userProperties.push_back(property);
  }
  Platform().SetAdditionalData(_userProperties);
}

void AppsFlyerService::SubscribeCustom(const CustomParam& param, bool /*isLower*/) {
  // The caller's flag has no effect; the base class is given true in either case.
  NamedEventLogger::SubscribeCustom(param, true);
}

void AppsFlyerService::SendEvent(const std::string& name, const ExtraParams& parameters) {
  if (!CheckEnable(name)) return;
  // `_parameters` is a member used again for each event, so it is reset before this event's own
  // are put in.
  ResetParameters();
  for (const ExtraParam& parameter : parameters) {
    Put(_parameters, {parameter.ParamName(), parameter.ValueText()});
  }
  Platform().SendEvent(name, _parameters);
}

bool AppsFlyerService::CheckEnable(const std::string& eventName) {
  const AppsFlyerConfig& filter = DefaultConfig::AppsFlyerConfig();
  // With `Enable` off nothing passes. With it on, all events pass unless `UseInclude` is set; then
  // only listed names do, compared exactly, and an empty list stops every event. The configuration
  // is read at each event, so a replaced one counts from the next event on.
  return filter.Enable && (!filter.UseInclude || filter.CheckInclude(eventName));
}

}  // namespace Halvex::Analytics::Runtime::AppsFlyer
