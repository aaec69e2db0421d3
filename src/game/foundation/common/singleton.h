#pragma once

#include <algorithm>

#include "engine/core/app_local.h"
#include "engine/scene/scenes.h"

/// Declared by a `Singleton` type as `static constexpr SingletonAttribute kSingleton`.
struct SingletonAttribute {
  const char* Name = "";       ///< The template to instantiate when no instance exists.
  bool IsDontDestroy = false;  ///< Keeps an instance found in the scene across scene changes.
};

/// The base of services that are found, or else made, by their first reader.
template <class T>
class Singleton : public engine::Component {
 public:
  bool isDestroy = false;  ///< It woke as a duplicate and is on its way out.

  /// Null when there is neither an object nor a template; the next read then tries again.
  static engine::Ref<T> Instance() {
    if (!Instantiated()) SetInstance(Resolve());
    return Current().instance;
  }
  static void SetInstance(engine::Ref<T> instance) { Current() = {instance, bool(instance)}; }
  static bool Instantiated() { return Current().instantiated; }

 protected:
  virtual void OnAwake() {}
  virtual void Init() {}

  void Awake() override {
    isDestroy = Contenders().size() > 1;
    if (isDestroy) engine::Destroy(node);
    OnAwake();
  }
  void OnDestroy() override { Current().instantiated = false; }

 private:
  struct State {
    engine::Ref<T> instance;
    bool instantiated = false;
  };
  static State& Current() { return engine::AppLocal<State>(); }

  static SingletonAttribute Attribute() {
    if constexpr (requires { T::kSingleton; }) return T::kSingleton;
    return {};
  }

  /// Leaves out those that have given way, so that two which wake together do not both go.
  static std::vector<engine::Ref<T>> Contenders() {
    auto found = engine::Scenes::FindAll<T>();
    std::erase_if(found,
                  [](engine::Ref<T> one) { return one->isDestroy || !one->node->ActiveInScene(); });
    return found;
  }

  static engine::Ref<T> Resolve() {
    const auto contenders = Contenders();
    if (contenders.empty()) return MakeFromTemplate();

    const engine::Ref<T> first = contenders.front();
    for (const engine::Ref<T> other : engine::Scenes::FindAll<T>()) {
      if (other && other->node != first->node) engine::DestroyNow(other->node);
    }
    if (Attribute().IsDontDestroy) engine::Scenes::KeepAcrossScenes(first->node);
    return first;
  }

  static engine::Ref<T> MakeFromTemplate() {
    const engine::Template source = engine::Templates::Find(Attribute().Name);
    // No scene is open while one is being torn down.
    if (!source || !engine::Scenes::Root()->ActiveInScene()) return nullptr;
    const engine::Ref<engine::Node> made = source.Instantiate();
    made->name = Attribute().Name;
    return made->Get<T>();
  }
};
