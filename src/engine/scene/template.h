#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

/// Fills a new node with components and children. Nothing in it wakes until the builder returns.
using Builder = std::function<void(Ref<Node>)>;

/// A recipe for a node. Copies are the same template; a default one is null.
class Template {
 public:
  Template() = default;
  Template(std::string name, Builder builder);

  explicit operator bool() const { return _recipe != nullptr; }
  bool operator==(const Template&) const = default;
  /// The same for all copies, for as long as one of them lives.
  const void* Id() const { return _recipe.get(); }

  /// At the local pose that the builder gives it; a null parent means the scene's root. A null
  /// template logs an error and gives null.
  Ref<Node> Instantiate(Ref<Node> parent = {}) const;
  /// At a world pose, which it has before it wakes.
  Ref<Node> Instantiate(Vec3 position, Quat rotation, Ref<Node> parent = {}) const;

 private:
  struct Recipe;
  std::shared_ptr<const Recipe> _recipe;
};

/// A template whose root carries a `T`. `T` may be forward-declared where it is only stored.
template <class T>
class TemplateOf : public Template {
 public:
  using Template::Template;

  template <class... Args>
  Ref<T> Instantiate(Args... args) const {
    const Ref<Node> instance = Template::Instantiate(args...);
    return instance ? instance->Get<T>() : nullptr;
  }
};

/// Builds a one-off node, which wakes once `builder` has returned.
Ref<Node> Build(Ref<Node> parent, std::string name, const Builder& builder);

/// An instantiation by address. It completes in a later frame.
class InstanceHandle {
 public:
  /// From the request until it is released.
  bool IsValid() const;
  /// Destroys the instance, or cancels the request without calling back.
  void Release();

 private:
  friend class Templates;
  struct State;
  std::shared_ptr<State> _state;
};

/// Templates that are known by a name or an address.
class Templates {
 public:
  static void Register(const std::string& address, Template source);
  /// Null for an unknown address.
  static Template Find(const std::string& address);
  /// `onDone` gets the instance, or null for an unknown address or a builder that threw.
  static InstanceHandle InstantiateAsync(const std::string& address, Ref<Node> parent, Owner owner,
                                         std::function<void(Ref<Node>)> onDone);
};

}  // namespace engine
