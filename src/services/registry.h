#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/app_local.h"

namespace services {

namespace detail {
template <class Service>
struct Slot {
  std::shared_ptr<Service> provided;
};
}  // namespace detail

/// Makes `implementation` this launch's `Service`; name the interface: `Provide<Store>(…)`.
template <class Service>
void Provide(std::type_identity_t<std::shared_ptr<Service>> implementation) {
  engine::AppLocal<detail::Slot<Service>>().provided = std::move(implementation);
}

/// Null when the platform has no such service.
template <class Service>
Service* Find() {
  return engine::AppLocal<detail::Slot<Service>>().provided.get();
}

/// Throws when the platform has no such service.
template <class Service>
Service& Get() {
  if (Service* service = Find<Service>()) return *service;
  throw std::logic_error("a service was used that nothing provides");
}

}  // namespace services
