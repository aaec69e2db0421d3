#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "game/analytics/service/serializer.h"

namespace Halvex::Analytics::Runtime {

/// A source of remote values. A getter gives the caller's default for a key it does not know.
class IConfigService {
 public:
  virtual ~IConfigService() = default;

  /// True when values were fetched and activated.
  virtual engine::Task<bool> Fetch() = 0;
  /// The same, ignoring any cached fetch.
  virtual engine::Task<bool> FetchNow() = 0;
  virtual bool GetBoolValue(const std::string& key, bool defaultValue) const = 0;
  virtual int64_t GetLongValue(const std::string& key, int64_t defaultValue) const = 0;
  virtual double GetDoubleValue(const std::string& key, double defaultValue) const = 0;
  virtual std::optional<std::string> TryGetStringValue(const std::string& key) const = 0;
};

/// Typed access to the remote configuration. Every fetch also renews the attribution filter.
class RemoteConfigService {
 public:
  explicit RemoteConfigService(
      std::unique_ptr<IConfigService> configService,
      std::shared_ptr<const ISerializer> serializer = std::make_shared<DefaultJsonSerializer>());

  /// Neither throws: an error is logged and gives false.
  engine::Task<bool> Fetch();
  engine::Task<bool> FetchNow();
  void InitializeDefaultConfig();

  bool GetBoolValue(const std::string& key, bool defaultValue) const;
  int64_t GetLongValue(const std::string& key, int64_t defaultValue) const;
  /// A value that was fetched is finite, but may be of any size and sign.
  double GetDoubleValue(const std::string& key, double defaultValue) const;
  std::string GetStringValue(const std::string& key, const std::string& defaultValue) const;

  /// A key is read once and then kept, through later fetches too. Null for a missing key or one
  /// that was first read as another type; throws for a text that is no `T`.
  template <class T>
  const T* GetObjectValue(const std::string& key) {
    if (!_objectCache.contains(key)) {
      const auto text = _configService->TryGetStringValue(key);
      if (!text) return nullptr;
      const std::optional<T> object = _serializer->DeserializeObject<T>(*text);
      _objectCache[key] = object ? std::any(*object) : std::any();
    }
    return std::any_cast<T>(&_objectCache[key]);
  }
  void ClearCache() { _objectCache.clear(); }

 private:
  engine::Task<bool> Complete(engine::Task<bool> fetch);

  std::map<std::string, std::any> _objectCache;
  std::unique_ptr<IConfigService> _configService;
  std::shared_ptr<const ISerializer> _serializer;
};

}  // namespace Halvex::Analytics::Runtime
