#pragma once

#include <functional>

namespace services {

/// The store's dialog for rating the game without leaving it. Each step answers once, in a later
/// frame.
class Review {
 public:
  enum class Error { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

  /// Good for one launch.
  struct Info {
    int ticket = 0;
  };

  virtual ~Review() = default;

  virtual void RequestReviewFlow(std::function<void(Error, Info)> done) = 0;
  /// The store does not tell whether the player rated, or even saw the dialog.
  virtual void LaunchReviewFlow(Info info, std::function<void(Error)> done) = 0;
};

}  // namespace services
