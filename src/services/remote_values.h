#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/core/date_time.h"
#include "engine/core/text.h"

namespace services {

struct RemoteValue {
  enum class Source {
    Static,  ///< The key is unknown, and the text empty.
    Default,
    Remote
  };

  std::string text;
  Source source = Source::Static;

  bool AsBool() const {
    const std::string word = engine::ToLower(engine::Trim(text));
    return word == "true" || word == "1" || word == "yes" || word == "on";
  }
};

/// Values that are set on a server. What a fetch brings is read only once it is activated.
class RemoteValues {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;
  enum class FetchStatus { Pending, Success, Failure };

  virtual ~RemoteValues() = default;

  virtual engine::Task<> SetDefaults(Texts defaults) = 0;
  /// Asks the server unless the last good fetch is younger than `cacheDuration`. Throws when the
  /// server cannot be reached.
  virtual engine::Task<> Fetch(engine::TimeSpan cacheDuration) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  virtual engine::DateTime LastFetchTime() const = 0;
  virtual engine::Task<> Activate() = 0;

  virtual RemoteValue GetValue(std::string_view key) const = 0;
};

}  // namespace services
