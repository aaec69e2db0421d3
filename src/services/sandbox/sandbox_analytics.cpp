/*
 * Writes analytics and attribution events to one shared event file and serves remote values from
 * local JSON files. Work that stands for a server waits a short delay, and most of it then fails
 * when the engine is offline. Remote values move in stages: Fetch fills a set that GetValue cannot
 * see, Activate copies it into the active set, and the defaults answer for keys that the active
 * set lacks. The ids handed out all derive from one number kept in the preferences.
 */
#include "services/sandbox/sandbox_analytics.h"

#include <stdexcept>

#include "engine/core/enum_names.h"
#include "engine/core/environment.h"
#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "services/attribution.h"
#include "services/registry.h"
#include "services/remote_values.h"
#include "services/sandbox/event_file.h"
#include "services/sandbox/sandbox_options.h"

namespace services::sandbox {

using engine::Task;

namespace {

/// It runs on under a sheet that holds the game.
engine::Wait ServerDelay() { return engine::Seconds(0.05f, engine::TimeBase::Host); }

// The connection is tested after the wait, so one that drops during the delay still makes the call
// throw.
Task<> ReachServer() {
  co_await ServerDelay();
  if (!engine::IsOnline()) throw std::runtime_error("the server cannot be reached");
}

/// Made up at the first call of an install, and the same from then on.
std::string InstallId(std::string_view kind) {
  constexpr const char* kKey = "sandbox.install_id";
  if (engine::Prefs::GetText(kKey).empty()) {
    // Seeded from the environment, so a fresh install with the same seed gets the same id again.
    engine::RandomStream random(engine::Env().seed);
    // Padded to 16 hex digits, so that 255 would be stored as 00000000000000ff.
    engine::Prefs::SetText(kKey, fmt::format("{:016x}", random.Next()));
  }
  // The kind is just a label: test-device- and test-installation- are followed by the same digits.
  return fmt::format("test-{}-{}", kind, engine::Prefs::GetText(kKey));
}

class SandboxAnalytics : public AnalyticsPlatform {
 public:
  explicit SandboxAnalytics(std::shared_ptr<EventFile> file) : _file(std::move(file)) {}

  // Waits but does not test the connection, so it gives the option's answer offline as well.
  Task<bool> CheckAndFixDependencies() override {
    co_await ServerDelay();
    co_return SandboxOptions::Current().analytics;
  }
  Task<std::string> GetInstallationId() override { return AskForId("installation"); }
  Task<std::string> GetInstanceId() override { return AskForId("instance"); }

  // User ids and properties become ordinary events, so they land in the same file as the rest.
  void SetUserId(const std::string& userId) override {
    LogEvent("set_user_id", {{"user_id", userId}});
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    LogEvent("set_user_property", {{name, value}});
  }
  void LogEvent(const std::string& name, const Parameters& parameters) override {
    _file->Append("analytics", name, parameters);
  }

 private:
  // Static and given a literal, so the coroutine uses nothing of this object after it suspends.
  static Task<std::string> AskForId(const char* kind) {
    co_await ReachServer();
    co_return InstallId(kind);
  }

  std::shared_ptr<EventFile> _file;
};

/// Finds every install organic, and is never opened by a link.
class SandboxAttribution : public Attribution {
 public:
  explicit SandboxAttribution(std::shared_ptr<EventFile> file) : _file(std::move(file)) {}

  void SetDebug(bool debug) override { _debug = debug; }
  void Initialize(const std::string& /*devKey*/, const std::string& /*appId*/,
                  Callbacks callbacks) override {
    _callbacks = std::move(callbacks);
  }
  void SetCustomerUserId(const std::string& userId) override { Log("customer user id", userId); }
  // Attribute takes its own copy of the callbacks, so a later Initialize does not change a run
  // that is under way. Before any Initialize the callbacks are unset, and CallIfSet passes over
  // them.
  void Start() override { engine::Spawn(Attribute(_callbacks)); }
  std::string DeviceId() override { return InstallId("device"); }

  // Replaces the earlier data as a whole; keys missing from the new set are gone.
  void SetAdditionalData(const Values& data) override { _additionalData = data; }
  void SendEvent(const std::string& name, const Values& parameters) override {
    Record(name, {}, parameters);
  }
  void LogAdRevenue(const AdRevenue& revenue, const Values& parameters) override {
    Record("ad_revenue",
           {{"monetization_network", revenue.monetizationNetwork},
            {"mediation_network", engine::EnumName(revenue.mediationNetwork)},
            {"currency", revenue.currency},
            {"revenue", revenue.revenue}},
           parameters);
  }
  void Log(const std::string& source, const std::string& text) override {
    if (_debug) engine::Log::Info("[Attribution] {}: {}", source, text);
  }

 private:
  static Task<> Attribute(Callbacks callbacks) {
    co_await ServerDelay();
    if (engine::IsOnline()) {
      engine::CallIfSet(callbacks.conversionData, R"({"af_status":"Organic"})");
    } else {
      engine::CallIfSet(callbacks.conversionDataFailed, "the server cannot be reached");
    }
  }

  // Puts the additional data first, then the event's own values, then the caller's texts. Nothing
  // is merged, so a key present in two groups is listed twice.
  void Record(const std::string& name, AnalyticsPlatform::Parameters own, const Values& texts) {
    AnalyticsPlatform::Parameters all;
    for (const auto& [key, text] : _additionalData) all.push_back({key, text});
    std::ranges::move(own, std::back_inserter(all));
    for (const auto& [key, text] : texts) all.push_back({key, text});
    _file->Append("attribution", name, all);
  }

  std::shared_ptr<EventFile> _file;
  Callbacks _callbacks;
  Values _additionalData;
  bool _debug = false;
};

/// Its server is the shipped remote_config.json with the data folder's laid over it, where a null
/// takes a key away. Nothing that it fetched outlasts the launch.
class SandboxRemoteValues : public RemoteValues {
 public:
  Task<> SetDefaults(Texts defaults) override {
    _defaults = std::move(defaults);
    co_return;
  }

  Task<> Fetch(engine::TimeSpan cacheDuration) override {
    const engine::TimeSpan age = engine::Clock::UtcNow() - _lastFetchTime;
    // The absolute age guards against a clock that was set back. With a cache of 1 hour and a last
    // fetch 2 hours in the future, the age is -2 hours; unsigned it is 2, so the values are
    // fetched again instead of being held for 3 hours.
    if (_status == FetchStatus::Success && std::chrono::abs(age) < cacheDuration) co_return;
    // Set before the work starts, so that a throw or an early return below leaves Failure behind.
    // It also means that the next call skips the cache test and tries again.
    _status = FetchStatus::Failure;
    co_await ReachServer();

    // Built apart from _fetched, so a bad file leaves the values of the last good fetch whole.
    Texts values;
    const auto own = engine::Env().dataFolder / kFileName;
    std::error_code ignored;
    if (!LayOver(values, engine::Env().assetFolder / kFileName)) co_return;
    // The data folder's file may be absent, but once it exists it has to parse, or the whole fetch
    // fails. It comes second so that its keys win.
    if (std::filesystem::exists(own, ignored) && !LayOver(values, own)) co_return;
    _fetched = std::move(values);
    _status = FetchStatus::Success;
    _lastFetchTime = engine::Clock::UtcNow();
  }
  FetchStatus LastFetchStatus() const override { return _status; }
  engine::DateTime LastFetchTime() const override { return _lastFetchTime; }

  Task<> Activate() override {
    // A copy, not a move, so activating twice without a new fetch keeps the same values.
    _active = _fetched;
    co_return;
  }

  RemoteValue GetValue(std::string_view key) const override {
    // A remote key hides the default even when its text is empty.
    if (const auto found = _active.find(key); found != _active.end()) {
      return {found->second, RemoteValue::Source::Remote};
    }
    if (const auto found = _defaults.find(key); found != _defaults.end()) {
      return {found->second, RemoteValue::Source::Default};
    }
    return {};
  }

 private:
  static constexpr const char* kFileName = "remote_config.json";

  static bool LayOver(Texts& values, const std::filesystem::path& file) {
    std::string error = "expected an object";
    // A file that cannot be read counts as empty text, which is no JSON object, so it ends in the
    // same warning.
    const auto json = engine::ParseJson(engine::ReadFile(file).value_or(""), &error);
    if (!json || !json->is_object()) {
      engine::Log::Warning("[Sandbox] {}: {}", file.string(), error);
      return false;
    }
    for (const auto& [key, value] : json->items()) {
      if (value.is_null()) {
        values.erase(key);
      } else {
        // Strings are stored bare and other types as JSON text: "on" becomes on without its
        // quotes, while true becomes true.
        values[key] = value.is_string() ? value.get<std::string>() : engine::WriteJson(value);
      }
    }
    return true;
  }

  Texts _defaults;
  Texts _fetched;
  Texts _active;
  FetchStatus _status = FetchStatus::Pending;
  engine::DateTime _lastFetchTime;
};

}  // namespace

void ProvideAnalytics() {
  // Both services hold the same EventFile, which lives as long as either of them.
  const auto file = std::make_shared<EventFile>();
  Provide<AnalyticsPlatform>(std::make_shared<SandboxAnalytics>(file));
  Provide<Attribution>(std::make_shared<SandboxAttribution>(file));
  Provide<RemoteValues>(std::make_shared<SandboxRemoteValues>());
}

}  // namespace services::sandbox
