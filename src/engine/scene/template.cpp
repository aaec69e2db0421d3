/*
 * Turns builder functions into nodes, at once or in a later frame. Both Instantiate overloads and
 * the free Build end in the scene graph's Build. InstantiateAsync looks the address up at once and
 * starts a routine, which shares a State with the returned handle so that Release can stop the
 * request or destroy the result.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/core/app_local.h"
#include "engine/core/heap.h"
#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"

namespace engine {

namespace {

struct Addresses {
  std::map<std::string, Template> templates;
};

}  // namespace

struct Template::Recipe {
  std::string name;
  Builder builder;
};

Template::Template(std::string name, Builder builder)
    : _recipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(builder)})) {}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
  if (_recipe) return Build(parent, _recipe->name, _recipe->builder);
  Log::Error("[Template] Cannot instantiate a null template.");
  return nullptr;
}

Ref<Node> Template::Instantiate(Vec3 position, Quat rotation, Ref<Node> parent) const {
  if (!_recipe) return Instantiate(parent);
  // The pose is set inside the builder, after the recipe's own steps, so it overrides theirs and
  // is in place before the node wakes.
  return Build(parent, _recipe->name, [&](Ref<Node> node) {
    _recipe->builder(node);
    node->SetPose(position, rotation);
  });
}

Ref<Node> Build(Ref<Node> parent, std::string name, const Builder& builder) {
  detail::SceneGraph& graph = detail::SceneGraph::Get();
  return graph.Build(parent ? *parent : *graph.Root(), std::move(name), builder);
}

struct InstanceHandle::State {
  RoutineHandle request;
  Ref<Node> instance;

  // The parameters are values because the routine outlives the call that starts it. Its share of
  // the state stays valid when the handle is dropped without Release.
  static Task<> Load(std::shared_ptr<State> state, Template source, Ref<Node> parent,
                     std::function<void(Ref<Node>)> onDone) {
    // Lets InstantiateAsync store the request and return the handle before onDone runs.
    co_await NextFrame();
    if (source) Faults::Guard([&] { state->instance = source.Instantiate(parent); });
    TrimHeap();
    onDone(state->instance);
  }
};

bool InstanceHandle::IsValid() const { return _state != nullptr; }

void InstanceHandle::Release() {
  // The handle is emptied first, so a second Release does nothing.
  if (const auto state = std::exchange(_state, nullptr)) {
    state->request.Stop();
    Destroy(state->instance);
  }
}

void Templates::Register(const std::string& address, Template source) {
  AppLocal<Addresses>().templates[address] = std::move(source);
}

Template Templates::Find(const std::string& address) {
  const auto& templates = AppLocal<Addresses>().templates;
  const auto found = templates.find(address);
  return found == templates.end() ? Template() : found->second;
}

InstanceHandle Templates::InstantiateAsync(const std::string& address, Ref<Node> parent,
                                           Owner owner, std::function<void(Ref<Node>)> onDone) {
  const auto state = std::make_shared<InstanceHandle::State>();
  state->request =
      Spawn(owner, InstanceHandle::State::Load(state, Find(address), parent, std::move(onDone)));
  InstanceHandle handle;
  handle._state = state;
  return handle;
}

}  // namespace engine
