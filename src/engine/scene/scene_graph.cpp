/*
 * Owns the tree through _world and drives components through waking, enabling, starting, updating
 * and destruction. RefreshActivity spreads a node's state downwards, and RefreshRunning then puts
 * each affected component into the update lists or takes it out. Callbacks may change the scene
 * while it is being walked, so the walks use copied lists of Refs, and list entries are nulled
 * instead of erased. Destroyed objects wait in _graveyard until FinishDestroying frees them.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

#include "engine/core/app_local.h"
#include "engine/core/log.h"

namespace engine::detail {

namespace {

/// Searches from the back, where short-lived things are.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  const auto found = std::find_if(owners.rbegin(), owners.rend(),
                                  [&](const auto& owner) { return owner.get() == &item; });
  std::unique_ptr<T> taken = std::move(*found);
  // The base of a reverse iterator lies one past its element, hence the step before converting.
  // The item must be in the list, since the search result is used unchecked.
  owners.erase(std::next(found).base());
  return taken;
}

}  // namespace

SceneGraph& SceneGraph::Get() { return AppLocal<SceneGraph>(); }

SceneGraph::SceneGraph() : _world(new Node()) {
  // Set by hand because RefreshActivity counts a node without a parent as inactive. The children
  // made next inherit it.
  _world->_activeInScene = true;
  _kept = &AddChild(*_world, "Kept");
  _root = &AddChild(*_world, "");
}

void SceneGraph::ReplaceScene(std::string name, const Builder& builder) {
  DestroyNow(*_root);
  try {
    Build(*_world, std::move(name), [&](Ref<Node> root) {
      // Set before the builder runs, so that a null parent in SetParent already means the new
      // root.
      _root = root;
      builder(root);
    });
  } catch (const std::exception&) {
    // Build has destroyed the half-built root by now; an empty one keeps Root usable after the
    // failure.
    _root = &AddChild(*_world, "");
    throw;
  }
}

Node& SceneGraph::AddChild(Node& parent, std::string name) {
  Node& child = *parent._children.emplace_back(new Node());
  child.name = std::move(name);
  child.layer = parent.layer;
  child._parent = &parent;
  child._activeInScene = parent._activeInScene;
  return child;
}

std::unique_ptr<Node> SceneGraph::Detach(Node& node) {
  return TakeOut(std::exchange(node._parent, nullptr)->_children, node);
}

Ref<Node> SceneGraph::Build(Node& parent, std::string name, const Builder& builder) {
  Node& node = AddChild(parent, std::move(name));
  node._building = true;
  // Nodes added by the builder inherit this, so their components are attached without waking.
  // RefreshActivity below then wakes the finished tree in one go.
  node._activeInScene = false;
  try {
    builder(&node);
  } catch (const std::exception&) {
    DestroyNow(node);
    throw;
  }
  node._building = false;
  RefreshActivity(node);
  return &node;
}

void SceneGraph::RefreshActivity(Node& node) {
  const bool active = node._activeSelf && !node._building && !node._dying && node._parent &&
                      node._parent->_activeInScene;
  if (active == node._activeInScene) return;

  std::vector<Ref<Component>> affected;
  MarkActivity(node, active, affected);
  // Two passes, so that every Awake precedes the first OnEnable, and routines stop before any
  // OnDisable. The Refs are tested each time because an earlier callback may have destroyed the
  // component.
  for (const Ref<Component> component : affected) {
    if (!component) continue;
    if (active) {
      Wake(*component);
    } else {
      component->StopAllRoutines();
    }
  }
  for (const Ref<Component> component : affected) {
    if (component) RefreshRunning(*component);
  }
}

void SceneGraph::MarkActivity(Node& node, bool active, std::vector<Ref<Component>>& affected) {
  node._activeInScene = active;
  for (const auto& component : node._components) affected.emplace_back(component.get());
  for (const auto& child : node._children) {
    if (child->_activeSelf && !child->_building && !child->_dying) {
      MarkActivity(*child, active, affected);
    }
  }
}

void SceneGraph::Wake(Component& component) {
  // Checks the activity again, since an earlier Awake of the same batch may have deactivated the
  // node.
  if (component._awake || !component.node->_activeInScene) return;
  component._awake = true;
  Faults::Guard([&] { component.Awake(); });
}

void SceneGraph::RefreshRunning(Component& component) {
  const bool running = component._awake && !component._dying && component.IsActiveAndEnabled();
  if (running == component._running) return;
  // Set before the callbacks, so that a component that disables itself in OnEnable comes back here
  // and is taken out properly.
  component._running = running;
  if (running) {
    Join(component);
    Faults::Guard([&] { component.OnEnable(); });
  } else {
    for (size_t list = 0; list < _updates.size(); ++list) Leave(component, list);
    Faults::Guard([&] { component.OnDisable(); });
  }
}

bool SceneGraph::Overrides(const Component& component, Callback callback) {
  return (*component._typeCallbacks & BitOf(callback)) != 0;
}

void SceneGraph::Join(Component& component) {
  if (!Overrides(component, Callback::Start)) component._started = true;
  // Disabling and enabling again before the first update adds a second entry; RunStarts skips it
  // by _started.
  if (!component._started) _pendingStarts.emplace_back(&component);
  for (size_t list = 0; list < _updates.size(); ++list) {
    // The cast relies on the first three Callback values being the indices of _updates.
    if (!Overrides(component, static_cast<Callback>(list))) continue;
    component._updateSlots[list] = static_cast<int>(_updates[list].components.size());
    _updates[list].components.push_back(&component);
  }
}

void SceneGraph::Leave(Component& component, size_t list) {
  const int slot = std::exchange(component._updateSlots[list], -1);
  if (slot < 0) return;
  _updates[list].components[slot] = nullptr;
  _updates[list].hasGaps = true;
}

void SceneGraph::RunStarts() {
  // A Start may enable further components, which land in the emptied list and get their Start in
  // the next round. Those not running are dropped, and Join adds them again when they are enabled.
  while (!_pendingStarts.empty()) {
    for (const Ref<Component> component : std::exchange(_pendingStarts, {})) {
      if (!component || !component->_running || component->_started) continue;
      component->_started = true;
      Faults::Guard([&] { component->Start(); });
    }
  }
}

void SceneGraph::Run(Callback callback) {
  constexpr std::array kMethods{&Component::FixedUpdate, &Component::Update,
                                &Component::LateUpdate};
  RunStarts();
  const auto list = static_cast<size_t>(callback);
  std::vector<Component*>& components = _updates[list].components;
  // The count is fixed beforehand, so components that join during the pass wait for the next one.
  // Access is by index because joining may reallocate the vector.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i];
    if (!component) continue;
    Faults::Guard([&] { (component->*kMethods[list])(); });
    // Reached after the type's default callback has cleared its bit. The component can still be
    // read if it destroyed itself, as _graveyard holds it.
    if (!Overrides(*component, callback)) Leave(*component, list);
  }

  if (!std::exchange(_updates[list].hasGaps, false)) return;
  // Closes the gaps in order and renumbers: A, null, C becomes A, C, and the slot of C goes from 2
  // to 1.
  std::erase(components, nullptr);
  int slot = 0;
  for (Component* component : components) component->_updateSlots[list] = slot++;
}

void SceneGraph::DestroyNow(Node& node) {
  if (std::exchange(node._dying, true)) return;
  RefreshActivity(node);
  for (const Ref<Component> component : node.GetAllInChildren<Component>(Search::IncludeInactive)) {
    if (component) Finalize(*component);
  }
  // Comes after every OnDestroy, because it nulls the Refs those callbacks may still use.
  Retire(node);
  _graveyard.push_back(Detach(node));
}

void SceneGraph::DestroyNow(Component& component) {
  component._enabled = false;
  RefreshRunning(component);
  Finalize(component);
  // Null when one of the callbacks above destroyed the whole node, which then took the component
  // along.
  if (const Ref<Node> node = component.node) {
    _graveyard.push_back(TakeOut(node->_components, component));
  }
  component.Retire();
}

void SceneGraph::Finalize(Component& component) {
  // Still running when its node was destroyed from the `OnDisable` of a component before it.
  Get().RefreshRunning(component);
  if (std::exchange(component._dying, true) || !component._awake) return;
  Faults::Guard([&] { component.OnDestroy(); });
}

void SceneGraph::Retire(Node& node) {
  node._dying = true;
  for (const auto& component : node._components) component->Retire();
  for (const auto& child : node._children) Retire(*child);
  node.Retire();
}

void SceneGraph::FinishDestroying() {
  // An OnDestroy may doom more objects, so this repeats until both lists stay empty.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component> component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<Node> node : std::exchange(_doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
  }
  // Moves the list out before freeing it, so a destructor that adds to _graveyard meets a valid,
  // empty vector.
  std::exchange(_graveyard, {});
}

void SceneGraph::NotifyPause(bool paused) {
  for (const Ref<Component> component : _world->GetAllInChildren<Component>()) {
    if (component) Faults::Guard([&] { component->OnApplicationPause(paused); });
  }
}

void SceneGraph::Shutdown() {
  for (const Ref<Component> component : _world->GetAllInChildren<Component>()) {
    if (component) Faults::Guard([&] { component->OnApplicationQuit(); });
  }
  // The replacement root is inactive, so nothing added under it during the rest of the shutdown
  // wakes.
  ReplaceScene("", [](Ref<Node> root) { root->SetActive(false); });
  DestroyNow(*_kept);
  FinishDestroying();
}

}  // namespace engine::detail
