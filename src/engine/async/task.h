#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/time.h"

namespace engine {

namespace detail {

struct Fiber;

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
      return self.promise().caller;
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  Fiber* fiber = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Result {
  void return_value(T result) { value = std::move(result); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct Result<void> {
  void return_void() {}
  void Take() {}
};

class Scheduler;

}  // namespace detail

/// A coroutine. It does nothing until it is awaited, given to `Component::StartRoutine` or given
/// to `Spawn`. Its parameters must be values, and a lambda coroutine must capture nothing.
///
/// g++ 12 destroys lambdas and aggregates written inside a `co_await` expression twice: name
/// those that own something (a string, a function, a shared pointer) on the line before.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseBase, detail::Result<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Task() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    _handle.promise().fiber = caller.promise().fiber;
    _handle.promise().caller = caller;
    return _handle;
  }
  T await_resume() {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
    return _handle.promise().Take();
  }

 private:
  friend class detail::Scheduler;
  using Handle = std::coroutine_handle<promise_type>;
  explicit Task(Handle handle) : _handle(handle) {}

  Handle _handle;
};

/// A coroutine meant for `Component::StartRoutine`.
using Routine = Task<>;

/// Stops or asks after a started routine, task or delayed call. Dropping it stops nothing.
class RoutineHandle {
 public:
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  /// Safe when it has ended and from inside the routine, which then ends at its next wait.
  void Stop();

 private:
  friend class detail::Scheduler;
  std::weak_ptr<detail::Fiber> _fiber;
};

/// Runs `task` up to its first wait and leaves it to the frame loop. An exception is a fault.
RoutineHandle Spawn(Task<> task);
/// The same for a task that must not outlive `owner`.
RoutineHandle Spawn(Owner owner, Task<> task);

/// What a coroutine waits for; made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { Frames, Seconds, Condition, EndOfFrame };

  Kind kind = Kind::Frames;
  double amount = 0;
  TimeBase base = TimeBase::Scaled;
  std::function<bool()> condition = {};

  bool await_ready() const;
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    Suspend(*waiter.promise().fiber, waiter);
  }
  void await_resume() const {}

 private:
  void Suspend(detail::Fiber& fiber, std::coroutine_handle<> waiter) const;
};

/// No wait for 0 or fewer.
Wait Frames(int count);
inline Wait NextFrame() { return Frames(1); }
/// At least one frame.
Wait Seconds(float seconds, TimeBase base = TimeBase::Scaled);
inline Wait RealSeconds(float seconds) { return Seconds(seconds, TimeBase::Unscaled); }
/// After this frame's drawing.
Wait EndOfFrame();

/// Checks at once and then once a frame.
template <class Condition>
Wait Until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "capture by reference, or only `this`, Refs and numbers");
  return {.kind = Wait::Kind::Condition, .condition = condition};
}

/// Runs the tasks side by side and ends when all have; then throws the first error, if any.
Task<> WhenAll(std::vector<Task<>> tasks);
Task<> WhenAll(Task<> first, Task<> second);

/// Turns a callback into something to await. Copies share one result; the first `Set` counts.
template <class T>
class Completion {
 public:
  void Set(T value) const {
    if (!IsSet()) *_value = std::move(value);
  }
  bool IsSet() const { return _value->has_value(); }
  Task<T> Result() const { return Await(*this); }

 private:
  static Task<T> Await(Completion self) {
    co_await Until([&self] { return self.IsSet(); });
    co_return **self._value;
  }

  std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

}  // namespace engine
