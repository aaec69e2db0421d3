#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace engine {

/// A scene change under way.
class SceneLoad {
 public:
  /// Stops at 0.9 while the activation is held.
  float Progress() const;
  bool IsDone() const;
  void AllowActivation(bool allow) const;
  /// Ends when the scene is active; throws when it could not be loaded.
  Task<> Done() const;

 private:
  friend class Scenes;
  struct State;
  std::shared_ptr<State> _state;
};

/// One scene is open at a time. Its builder gets the root that all its nodes hang from.
class Scenes {
 public:
  static void Register(int buildIndex, std::string name, Builder builder);
  /// In a later frame, destroys the open scene and builds the new one.
  static SceneLoad Load(int buildIndex);
  static SceneLoad Load(const std::string& name);
  static std::string ActiveName();

  static Ref<Node> Root();
  /// Moves `node` out of the scene, so that it survives scene changes.
  static void KeepAcrossScenes(Ref<Node> node);

  /// Among the kept nodes, then the scene's. These walk the whole tree.
  template <class T>
  static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    return World()->GetAllInChildren<T>(search);
  }
  template <class T>
  static Ref<T> Find(Search search = Search::ActiveOnly) {
    return World()->GetInChildren<T>(search);
  }
  static Ref<Node> FindNode(std::string_view name) { return World()->Find(name); }
  static int LiveNodeCount();

  /// For the frame loop: carries out the scene change that is due.
  static void ApplyPendingLoad();

 private:
  struct Catalog;
  static Ref<Node> World();
};

}  // namespace engine
