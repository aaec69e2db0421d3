/*
 * Records the callbacks of probe components in one string and compares their exact order through
 * building, frames, destruction, pausing, quitting and scene changes. Probes append to the
 * fixture's trace, and a hook can act in the middle of a callback, for example to destroy other
 * nodes. Take returns the trace and empties it, so each check covers what happened since the last
 * one. The later tests cover templates, node transforms and state changes in the same fixture.
 */
#include <map>

#include "engine/scene/state_graph.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// Writes each callback into a shared trace, then runs the hook of that name.
class Probe : public Component {
 public:
  Probe(std::string& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

  std::map<std::string, Action> hooks;

  // The trace is written before the hook runs, so whatever the hook sets off appears after this
  // entry. Looking up a name without a hook adds an empty one, which is skipped.
  void Note(const std::string& callback) {
    _trace += _name + callback + ' ';
    CallIfSet(hooks[callback]);
  }

 private:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("Fixed"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

  std::string& _trace;
  std::string _name;
};

class LifeCycle : public EngineTest {
 protected:
  // Ends the runtime while the trace still exists. Left to the base class, it would end after the
  // trace was destroyed, and the probes would write their last callbacks into a dead string.
  ~LifeCycle() override { runtime.reset(); }

  Ref<Probe> AddProbe(const std::string& name, Ref<Node> parent = Scenes::Root()) {
    return parent->AddChild(name)->Add<Probe>(trace, name);
  }
  std::string Take() { return std::exchange(trace, {}); }

  std::string trace;
};

// Takes its arguments by value because the coroutine goes on after the caller's temporaries are
// gone.
Routine NoteAfter(Wait wait, Ref<Probe> probe, std::string what) {
  co_await wait;
  probe->Note(what);
}

TEST_F(LifeCycle, NothingWakesBeforeItsBuilderEndsOrWhileInactive) {
  Ref<Probe> hidden;
  Build({}, "Root", [&](Ref<Node> root) {
    AddProbe("a", root);
    AddProbe("b", root)->SetEnabled(false);
    hidden = AddProbe("c", root);
    hidden->node->SetActive(false);
    EXPECT_EQ(trace, "");
  });
  // All wake before the first is enabled. A disabled component still wakes, but one on an inactive
  // node waits until the node is first activated, and then wakes just once.
  EXPECT_EQ(Take(), "aAwake bAwake aEnable ");

  for (const bool active : {true, false, true}) hidden->node->SetActive(active);
  EXPECT_EQ(Take(), "cAwake cEnable cDisable cEnable ");
}

TEST_F(LifeCycle, AFrameRunsItsStepsInOrder) {
  // The empty name leaves bare callback names in the trace. The waits are registered in the
  // reverse of the order in which they should run, so the result cannot come from registration
  // order.
  const auto probe = AddProbe("");
  probe->StartRoutine(NoteAfter(EndOfFrame(), probe, "EndOfFrame"));
  tween::Delay(probe, 0, [&] { probe->Note("Tween"); });
  probe->StartRoutine(NoteAfter(NextFrame(), probe, "Routine"));
  // Takes effect at the end of the frame, so the probe still goes through every step first.
  Destroy(probe->node);
  runtime->Frame(0.05);
  EXPECT_EQ(Take(),
            "Awake Enable Start Fixed Fixed Update Routine Tween Late EndOfFrame Disable Destroy ");
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Note(""), NullRefError);
}

TEST_F(LifeCycle, ALongFrameIsClampedAndAHeldGameStandsStill) {
  // Game time takes at most 0.1 s from a frame, however long, while real time takes all 60.
  runtime->Frame(60);
  EXPECT_NEAR(Time::Now(), 0.1, 1e-6);
  EXPECT_NEAR(Time::Realtime(), 60, 1e-6);
  {
    Object sheet;
    // The hold lasts as long as the sheet, so leaving the block releases it. Meanwhile unscaled
    // time stands still and host time goes on, from 0.1 to 1.1.
    Time::HoldGame(&sheet);
    RunSeconds(1);
  }
  EXPECT_NEAR(Time::Now(TimeBase::Unscaled), 0.1, 1e-6);
  EXPECT_NEAR(Time::Now(TimeBase::Host), 1.1, 1e-4);
  RunFrames();
  EXPECT_GT(Time::Delta(), 0);
}

TEST_F(LifeCycle, CallbacksMayDestroyAndAddThingsInMidFrame) {
  const auto first = AddProbe("a");
  const auto second = AddProbe("b");
  second->hooks["Disable"] = [&] { DestroyNow(first->node); };
  // This hook destroys b, whose own hook then destroys a, the component now running. The lambda
  // must still finish and add c, which starts in the same frame but gets no Update until the next.
  first->hooks["Update"] = [&] {
    DestroyNow(second->node);
    AddProbe("c");
  };
  Take();
  RunFrames();
  EXPECT_EQ(
      Take(),
      "aStart bStart aUpdate bDisable aDisable aDestroy bDestroy cAwake cEnable cStart cLate ");
}

TEST_F(LifeCycle, AnExceptionIsAFaultAndTheFrameGoesOn) {
  // Using a null reference throws. The fault costs a the rest of this callback, but not its
  // LateUpdate, nor b its turn.
  AddProbe("a")->hooks["Update"] = [] { Ref<Node>()->SetActive(true); };
  AddProbe("b");
  Take();
  RunFrames();
  EXPECT_EQ(Take(), "aStart bStart aUpdate bUpdate aLate bLate ");
  expectedFaults = 1;
}

TEST_F(LifeCycle, PauseStopsFramesAndQuitTellsBeforeItDestroys) {
  AddProbe("");
  Take();
  runtime->SetPaused(true);
  RunFrames(3);
  runtime->SetPaused(false);
  Relaunch();
  EXPECT_EQ(Take(), "Pause Resume Quit Disable Destroy ");
}

TEST_F(LifeCycle, AHeldSceneWaitsAndKeptNodesSurviveIt) {
  const auto kept = AddProbe("kept");
  const auto left = AddProbe("left");
  Scenes::KeepAcrossScenes(kept->node);
  Scenes::Register(1, "Next", [&](Ref<Node> root) { AddProbe("new", root); });
  const SceneLoad load = Scenes::Load(1);
  load.AllowActivation(false);
  RunFrames(3);
  // A held load stops at 0.9 and leaves the old scene alive until activation is allowed.
  EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
  EXPECT_TRUE(left);

  load.AllowActivation(true);
  RunFrames();
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_TRUE(kept && !left && Scenes::FindNode("new"));
}

TEST_F(LifeCycle, TemplatesByAddressArriveLaterAndCanBeCancelled) {
  Templates::Register("thing", Template("Thing", [](Ref<Node>) {}));
  std::vector<Ref<Node>> results;
  const auto request = [&](const char* address) {
    return Templates::InstantiateAsync(address, {}, Scenes::Root(),
                                       [&](Ref<Node> node) { results.push_back(node); });
  };
  InstanceHandle handle = request("thing");
  // Released before it arrived, so its callback does not come. The unknown address does report,
  // with a null node, which makes two results from three requests.
  request("thing").Release();
  request("unknown");
  EXPECT_TRUE(results.empty());
  RunFrames();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0] && !results[1]);

  // Releasing the handle after arrival destroys the instance.
  handle.Release();
  RunFrames();
  EXPECT_FALSE(results[0]);
  EXPECT_FALSE(Template().Instantiate());
  EXPECT_EQ(Logged("null template"), 1);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
  const auto parent = Scenes::Root()->AddChild("Parent", {10, 0, 0});
  parent->SetLocalRotation(Euler(0, 90, 0));
  parent->SetLocalScale(2);
  EXPECT_LT(glm::distance(parent->Forward(), kRight), 1e-5f);

  const auto child = Scenes::Root()->AddChild("Child", {14, 2, 0});
  child->SetParent(parent);
  // The child is (4, 2, 0) away from the parent, whose forward axis points along +x. Divided by
  // the scale of 2, that is 2 forward and 1 up.
  EXPECT_LT(glm::distance(child->LocalPosition(), {0, 1, 2}), 1e-5f);
  EXPECT_LT(glm::distance(child->WorldScale(), Vec3(1)), 1e-5f);
  EXPECT_LT(glm::distance(child->Position(), {14, 2, 0}), 1e-5f);
  parent->SetActive(false);
  // The move must reach the child although the parent is inactive.
  parent->SetLocalPosition({});
  EXPECT_LT(glm::distance(child->Position(), {4, 2, 0}), 1e-5f);

  // A node cannot go below its own descendant, so the parent stays where it was.
  parent->SetParent(child);
  EXPECT_EQ(parent->Parent(), Scenes::Root());
}

TEST_F(LifeCycle, AStateChangeFromInsideAChangeFollowsIt) {
  struct State : StateBehaviour {
    State(std::string& trace, std::string id) : trace(trace), id(std::move(id)) {}
    std::string StateID() const override { return id; }
    void OnEnterState() override {
      // Triggers before writing its own entry. A change made at once would give "-b+c+b", so
      // "+b-b+c" proves that it waits until the state has been entered.
      if (id == "b") node->Get<StateGraph>()->Trigger("on");
      trace += '+' + id;
    }
    void OnExitState() override { trace += '-' + id; }
    std::string& trace;
    std::string id;
  };
  const auto graph = Make<StateGraph>();
  for (const char* id : {"a", "b", "c"}) graph->node->Add<State>(trace, id);
  graph->transitions = {{"go", "a", "b"}, {"on", "b", "c"}};
  graph->ForceEnter("a");
  EXPECT_FALSE(graph->TryTrigger("on"));
  EXPECT_TRUE(graph->TryTrigger("go"));
  graph->ForceEnter("missing");
  EXPECT_EQ(Take(), "+a-a+b-b+c");
  EXPECT_EQ(graph->CurrentState(), "c");
}

}  // namespace
