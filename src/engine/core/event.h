#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A multicast callback. Listeners run in the order they were added and are dropped with their
/// owner. One added during a raise waits for the next raise; one removed is not called any more.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Add(Owner owner, std::function<void(Args...)> listener) {
    Append(owner, {}, std::move(listener));
  }

  /// Adds a method of `owner` (a pointer or a `Ref`). Adding it again moves it to the end, so a
  /// method is never called twice for one raise.
  template <class Pointer, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(Pointer owner, Method method) {
    Remove(owner, method);
    Append(owner, KeyOf(method),
           [target = &*owner, method](Args... args) { std::invoke(method, target, args...); });
  }

  template <class Method>
  void Remove(Owner owner, Method method) {
    RemoveIf([&](const Listener& l) { return l.owner == owner && l.key == KeyOf(method); });
  }
  /// Removes every listener of `owner`.
  void Remove(Owner owner) {
    RemoveIf([&](const Listener& l) { return l.owner == owner; });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  bool HasListeners() const {
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [](const auto& listener) { return bool(listener->owner); });
  }

  void Raise(Args... args) const {
    // A copy, because a listener may change the list or destroy the event.
    const auto listeners = _listeners;
    for (const auto& listener : listeners) {
      if (listener->owner) listener->call(args...);
    }
  }

 private:
  using Key = std::array<char, 2 * sizeof(void*)>;
  struct Listener {
    Owner owner;
    Key key;
    std::function<void(Args...)> call;
  };

  template <class Method>
  static Key KeyOf(Method method) {
    static_assert(sizeof(Method) == sizeof(Key));
    Key key;
    std::memcpy(key.data(), &method, sizeof(Key));
    return key;
  }

  void Append(Owner owner, Key key, std::function<void(Args...)> call) {
    RemoveIf([](const Listener& l) { return !l.owner; });
    _listeners.push_back(std::make_shared<Listener>(Listener{owner, key, std::move(call)}));
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(_listeners, [&](const auto& listener) {
      if (!matches(*listener)) return false;
      listener->owner = nullptr;
      return true;
    });
  }

  std::vector<std::shared_ptr<Listener>> _listeners;
};

/// A callback that may be empty.
using Action = std::function<void()>;

/// Calls `callback` unless it is empty. It is copied first, so it may reassign itself.
template <class... Params, class... Args>
void CallIfSet(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace engine
