/*
 * Hands out slots and generations that tell a Ref whether its target still lives. An object copies
 * its slot's generation when built, and retiring raises the slot's number, so older handles stop
 * matching. Freed slots are reused under the new number.
 */
#include "engine/core/ref.h"

#include "engine/core/app_local.h"
#include "engine/core/census.h"

namespace engine {

namespace {
std::vector<uint32_t> freeSlots;
std::vector<std::function<void()>> appLocalReleases;
}  // namespace

namespace detail {

std::vector<uint32_t> generations{1};

void ThrowNullRef() { throw NullRefError(); }

void AtRuntimeEnd(std::function<void()> release) { appLocalReleases.push_back(std::move(release)); }

void ReleaseAppLocals() {
  // A destructor may bring another one back to life, which then joins the list.
  while (!appLocalReleases.empty()) {
    // Moved out and popped before the call, because `release` may append to the vector.
    const auto release = std::move(appLocalReleases.back());
    appLocalReleases.pop_back();
    release();
  }
}

}  // namespace detail

size_t LiveObjectCount() { return detail::generations.size() - 1 - freeSlots.size(); }

Object::Object() {
  if (freeSlots.empty()) {
    _slot = static_cast<uint32_t>(detail::generations.size());
    detail::generations.push_back(1);
  } else {
    _slot = freeSlots.back();
    freeSlots.pop_back();
  }
  _generation = detail::generations[_slot];
}

Object::~Object() { Retire(); }

void Object::Retire() {
  // Makes a second call harmless: after Retire takes generation 1 to 2, the destructor still holds
  // 1 and cannot free a slot that a newer object may occupy.
  if (detail::generations[_slot] != _generation) return;
  ++detail::generations[_slot];
  freeSlots.push_back(_slot);
}

}  // namespace engine
