/*
 * Runs coroutines as fibers from the frame loop. Starting a fiber runs it at once up to its first
 * wait, and Wait::Suspend notes in the fiber which coroutine waits and for what. ResumeWaiting
 * later goes through the fibers, resumes those whose wait is over and then removes the stopped
 * ones. WhenAll builds on this by spawning a fiber for each task and waiting until none is
 * running.
 */
#include "engine/async/task.h"

#include <algorithm>

#include "engine/async/scheduler.h"
#include "engine/core/app_local.h"
#include "engine/core/log.h"

namespace engine {

namespace detail {

namespace {

bool IsDue(const Fiber& fiber) {
  // Keeps 30 frames of a sixtieth of a second from falling just short of half a second.
  constexpr double kTolerance = 1e-5;
  const Wait& wait = fiber.wait;
  const auto frames = static_cast<double>(Time::FrameCount() - fiber.waitFrame);
  switch (wait.kind) {
    case Wait::Kind::Frames:
      return frames >= wait.amount;
    case Wait::Kind::Seconds:
      return frames > 0 && Time::Now(wait.base) - fiber.waitStart + kTolerance >= wait.amount;
    case Wait::Kind::Condition:
      return wait.condition();
    case Wait::Kind::EndOfFrame:
      break;
  }
  // The end of the frame has no test of its own, since ResumeWaiting picks these fibers only in
  // the pass meant for them.
  return true;
}

}  // namespace

Scheduler& Scheduler::Get() { return AppLocal<Scheduler>(); }

RoutineHandle Scheduler::Start(Task<> task, std::optional<Owner> owner, bool isRoutine) {
  const auto fiber = std::make_shared<Fiber>();
  task._handle.promise().fiber = fiber.get();
  fiber->leaf = task._handle;
  fiber->task = std::move(task);
  fiber->owner = owner;
  fiber->isRoutine = isRoutine;
  _fibers.push_back(fiber);
  // The fiber is already listed, so code that runs inside it can find and stop it. If its owner is
  // gone it never runs, and the next pass removes it.
  if (fiber->IsLive()) Resume(*fiber);

  RoutineHandle handle;
  handle._fiber = fiber;
  return handle;
}

void Scheduler::Resume(Fiber& fiber) {
  fiber.executing = true;
  fiber.leaf.resume();
  fiber.executing = false;
  // Inner tasks hand control back to their callers within the same resume, so only the outermost
  // one tells whether the fiber has ended. Its `await_resume` throws again what the coroutine left
  // behind.
  const bool done = fiber.task->_handle.done();
  if (done) Faults::Guard([&] { fiber.task->await_resume(); });
  if (done || !fiber.IsLive()) Stop(fiber);
}

// A coroutine must not be destroyed while it runs. One that stops itself is only marked here, and
// Resume calls again once it has suspended.
void Scheduler::Stop(Fiber& fiber) {
  fiber.stopped = true;
  // Taken out first: the destructors of its locals may come back here.
  if (!fiber.executing) std::exchange(fiber.task, std::nullopt);
}

void Scheduler::StopRoutinesOf(Owner owner) {
  // Stopping runs destructors that may start new fibers and so move the vector's storage. The
  // index and the `Fiber` reference survive that, where an iterator would not.
  for (size_t i = 0, count = _fibers.size(); i < count; ++i) {
    Fiber& fiber = *_fibers[i];
    if (fiber.isRoutine && *fiber.owner == owner) Stop(fiber);
  }
}

void Scheduler::ResumeWaiting(bool endOfFrame) {
  for (size_t i = 0, count = _fibers.size(); i < count; ++i) {
    Fiber& fiber = *_fibers[i];
    if (!fiber.IsLive()) Stop(fiber);
    if (fiber.stopped || (fiber.wait.kind == Wait::Kind::EndOfFrame) != endOfFrame) continue;
    try {
      // The condition is the caller's code and may itself stop the fiber or destroy its owner,
      // hence the second check.
      if (IsDue(fiber) && fiber.IsLive()) Resume(fiber);
    } catch (const std::exception& error) {
      Faults::Report(error);
      Stop(fiber);
    }
  }
  std::erase_if(_fibers, [](const auto& fiber) { return fiber->stopped; });
}

void Scheduler::Clear() {
  // Destructors may start fibers while the old ones are being stopped, so it repeats until none
  // are left.
  while (!_fibers.empty()) {
    for (const auto& fiber : std::exchange(_fibers, {})) Stop(*fiber);
  }
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
  const auto fiber = _fiber.lock();
  return fiber && fiber->IsLive();
}

void RoutineHandle::Stop() {
  if (const auto fiber = _fiber.lock()) detail::Scheduler::Stop(*fiber);
}

RoutineHandle Spawn(Task<> task) {
  return detail::Scheduler::Get().Start(std::move(task), std::nullopt, false);
}

RoutineHandle Spawn(Owner owner, Task<> task) {
  return detail::Scheduler::Get().Start(std::move(task), owner, false);
}

bool Wait::await_ready() const {
  return (kind == Kind::Frames && amount <= 0) || (kind == Kind::Condition && condition());
}

// The wait is copied into the fiber, condition included, with the frame and clock reading that
// IsDue measures from.
void Wait::Suspend(detail::Fiber& fiber, std::coroutine_handle<> waiter) const {
  fiber.leaf = waiter;
  fiber.wait = *this;
  fiber.waitFrame = Time::FrameCount();
  fiber.waitStart = Time::Now(base);
}

Wait Frames(int count) { return {.kind = Wait::Kind::Frames, .amount = double(count)}; }

Wait Seconds(float seconds, TimeBase base) {
  return {.kind = Wait::Kind::Seconds, .amount = seconds, .base = base};
}

Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }

namespace {

/// The branches of a `WhenAll`, which end with it.
struct Branches {
  // Also runs when the `WhenAll` is itself destroyed early, so that its branches do not run on
  // without it.
  ~Branches() {
    for (RoutineHandle& handle : handles) handle.Stop();
  }

  std::vector<RoutineHandle> handles;
  std::shared_ptr<std::exception_ptr> firstError = std::make_shared<std::exception_ptr>();
};

Task<> RunBranch(Task<> task, std::shared_ptr<std::exception_ptr> firstError) {
  try {
    co_await task;
  } catch (const std::exception&) {
    // Kept here rather than thrown on, so that the other branches can finish before WhenAll throws
    // it.
    if (!*firstError) *firstError = std::current_exception();
  }
}

}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) {
  Branches branches;
  for (Task<>& task : tasks) {
    branches.handles.push_back(Spawn(RunBranch(std::move(task), branches.firstError)));
  }
  // Branches that never waited have ended by now, and with no tasks at all this does not suspend.
  co_await Until([&] { return std::ranges::none_of(branches.handles, &RoutineHandle::IsRunning); });
  if (*branches.firstError) std::rethrow_exception(*branches.firstError);
}

Task<> WhenAll(Task<> first, Task<> second) {
  std::vector<Task<>> tasks;
  // Tasks can only be moved, which rules out an initializer list.
  tasks.push_back(std::move(first));
  tasks.push_back(std::move(second));
  return WhenAll(std::move(tasks));
}

}  // namespace engine
