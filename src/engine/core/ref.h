#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {

namespace detail {
/// The current generation of each object slot. Slot 0 matches no handle.
extern std::vector<uint32_t> generations;
[[noreturn]] void ThrowNullRef();

template <class U, class T>
concept IsA = std::convertible_to<U*, T*>;
template <class U, class T>
concept IsAnother = !std::same_as<U, T> && IsA<U, T>;
}  // namespace detail

class NullRefError : public std::logic_error {
 public:
  NullRefError() : std::logic_error("use of a null Ref") {}
};

/// Anything that can be held by a `Ref` and own listeners and tweens. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 protected:
  /// Makes every `Ref` to this object null ahead of its deletion.
  void Retire();

 private:
  template <class T>
  friend class Ref;

  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

/// A handle that reads as null once its target is destroyed. `T` may be forward-declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <detail::IsA<T> U>
  Ref(U* target) : _target(target) {
    if (const Object* object = target) {
      _slot = object->_slot;
      _generation = object->_generation;
    }
  }

  template <detail::IsAnother<T> U>
  Ref(const Ref<U>& other)
      : _target(other.Get()), _slot(other._slot), _generation(other._generation) {}

  /// The target, or null. Not to be kept beyond the current callback.
  T* Get() const { return detail::generations[_slot] == _generation ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  /// Throws `NullRefError` when null.
  T* operator->() const {
    T* target = Get();
    if (!target) detail::ThrowNullRef();
    return target;
  }
  T& operator*() const { return *operator->(); }

  /// Null when the target is not a `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// Unique among all objects, past and present; 0 for a handle that was never set.
  uint64_t Id() const { return uint64_t{_slot} << 32 | _generation; }

  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Id() == other.Id();
  }

 private:
  template <class U>
  friend class Ref;

  T* _target = nullptr;
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

/// The object whose end drops a listener or tween.
using Owner = Ref<Object>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& ref) const { return std::hash<uint64_t>()(ref.Id()); }
};
