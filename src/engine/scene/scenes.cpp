/*
 * Holds the registered scenes and a queue of requested loads. Load only queues a shared state;
 * ApplyPendingLoad later takes the oldest one, has SceneGraph replace the scene and records the
 * outcome in that state, where the caller's SceneLoad reads it.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"

namespace engine {

using detail::SceneGraph;

namespace {

int CountNodes(const Node& node) {
  int count = 1;
  for (const auto& child : node.ChildList()) count += CountNodes(*child);
  return count;
}

}  // namespace

struct SceneLoad::State {
  int buildIndex = 0;
  bool activationAllowed = true;
  float progress = 0;
  std::exception_ptr error;

  // Takes the pointer by value, so the waiting task keeps the state alive and counts as a holder
  // of the load.
  static Task<> Await(std::shared_ptr<State> state) {
    co_await Until([&state] { return state->progress == 1; });
    if (state->error) std::rethrow_exception(state->error);
  }
};

float SceneLoad::Progress() const { return _state->progress; }
bool SceneLoad::IsDone() const { return _state->progress == 1; }
void SceneLoad::AllowActivation(bool allow) const { _state->activationAllowed = allow; }
Task<> SceneLoad::Done() const { return State::Await(_state); }

struct Scenes::Catalog {
  struct Entry {
    std::string name;
    Builder builder;
  };

  std::map<int, Entry> scenes;
  std::vector<std::shared_ptr<SceneLoad::State>> loads;  ///< Oldest first.
};

void Scenes::Register(int buildIndex, std::string name, Builder builder) {
  AppLocal<Catalog>().scenes[buildIndex] = {std::move(name), std::move(builder)};
}

SceneLoad Scenes::Load(int buildIndex) {
  SceneLoad load;
  load._state = std::make_shared<SceneLoad::State>();
  load._state->buildIndex = buildIndex;
  AppLocal<Catalog>().loads.push_back(load._state);
  return load;
}

SceneLoad Scenes::Load(const std::string& name) {
  for (const auto& [buildIndex, scene] : AppLocal<Catalog>().scenes) {
    if (scene.name == name) return Load(buildIndex);
  }
  // An unknown name fails only when the load is applied, unless a scene is registered under -1.
  return Load(-1);
}

void Scenes::ApplyPendingLoad() {
  Catalog& catalog = AppLocal<Catalog>();
  if (catalog.loads.empty()) return;
  const auto load = catalog.loads.front();
  load->progress = 0.9f;
  // A held load stays at the front, so the loads queued behind it wait too.
  if (!load->activationAllowed) return;

  // Removed before the build, so that the builder may queue another load, and so that a use count
  // of 1 below means only this function holds the state.
  catalog.loads.erase(catalog.loads.begin());
  try {
    const auto scene = catalog.scenes.find(load->buildIndex);
    if (scene == catalog.scenes.end()) {
      throw std::out_of_range(fmt::format("no scene has the build index {}", load->buildIndex));
    }
    SceneGraph::Get().ReplaceScene(scene->second.name, scene->second.builder);
  } catch (const std::exception& error) {
    load->error = std::current_exception();
    // Whoever still holds the load learns of the error from it.
    if (load.use_count() == 1) Faults::Report(error);
  }
  // Set last, on failure too, because Await looks at the error as soon as it sees 1.
  load->progress = 1;
}

std::string Scenes::ActiveName() { return Root()->name; }
Ref<Node> Scenes::Root() { return SceneGraph::Get().Root(); }
Ref<Node> Scenes::World() { return SceneGraph::Get().World(); }
void Scenes::KeepAcrossScenes(Ref<Node> node) { node->SetParent(SceneGraph::Get().Kept()); }
// Counts the world, kept and root nodes too, so an empty scene gives 3.
int Scenes::LiveNodeCount() { return CountNodes(*World()); }

}  // namespace engine
