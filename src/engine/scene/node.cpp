/*
 * Keeps the tree of nodes, in which a parent owns its children, and turns local poses into world
 * ones on demand. A pose change goes through Moved, which marks cached world values stale down the
 * tree and tells running components; RefreshWorld recomputes them at the next read. Changes of
 * parent or activity end in SceneGraph::RefreshActivity, which wakes, enables or disables the
 * components below.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"

namespace engine {

using detail::SceneGraph;

namespace {

/// An axis that was scaled to nothing gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    value[axis] = std::abs(scale[axis]) > 1e-12f ? value[axis] / scale[axis] : 0;
  }
  return value;
}

Task<> WaitAndDestroy(Ref<Node> node, float seconds) {
  co_await Seconds(seconds);
  Destroy(node);
}

}  // namespace

Node::~Node() = default;

Ref<Node> Node::AddChild(std::string childName, Vec3 localPosition) {
  Node& child = SceneGraph::AddChild(*this, std::move(childName));
  // Written without Moved: a new node starts stale and has no components to tell.
  child._localPosition = localPosition;
  return &child;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPose) {
  if (!parent) parent = SceneGraph::Get().Root();
  if (parent == _parent || _dying) return;
  // Also catches the node itself. A cycle would cut the subtree off from the root and leave it
  // owning itself.
  if (parent->IsDescendantOf(this)) {
    Log::Error("[Node] '{}' cannot become its own descendant.", name);
    return;
  }
  // Must come before Detach, which clears _parent: the world values are still read through the old
  // parent. A node at world x 10 that moves under an unrotated, unscaled parent at x 4 gets local
  // x 6.
  if (keepWorldPose) {
    _localScale = Unscale(WorldScale(), parent->WorldScale());
    _localPosition = parent->ToLocalPoint(Position());
    _localRotation = glm::normalize(glm::conjugate(parent->Rotation()) * Rotation());
  }
  parent->_children.push_back(SceneGraph::Detach(*this));
  _parent = parent.Get();
  Moved();
  // Goes by index and reads the size each time, because a callback may add components and so
  // reallocate the vector.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->OnParentChanged(keepWorldPose);
  SceneGraph::Get().RefreshActivity(*this);
}

Ref<Node> Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

Ref<Node> Node::Find(std::string_view descendantName) const {
  for (const auto& child : _children) {
    if (child->name == descendantName) return child.get();
    if (const Ref<Node> found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool Node::IsDescendantOf(Ref<Node> ancestor) const {
  return ancestor == this || (_parent && _parent->IsDescendantOf(ancestor));
}

int Node::SiblingIndex() const {
  const auto& siblings = Parent()->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = Parent()->_children;
  const auto from = siblings.begin() + SiblingIndex();
  // Both ends are clamped, so INT32_MAX means last. In A B C D, moving A to 2 rotates the first
  // three into B C A D; moving D to 1 rotates the last three into A D B C.
  const auto to = siblings.begin() + Clamp(index, 0, _parent->ChildCount() - 1);
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::SetActive(bool active) {
  _activeSelf = active;
  SceneGraph::Get().RefreshActivity(*this);
}

void Node::SetLocalPosition(Vec3 position) { SetLocalPose(position, _localRotation); }
void Node::SetLocalRotation(Quat rotation) { SetLocalPose(_localPosition, rotation); }

void Node::SetLocalPose(Vec3 position, Quat rotation) {
  _localPosition = position;
  _localRotation = rotation;
  Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  Moved();
}

Quat Node::Rotation() const {
  RefreshWorld();
  return _worldRotation;
}

Vec3 Node::WorldScale() const {
  return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

const Mat4& Node::WorldMatrix() const {
  RefreshWorld();
  return _worldMatrix;
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(Parent()->ToLocalPoint(position)); }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(glm::conjugate(Parent()->Rotation()) * rotation));
}

void Node::SetPose(Vec3 position, Quat rotation) {
  // Written directly, because SetRotation ends in SetLocalPose, which keeps this position and
  // calls Moved once for both changes.
  _localPosition = Parent()->ToLocalPoint(position);
  SetRotation(rotation);
}

Vec3 Node::ToLocalPoint(Vec3 world) const {
  // Undoes one level at a time from the top of the tree down, without the cached matrices. With a
  // parent at x 4 and this node at local x 1 with scale 2, world x 9 becomes 5 in the parent, 4 as
  // offset and 2 here.
  const Vec3 inParent = _parent ? _parent->ToLocalPoint(world) : world;
  const Vec3 offset = inParent - _localPosition;
  // Most ancestors only group their children, and this runs for every moving body.
  if (_localRotation == kIdentity && _localScale == Vec3(1)) return offset;
  return Unscale(glm::conjugate(_localRotation) * offset, _localScale);
}

void Node::Moved() {
  // Below a stale node all is stale, and below an inactive one nobody listens.
  if (_worldStale && !_activeInScene) return;
  // An active node that is already stale still gets here: the marking stops at once, but its
  // components must hear of every write.
  MarkStale();
  NotifyMoved();
}

void Node::MarkStale() {
  // Can stop here because a node is never fresh below a stale one: RefreshWorld refreshes the
  // ancestors along with the node.
  if (std::exchange(_worldStale, true)) return;
  for (const auto& child : _children) child->MarkStale();
}

void Node::NotifyMoved() {
  if (!_activeInScene) return;
  for (const auto& component : _components) {
    if (component->_running && (*component->_typeCallbacks & BitOf(detail::Callback::OnMoved))) {
      component->OnMoved();
    }
  }
  for (const auto& child : _children) child->NotifyMoved();
}

void Node::RefreshWorld() const {
  if (!std::exchange(_worldStale, false)) return;
  _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
  _worldRotation = _localRotation;
  if (!_parent) return;
  // WorldMatrix refreshes the parent first; only after that may the next line read its
  // _worldRotation directly.
  _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
  _worldRotation = _parent->_worldRotation * _worldRotation;
}

void Node::Attach(std::unique_ptr<Component> component, uint8_t* typeCallbacks) {
  // The node owns the component, and both fields below are set, before Wake: Awake may use the
  // node, and RefreshRunning reads the callback bits.
  Component& added = *_components.emplace_back(std::move(component));
  added.node = this;
  added._typeCallbacks = typeCallbacks;
  if (!_activeInScene) return;
  SceneGraph::Wake(added);
  SceneGraph::Get().RefreshRunning(added);
}

void Node::VisitComponents(Search search, const std::function<void(Component&)>& visit) const {
  for (const auto& component : _components) visit(*component);
  for (const auto& child : _children) {
    // Tests only the flags below the starting node, so a search that starts on an inactive node
    // still visits that node's own components.
    if (child->_activeSelf || search == Search::IncludeInactive) {
      child->VisitComponents(search, visit);
    }
  }
}

void Destroy(Ref<Node> node) { SceneGraph::Get().DestroyLater(node); }
void Destroy(Ref<Component> component) { SceneGraph::Get().DestroyLater(component); }
void DestroyAfter(Ref<Node> node, float seconds) { Spawn(node, WaitAndDestroy(node, seconds)); }

void DestroyNow(Ref<Node> node) {
  if (node) SceneGraph::Get().DestroyNow(*node);
}

}  // namespace engine
