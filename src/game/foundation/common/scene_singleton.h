#pragma once

#include "engine/core/ref.h"

/// A second base of components that the rest of the game reaches through `T::Instance()`.
template <class T>
class SceneSingleton {
 public:
  /// Null before the component wakes and after it is destroyed.
  static engine::Ref<T> Instance() { return _instance; }

 protected:
  /// Registers `self` unless another instance lives, in which case the caller is a duplicate.
  static bool TryRegisterInstance(T* self) {
    if (_instance && _instance != self) return false;
    _instance = self;
    return true;
  }
  static void ReplaceInstance(T* self) { _instance = self; }

 private:
  static inline engine::Ref<T> _instance;
};
