#pragma once

#include <functional>
#include <optional>
#include <string>

namespace services {

/// Asks for the player's consent to personalised ads where the law wants it.
class Consent {
 public:
  enum class Status { Unknown, NotRequired, Required, Obtained };

  struct Request {
    bool tagForUnderAgeOfConsent = false;
  };

  /// Called once, in a later frame; with a message when the step failed.
  using Done = std::function<void(const std::optional<std::string>& error)>;

  virtual ~Consent() = default;

  virtual Status CurrentStatus() const = 0;
  virtual bool CanRequestAds() const = 0;
  virtual void Update(const Request& request, Done done) = 0;
  virtual void LoadAndShowFormIfRequired(Done done) = 0;
};

}  // namespace services
