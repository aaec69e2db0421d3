#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/template.h"

namespace engine::detail {

/// The callbacks whose presence is tracked per component type. The first three have a list each.
enum class Callback { FixedUpdate, Update, LateUpdate, Start, OnMoved };

constexpr uint8_t BitOf(Callback callback) { return uint8_t(1 << static_cast<int>(callback)); }

/// Owns every node and carries out the life cycle of their components.
class SceneGraph {
 public:
  static SceneGraph& Get();
  SceneGraph();

  Ref<Node> World() const { return _world.get(); }
  Ref<Node> Kept() const { return _kept; }
  Ref<Node> Root() const { return _root; }
  void ReplaceScene(std::string name, const Builder& builder);

  static Node& AddChild(Node& parent, std::string name);
  static std::unique_ptr<Node> Detach(Node& node);
  /// Runs `builder` on a new child of `parent` and wakes it; destroys it when the builder throws.
  Ref<Node> Build(Node& parent, std::string name, const Builder& builder);

  /// Brings the activity of `node` and all below it in line with their flags.
  void RefreshActivity(Node& node);
  static void Wake(Component& component);
  /// Enables or disables `component` as its flags ask.
  void RefreshRunning(Component& component);

  void DestroyLater(Ref<Node> node) { _doomedNodes.push_back(node); }
  void DestroyLater(Ref<Component> component) { _doomedComponents.push_back(component); }
  void DestroyNow(Node& node);

  // The frame loop's steps.
  void RunStarts();
  void Run(Callback callback);
  void FinishDestroying();
  void NotifyPause(bool paused);
  /// Tells the components of the quit and destroys everything.
  void Shutdown();

 private:
  /// Components in the order they were enabled, with gaps where some have left.
  struct UpdateList {
    std::vector<Component*> components;
    bool hasGaps = false;
  };

  static bool Overrides(const Component& component, Callback callback);
  static void MarkActivity(Node& node, bool active, std::vector<Ref<Component>>& affected);
  static void Finalize(Component& component);
  static void Retire(Node& node);
  void DestroyNow(Component& component);
  void Join(Component& component);
  void Leave(Component& component, size_t list);

  std::unique_ptr<Node> _world;
  Ref<Node> _kept;
  Ref<Node> _root;
  std::array<UpdateList, 3> _updates;
  std::vector<Ref<Component>> _pendingStarts;
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
  /// Destroyed, but callbacks further up the stack may still be running in them.
  std::vector<std::unique_ptr<Object>> _graveyard;
};

}  // namespace engine::detail
