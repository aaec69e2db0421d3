#pragma once

#include <functional>

namespace engine {

namespace detail {
void AtRuntimeEnd(std::function<void()> release);
/// Releases every `AppLocal`, newest first.
void ReleaseAppLocals();
}  // namespace detail

/// The one `T` of the running application: made on first use and destroyed with the `Runtime`.
/// It takes the place of mutable statics, so that one process can quit and launch again. A static
/// `Ref` needs none of this, since it turns null with its target.
template <class T>
T& AppLocal() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::AtRuntimeEnd([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace engine
