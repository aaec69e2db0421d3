#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/template.h"

/// Recycles the instances of templates, first in, first out. Idle objects are ordinary inactive
/// nodes, and those that are destroyed meanwhile are skipped.
class SimplePool {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 3;

  class Pool : public std::enable_shared_from_this<Pool> {
   public:
    explicit Pool(engine::Template source) : _template(std::move(source)) {}

    engine::Ref<engine::Node> Spawn(engine::Vec3 pos, engine::Quat rot, bool isActive);
    template <class T>
    engine::Ref<T> Spawn(engine::Vec3 pos, engine::Quat rot, bool isActive) {
      return ComponentOf<T>(Spawn(pos, rot, isActive));
    }
    /// An inactive object is ignored, so nothing is queued twice.
    void Despawn(engine::Ref<engine::Node> obj);
    /// Destroys the idle objects.
    void Clear();
    int StackCount() const { return static_cast<int>(_inactive.size()); }

   private:
    friend class SimplePool;
    engine::Ref<engine::Node> Instantiate(engine::Vec3 pos, engine::Quat rot, bool isActive);

    engine::Template _template;
    std::deque<engine::Ref<engine::Node>> _inactive;
  };

  /// Makes sure that the template has a pool. The queue grows as needed, whatever `qty` says.
  static void Init(const engine::Template& source, int qty = DEFAULT_POOL_SIZE);
  /// Adds `qty` new idle objects and returns them.
  static std::vector<engine::Ref<engine::Node>> Preload(const engine::Template& source, int qty);

  /// A null template logs an error and gives null.
  static engine::Ref<engine::Node> Spawn(const engine::Template& source, engine::Vec3 pos,
                                         engine::Quat rot, bool isActive);
  static engine::Ref<engine::Node> Spawn(const engine::Template& source, bool isActive) {
    return Spawn(source, {}, engine::kIdentity, isActive);
  }
  template <class T>
  static engine::Ref<T> Spawn(const engine::TemplateOf<T>& source, engine::Vec3 pos,
                              engine::Quat rot, bool isActive) {
    return ComponentOf<T>(Spawn(static_cast<const engine::Template&>(source), pos, rot, isActive));
  }
  template <class T>
  static engine::Ref<T> Spawn(const engine::TemplateOf<T>& source, bool isActive) {
    return Spawn<T>(source, {}, engine::kIdentity, isActive);
  }

  /// An object that came from no pool is destroyed.
  static void Despawn(engine::Ref<engine::Node> obj);
  /// Destroys the template's idle objects and forgets its pool.
  static void ClearAllPoolType(const engine::Template& source);
  static int GetStackCount(const engine::Template& source);
  /// Forgets every pool and destroys nothing.
  static void ClearPool();

 private:
  template <class T>
  static engine::Ref<T> ComponentOf(engine::Ref<engine::Node> obj) {
    return obj ? obj->Get<T>() : nullptr;
  }
};

/// Leads an object back to the pool that made it.
class PoolMember : public engine::Component {
 public:
  std::shared_ptr<SimplePool::Pool> myPool;
};
