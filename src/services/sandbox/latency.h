#pragma once

#include <utility>

#include "engine/async/task.h"
#include "engine/core/event.h"

namespace services::sandbox {

/// Makes a local service answer later, as a remote one would, even while the game is held. The
/// answers that are still due end with it.
class Latency : public engine::Object {
 public:
  static constexpr float kUsual = 0.1f;  ///< Seconds.

  void Later(engine::Action answer, float seconds = kUsual) {
    engine::Spawn(this, Answer(std::move(answer), seconds));
  }

 private:
  static engine::Task<> Answer(engine::Action answer, float seconds) {
    co_await engine::Seconds(seconds, engine::TimeBase::Host);
    answer();
  }
};

}  // namespace services::sandbox
