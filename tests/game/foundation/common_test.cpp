/*
 * Tries out the small building blocks that the game shares: singletons, the object pool, effects,
 * triggers, billboards, delayed calls, a state machine and plain helper functions. The tests build
 * nodes in an otherwise bare engine, let RunFrames or RunSeconds carry out deferred work such as
 * destruction, scene loads and physics, and then look at what is left. A Ref turns false once its
 * object is destroyed, and several checks rest on that.
 */
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/foundation/common/color_library.h"
#include "game/foundation/common/engine_extensions.h"
#include "game/foundation/common/helper.h"
#include "game/foundation/common/kelvro_helper.h"
#include "game/foundation/common/simple_pool.h"
#include "game/foundation/common/singleton.h"
#include "game/foundation/common/state_manager.h"
#include "game/foundation/common/transform_presetor.h"
#include "game/foundation/common/vector_extensions.h"
#include "game/foundation/common/yielders.h"
#include "game/foundation/effects/fx_controller.h"
#include "game/foundation/effects/kelvro_anim.h"
#include "game/foundation/effects/look_at_camera.h"
#include "game/foundation/effects/trigger_events.h"
#include "support/engine_test.h"

using namespace engine;
using Kelvro::FxController;

namespace {

using Common = EngineTest;

// The name in the attribute matches the one under which a template is registered below, which is
// how Instance() can create the object on demand.
struct Service : Singleton<Service> {
  static constexpr SingletonAttribute kSingleton{"Service", true};
};

TEST_F(Common, OneOfTwoSingletonsThatWakeTogetherSurvivesSceneChanges) {
  // Both components wake within the same build, so the second meets an instance that is already
  // there and has to give way.
  Build({}, "Both", [](Ref<Node> root) {
    for (const char* name : {"First", "Second"}) root->AddChild(name)->Add<Service>();
  });
  const Ref<Service> instance = Service::Instance();
  EXPECT_EQ(Scenes::FindAll<Service>(), std::vector{instance});

  const auto late = Make<Service>();
  Scenes::Register(0, "Empty", [](Ref<Node>) {});
  // Surplus instances are removed during the next frames, so late is checked after them.
  RunFrames();
  EXPECT_FALSE(late);
  Scenes::Load(0);
  RunFrames();
  EXPECT_TRUE(instance && Service::Instance() == instance);
}

TEST_F(Common, ASingletonFromItsTemplateBelongsToTheScene) {
  // With neither an object in the scene nor a registered template the result is null.
  EXPECT_FALSE(Service::Instance());
  Templates::Register("Service", Template("Made", [](Ref<Node> node) { node->Add<Service>(); }));
  const Ref<Service> first = Service::Instance();
  // The object takes the singleton's name in place of the template's "Made".
  EXPECT_EQ(first->node->name, "Service");

  Scenes::Register(0, "Empty", [](Ref<Node>) {});
  Scenes::Load(0);
  RunFrames();
  // The scene change destroyed the first object, and asking again makes a new one from the
  // template.
  EXPECT_TRUE(!first && Service::Instance());
}

TEST_F(Common, ThePoolHandsOutTheOldestLiveObjectOnce) {
  const Template source("Thing", [](Ref<Node>) {});
  const auto spawn = [&] { return SimplePool::Spawn(source, {1, 2, 3}, kIdentity, true); };
  const Ref<Node> a = spawn(), b = spawn(), c = spawn();
  // Moves b away, so that the later check of its position proves that a spawn sets it again.
  b->SetPosition({});
  // b is returned twice but stored once, hence a count of 3. A second entry would hand one object
  // to two users.
  for (const auto obj : {a, b, b, c}) SimplePool::Despawn(obj);
  EXPECT_EQ(SimplePool::GetStackCount(source), 3);
  // Destroys the oldest entry while it lies in the pool. The next spawn has to skip it and return
  // b, the oldest that is still alive.
  DestroyNow(a);
  EXPECT_EQ(spawn(), b);
  EXPECT_TRUE(b->ActiveSelf() && b->Position() == Vec3(1, 2, 3));

  // An object that the pool did not create is destroyed on Despawn instead of being stored.
  const auto stranger = source.Instantiate();
  SimplePool::Despawn(stranger);
  const auto preloaded = SimplePool::Preload(source, 2);
  // Clearing destroys what lies in the pool, c and the preloaded objects, but spares b, which is
  // in use.
  SimplePool::ClearAllPoolType(source);
  RunFrames();
  EXPECT_TRUE(b && !c && !stranger && !preloaded.at(1));
  EXPECT_FALSE(SimplePool::Spawn(Template(), true));
  EXPECT_EQ(Logged("null template"), 1);
}

TEST_F(Common, APooledEffectRemovesItselfAfterEachSpawn) {
  const TemplateOf<FxController> source("Puff", [](Ref<Node> node) {
    const auto fx = node->Add<FxController>();
    fx->isAutoDespawn = fx->isPooled = fx->isParticle = true;
    // The particles start with Play and not when the node is enabled, so the timing below begins
    // at that call.
    fx->particles = {node->Add<ParticleSystem>(ParticleSettings{.playOnEnable = false})};
  });
  // The second round reuses the object of the first, which must remove itself again; the count in
  // the pool is therefore 1 both times.
  for (int spawn = 0; spawn < 2; ++spawn) {
    const auto fx = SimplePool::Spawn(source, true);
    fx->Play();
    RunSeconds(0.6f);
    fx->Play();
    RunSeconds(0.6f);
    EXPECT_FALSE(fx->particles[0]->IsPlaying()) << "the second Play restarted it";
    // The effect is still active 1.2 seconds after the first Play, because the second one began
    // the wait for removal anew. It is back in the pool 1.4 seconds after the second.
    EXPECT_TRUE(fx->node->ActiveSelf());
    RunSeconds(0.8f);
    EXPECT_EQ(SimplePool::GetStackCount(source), 1);
  }
}

TEST_F(Common, ASoundTriggerIsHeardOnlyWhileItsLayerIsInside) {
  // The hum loops, so it cannot stop by running out.
  Audio::SetLibrary({{.id = "hum", .loop = true}});
  int entries = 0;
  const auto trigger = Make<Cobblemarsh::SoundTrigger>([&](auto& made) {
    Node& node = *made.node;
    node.Add<BoxCollider>(Vec3(2))->SetTrigger(true);
    node.Add<Cobblemarsh::EnterTriggerEvent>()->enterTriggerEvent.Add(&node, [&] { ++entries; });
    made.compareLayer = LayerMask::Of(3);
    made.sources = {node.Add<AudioSource>()};
    made.sources[0]->sound = "hum";
  });
  const auto source = trigger->sources[0];
  // A body on layer 2 leaves the source muted and not playing. One on layer 3 is heard while
  // inside; by the last check it has left the box, and the source is muted but goes on playing.
  for (const int layer : {2, 3}) {
    Make<RigidBody>([&](RigidBody& body) {
      body.node->layer = layer;
      body.node->Add<SphereCollider>(0.2f);
    });
    RunSeconds(0.1f);
    EXPECT_EQ(source->Muted(), layer != 3);
    RunSeconds(1);
    EXPECT_TRUE(source->Muted());
    EXPECT_EQ(source->IsPlaying(), layer == 3);
  }
  // The plain enter event does not look at the layer, so both bodies count.
  EXPECT_EQ(entries, 2);
}

TEST_F(Common, BillboardsFaceTheCamera) {
  Make<Camera>()->node->SetPosition({-5, 5, 0});
  const auto full = Make<LookAtCamera>();
  const auto upright = Make<Kelvro::LookAtCameraHorizontal>();
  RunSeconds(2);
  // The full billboard points its forward axis at the camera, height included. The horizontal one
  // ignores height and points it away from the camera, towards +x.
  EXPECT_LT(glm::distance(full->node->Forward(), Normalized({-1, 1, 0})), 1e-3f);
  EXPECT_LT(glm::distance(upright->node->Forward(), kRight), 1e-3f);
}

TEST_F(Common, DelayedCallsCountFramesAndSeconds) {
  const auto host = Make<Component>();
  std::string trace;
  Kelvro::KelvroHelper::StartDelayedCallByFrame(host, 0, [&] { trace += "now "; });
  Kelvro::KelvroHelper::StartDelayedCallByFrame(host, 2, [&] { trace += "frames "; });
  Kelvro::KelvroHelper::StartDelayedCall(host, 0.1f, [&] { trace += "seconds"; });
  // One run of frames is enough for the call with a delay of 0 but not for the one with 2.
  RunFrames();
  EXPECT_EQ(trace, "now ");
  RunSeconds(0.1f);
  EXPECT_EQ(trace, "now frames seconds");
  // The addresses are compared: both times round to 0.20 and share one cached wait object.
  EXPECT_EQ(&Yielders::Get(0.204f), &Yielders::Get(0.199f));
}

TEST_F(Common, ALocalPresetRestoresOnlyTheRotation) {
  const auto preset = Make<TransformPresetor>();
  // Captured with no rotation and before the move, so a full restore would bring back the position
  // as well; Apply(true) leaves it at (1, 0, 0).
  preset->CapturThisTransform();
  preset->node->SetLocalPose({1, 0, 0}, Euler(0, 90, 0));
  preset->Apply(true);
  EXPECT_EQ(preset->node->Rotation(), kIdentity);
  EXPECT_EQ(preset->node->Position(), Vec3(1, 0, 0));
}

TEST_F(Common, SmallUtilities) {
  // (0, 4) is 2 times (0, 2), and the pair of zeros does no harm. Below, the components give 1 and
  // 5, so no single factor exists and the call throws.
  EXPECT_EQ(Vector2Extensions::AsScalarOf({0, 4}, {0, 2}), 2);
  EXPECT_THROW(Vector2Extensions::AsScalarOf({1, 5}, {1, 1}), std::invalid_argument);
  // Angles are given from 0 upwards, so this is 270 and not -90.
  EXPECT_FLOAT_EQ(VectorUlti::GetAngleFromVector({0, 0, -1}), 270);
  // 540 - 360 = 180, and the upper bound stays 180 instead of becoming -180. Likewise -190 + 360 =
  // 170.
  EXPECT_EQ(Kelvro::KelvroHelper::Clamp180(540), 180);
  EXPECT_EQ(Kelvro::KelvroHelper::Clamp180(-190), 170);
  // Half of 255 is 127.5, and the fraction is dropped.
  EXPECT_EQ(ColorLibrary::Lerp(ColorLibrary::Black, ColorLibrary::White, 0.5f).r, 127);
  // The ending is compared without regard to case, and the dot in the folder name does not mislead
  // it. A query after the ending is not removed, so the next address is refused.
  EXPECT_TRUE(Nodewright::VideoUrlExtensions::IsVideoUrl("http://host/a.b/clip.MP4"));
  EXPECT_FALSE(Nodewright::VideoUrlExtensions::IsVideoUrl("clip.mp4?x=1"));

  using Chunks = std::vector<std::vector<int>>;
  EXPECT_EQ(ListExtensions::ChunkBy(std::vector{1, 2, 3}, 2), (Chunks{{1, 2}, {3}}));
  // A negative size acts like 1, while 0 gives no chunks and a line in the log.
  EXPECT_EQ(ListExtensions::ChunkBy(std::vector{1, 2}, -1), (Chunks{{1}, {2}}));
  EXPECT_EQ(ListExtensions::ChunkBy(std::vector{1, 2}, 0), Chunks());
  EXPECT_EQ(Logged("chunks of 0"), 1);

  const auto rect = AddRect(AddRect(Scenes::Root(), "Parent", {})->node, "Child");
  RectTransformExtensions::SetLeft(*rect, 10);
  RectTransformExtensions::SetRight(*rect, 20);
  RectTransformExtensions::SetTop(*rect, 30);
  RectTransformExtensions::AddTop(*rect, 5);
  // The width is 100 - 10 - 20 = 70. The height is 100 - 30 + 5 = 75, so AddTop moves the top edge
  // up and does not widen the margin.
  EXPECT_EQ(rect->Size(), Vec2(70, 75));
}

enum class Mood { Calm, Alert, Angry, Unknown };

// Makes the protected rules and locks of the state machine callable from the test and records what
// its states do. Unknown gets no state, so that the test can ask for one that is not registered.
class Guard : public Kelvro::Ai::StateManager<Mood> {
 public:
  using StateManager::AddGlobalTransition;
  using StateManager::AddTransition;
  using StateManager::LockState;
  using StateManager::UnlockState;

  Guard() {
    for (const Mood mood : {Mood::Calm, Mood::Alert, Mood::Angry}) {
      States[mood] = std::make_unique<State>(mood, _trace);
    }
    TransitionToState(Mood::Calm);
    SetIsFunctioning(true);
  }

  // Runs one update and returns its trace: "update" when the state stayed, "-+Angry" when it was
  // left and Angry entered. Clearing first also hides the entry into Calm made by the constructor.
  std::string Step() {
    _trace.clear();
    UpdateIngame();
    return _trace;
  }

 private:
  struct State : Kelvro::Ai::BaseState<Mood> {
    State(Mood key, std::string& trace) : BaseState(key), trace(trace) {}
    void OnEnter() override { trace += "+" + EnumName(StateKey()); }
    void OnExit() override { trace += "-"; }
    void OnUpdate() override { trace += "update"; }
    void OnLateUpdate() override {}
    // Refers to the guard's own string, which the three states share, so that exits and entries
    // appear in the order in which they happen.
    std::string& trace;
  };

  std::string _trace;
};

TEST_F(Common, StateRulesFollowLocksAndPriorities) {
  const auto guard = Make<Guard>();
  bool alarmed = true;
  // The conditions capture alarmed by reference, so that clearing it later switches off both
  // global rules.
  guard->AddGlobalTransition(
      Mood::Alert, [&] { return alarmed; }, 1);
  guard->AddGlobalTransition(
      Mood::Angry, [&] { return alarmed; }, 2);
  guard->AddTransition(
      Mood::Alert, Mood::Alert, [] { return true; }, 9);

  // A locked state is not left, neither on request nor by a global rule, and keeps updating.
  guard->LockState(Mood::Calm);
  guard->ChangeState(Mood::Alert);
  EXPECT_EQ(guard->Step(), "update");
  guard->UnlockState(Mood::Calm);
  // Both global rules hold, and Angry wins with priority 2 over 1. In the next step Angry is
  // already current, so the rule for Alert gets its turn.
  EXPECT_EQ(guard->Step(), "-+Angry");
  EXPECT_EQ(guard->Step(), "-+Alert");
  alarmed = false;
  // With the alarm off just the rule from Alert to itself remains. It leaves and enters the state
  // again instead of being skipped.
  EXPECT_EQ(guard->Step(), "-+Alert");

  // A request for an unregistered state is logged and ignored, so the current key is still Alert
  // below.
  guard->ChangeState(Mood::Unknown);
  // While switched off the machine neither updates nor changes its state, hence the empty trace.
  guard->SetIsFunctioning(false);
  EXPECT_EQ(guard->Step(), "");
  EXPECT_EQ(guard->currentStateKey, Mood::Alert);
  EXPECT_EQ(Logged("not registered"), 1);
}

}  // namespace
