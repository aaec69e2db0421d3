#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Halvex::Analytics::Runtime {

/// Turns records into text and back. A record says what it holds with
/// `static T FromJson(const nlohmann::json&)` and `void ToJson(nlohmann::json&) const`.
class ISerializer {
 public:
  virtual ~ISerializer() = default;

  /// Nothing for a blank text or "null"; throws for a text that is no `T`.
  template <class T>
  std::optional<T> DeserializeObject(const std::string& text) const {
    std::optional<T> object;
    Read(text, [&](const nlohmann::json& json) { object = T::FromJson(json); });
    return object;
  }

  template <class T>
  std::string SerializeObject(const T& object) const {
    return Write([&](nlohmann::json& json) { object.ToJson(json); });
  }

 private:
  virtual void Read(const std::string& text,
                    const std::function<void(const nlohmann::json&)>& take) const = 0;
  virtual std::string Write(const std::function<void(nlohmann::json&)>& fill) const = 0;
};

/// Hands a record its members by their names in lower case, and without those that are null.
class DefaultJsonSerializer : public ISerializer {
 private:
  void Read(const std::string& text,
            const std::function<void(const nlohmann::json&)>& take) const override;
  std::string Write(const std::function<void(nlohmann::json&)>& fill) const override;
};

}  // namespace Halvex::Analytics::Runtime
