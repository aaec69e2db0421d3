#pragma once

#include <cstddef>

namespace engine {

/// How many `Object`s a `Ref` could reach now: nodes, components and other owners.
size_t LiveObjectCount();

}  // namespace engine
