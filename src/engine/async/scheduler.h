#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/task.h"

namespace engine::detail {

/// A started coroutine with the chain of those it awaits.
struct Fiber {
  std::optional<Task<>> task;    ///< Empty once it has ended.
  std::coroutine_handle<> leaf;  ///< The innermost coroutine, which is the one that waits.
  std::optional<Owner> owner;
  bool isRoutine = false;
  bool executing = false;
  bool stopped = false;
  Wait wait;
  int64_t waitFrame = 0;
  double waitStart = 0;

  bool IsLive() const { return !stopped && (!owner || *owner); }
};

class Scheduler {
 public:
  static Scheduler& Get();

  RoutineHandle Start(Task<> task, std::optional<Owner> owner, bool isRoutine);
  void StopRoutinesOf(Owner owner);
  static void Stop(Fiber& fiber);

  void ResumeDue() { ResumeWaiting(false); }
  void ResumeAtEndOfFrame() { ResumeWaiting(true); }
  void Clear();

 private:
  static void Resume(Fiber& fiber);
  void ResumeWaiting(bool endOfFrame);

  std::vector<std::shared_ptr<Fiber>> _fibers;
};

}  // namespace engine::detail
