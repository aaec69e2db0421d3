#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

enum class Search { ActiveOnly, IncludeInactive };

/// A scene object: a name, a place in the tree, a transform and components.
class Node final : public Object {
 public:
  std::string name;
  std::string tag;
  int layer = 0;  ///< 0 to 31. A new child starts on its parent's layer.

  ~Node() override;

  // Tree

  Ref<Node> AddChild(std::string childName, Vec3 localPosition = {});
  /// The scene's root for a top-level node.
  Ref<Node> Parent() const { return _parent; }
  /// A null parent means the scene's root.
  void SetParent(Ref<Node> parent, bool keepWorldPose = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  /// Null outside the range.
  Ref<Node> Child(int index) const;
  /// A copy, so the tree may change during the loop.
  std::vector<Ref<Node>> Children() const;
  /// The first descendant of that name, depth first, active or not.
  Ref<Node> Find(std::string_view descendantName) const;
  bool IsDescendantOf(Ref<Node> ancestor) const;  ///< True for the node itself too.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  bool ActiveSelf() const { return _activeSelf; }
  /// It and all its ancestors are active, and no builder is still at work on them.
  bool ActiveInScene() const { return _activeInScene; }
  void SetActive(bool active);

  // Transform

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalPose(Vec3 position, Quat rotation);

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  /// The product of the scales up the tree; exact unless a rotation lies under an uneven scale.
  Vec3 WorldScale() const;
  const Mat4& WorldMatrix() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorldPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
  Vec3 ToLocalPoint(Vec3 world) const;
  Vec3 ToWorldDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 ToLocalDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  // Components

  /// Under a builder the component waits for the builder to end; on a node that is already active
  /// it wakes inside this call.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    static uint8_t typeCallbacks = 0xff;
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    Attach(std::move(component), &typeCallbacks);
    return added;
  }

  /// The first component that is a `T`, or null. `T` may be an interface.
  template <class T>
  T* Query() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> Get() const {
    return Query<T>();
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  /// On this node or its nearest ancestor that has one, active or not.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Node* at = this; at; at = at->_parent) {
      if (T* match = at->Query<T>()) return match;
    }
    return nullptr;
  }
  /// On this node and below it, depth first.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    VisitComponents(search, [&](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
    });
    return found;
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
    const auto found = GetAllInChildren<T>(search);
    return found.empty() ? nullptr : found.front();
  }

  /// For the engine's own walks, during which nothing may be added, moved or removed.
  const std::vector<std::unique_ptr<Node>>& ChildList() const { return _children; }
  const std::vector<std::unique_ptr<Component>>& ComponentList() const { return _components; }

 private:
  friend class detail::SceneGraph;
  Node() = default;

  void Attach(std::unique_ptr<Component> component, uint8_t* typeCallbacks);
  void VisitComponents(Search search, const std::function<void(Component&)>& visit) const;
  void Moved();
  void MarkStale();
  void NotifyMoved();
  void RefreshWorld() const;

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale{1};
  mutable Mat4 _worldMatrix;
  mutable Quat _worldRotation;
  mutable bool _worldStale = true;
  bool _activeSelf = true;
  bool _activeInScene = false;
  bool _building = false;
  bool _dying = false;
};

/// Destroys the node and all below it at the end of the frame. A null node is ignored.
void Destroy(Ref<Node> node);
void Destroy(Ref<Component> component);
/// After `seconds` of game time.
void DestroyAfter(Ref<Node> node, float seconds);
/// Runs the callbacks and nulls the Refs inside this call; the memory lasts until the frame ends.
void DestroyNow(Ref<Node> node);

/// Activates or deactivates a node that may be missing.
inline void SetActiveIfSet(Ref<Node> node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace engine
