/*
 * Keeps one queue of idle instances for each template and hands them out again before making new
 * ones. The static functions find the pool by template id, creating it where needed, while each
 * instance carries a `PoolMember` that leads it back on despawn.
 */
#include "game/foundation/common/simple_pool.h"

#include <optional>
#include <unordered_map>

#include "engine/core/app_local.h"
#include "engine/core/log.h"

using engine::Log;
using engine::Node;
using engine::Quat;
using engine::Ref;
using engine::Template;
using engine::Vec3;

namespace {

/// By `Template::Id`; none until the first operation that needs it.
using Pools = std::optional<std::unordered_map<const void*, std::shared_ptr<SimplePool::Pool>>>;

Pools& AllPools() { return engine::AppLocal<Pools>(); }

SimplePool::Pool* FindPool(const Template& source) {
  if (!AllPools()) return nullptr;
  const auto found = AllPools()->find(source.Id());
  return found == AllPools()->end() ? nullptr : found->second.get();
}

SimplePool::Pool* RequirePool(const Template& source) {
  SimplePool::Init(source);
  if (!source) Log::Error("[SimplePool] A null template has no pool.");
  return FindPool(source);
}

}  // namespace

Ref<Node> SimplePool::Pool::Spawn(Vec3 pos, Quat rot, bool isActive) {
  while (!_inactive.empty()) {
    const Ref<Node> obj = _inactive.front();
    _inactive.pop_front();
    // The node may have been destroyed while idle. It is already off the queue, so the loop simply
    // tries the next one.
    if (!obj) continue;
    // The pose is set before activation, so the object does not become active at its old place.
    obj->SetPose(pos, rot);
    obj->SetActive(isActive);
    return obj;
  }
  return Instantiate(pos, rot, isActive);
}

Ref<Node> SimplePool::Pool::Instantiate(Vec3 pos, Quat rot, bool isActive) {
  const Ref<Node> obj = _template.Instantiate(pos, rot);
  // The shared pointer keeps the pool alive for objects still in use, even after the map has
  // forgotten it. `shared_from_this` needs a pool owned by a shared pointer, which `Init`
  // provides.
  obj->Add<PoolMember>()->myPool = shared_from_this();
  obj->SetActive(isActive);
  return obj;
}

void SimplePool::Pool::Despawn(Ref<Node> obj) {
  if (!obj->ActiveSelf()) return;
  obj->SetActive(false);
  _inactive.push_back(obj);
}

void SimplePool::Pool::Clear() {
  for (const Ref<Node> obj : _inactive) engine::Destroy(obj);
  _inactive.clear();
}

void SimplePool::Init(const Template& source, int /*qty*/) {
  if (!AllPools()) AllPools().emplace();
  // An existing pool is left alone, so repeated calls keep its idle objects.
  if (source && !FindPool(source)) AllPools()->emplace(source.Id(), std::make_shared<Pool>(source));
}

std::vector<Ref<Node>> SimplePool::Preload(const Template& source, int qty) {
  std::vector<Ref<Node>> made;
  Pool* pool = RequirePool(source);
  for (int i = 0; pool && i < qty; ++i) {
    made.push_back(pool->Instantiate({}, engine::kIdentity, false));
    // Queued directly, because `Despawn` ignores objects that are already inactive.
    pool->_inactive.push_back(made.back());
  }
  return made;
}

Ref<Node> SimplePool::Spawn(const Template& source, Vec3 pos, Quat rot, bool isActive) {
  Pool* pool = RequirePool(source);
  return pool ? pool->Spawn(pos, rot, isActive) : nullptr;
}

void SimplePool::Despawn(Ref<Node> obj) {
  if (const auto member = ComponentOf<PoolMember>(obj)) {
    member->myPool->Despawn(obj);
  } else {
    engine::Destroy(obj);
  }
}

void SimplePool::ClearAllPoolType(const Template& source) {
  if (!source) return;
  if (!AllPools()) {
    Log::Info("pool null");
    AllPools().emplace();
  }
  if (Pool* pool = FindPool(source)) {
    // Must come before the erase, which may free the pool that this pointer leads to.
    pool->Clear();
    AllPools()->erase(source.Id());
  } else {
    Log::Info("not ct,eturn");
  }
}

int SimplePool::GetStackCount(const Template& source) {
  const Pool* pool = FindPool(source);
  // Idle objects destroyed elsewhere still count until a spawn skips them.
  return pool ? pool->StackCount() : 0;
}

void SimplePool::ClearPool() {
  if (AllPools()) AllPools()->clear();
}
