/*
 * Runs particle systems and trails for known times and checks the counts, positions and states
 * they report, without drawing. Emitter hands the settings over while the component is being made,
 * so they are in place when it starts. The expected counts follow from burst, rate, duration and
 * lifetime at 60 frames to a second.
 */
#include "engine/render/particle_system.h"

#include "engine/render/trail.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  Ref<ParticleSystem> Emitter(const ParticleSettings& settings) {
    return Make<ParticleSystem>([&](ParticleSystem& system) { system.settings = settings; });
  }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndStopsWhenTheLastParticleDies) {
  const auto system = Emitter({.duration = 0.5f, .burst = 5, .rate = 21, .lifetime = {2}});
  RunSeconds(1);
  // The rate gives 0.5 * 21 = 10.5, so 10 whole particles join the burst of 5. The last of them is
  // born by 0.5 s and gone by 2.5 s, before the check at 2.6 s.
  EXPECT_EQ(system->Particles().size(), 15u);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_FALSE(system->IsStopped());
  RunSeconds(1.6f);
  EXPECT_TRUE(system->IsStopped());

  system->Play();
  RunFrames();
  EXPECT_EQ(system->Particles().size(), 5u);
}

TEST_F(ParticleSystemTest, ALoopRepeatsItsBurstUpToTheLimitUntilItIsStopped) {
  const auto system =
      Emitter({.duration = 0.2f, .loop = true, .burst = 4, .maxParticles = 10, .lifetime = {5}});
  RunSeconds(0.3f);
  // Bursts come at 0 and 0.2 s. The one at 0.4 s has room for just 2 of its 4 particles.
  EXPECT_EQ(system->Particles().size(), 8u);
  RunSeconds(1);
  EXPECT_EQ(system->Particles().size(), 10u);
  system->Stop();
  RunSeconds(5);
  EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, PlaysTheSystemsBelowItAndEndsWithItsNode) {
  const auto parent = Emitter({.playOnEnable = false});
  const auto child = parent->node->AddChild("Sparks")->Add<ParticleSystem>(
      ParticleSettings{.playOnEnable = false, .burst = 3});
  parent->Play();
  RunFrames();
  EXPECT_EQ(child->Particles().size(), 3u);

  parent->node->SetActive(false);
  // Playing while inactive must not be remembered and take effect when the node is switched on
  // again.
  parent->Play();
  parent->node->SetActive(true);
  EXPECT_TRUE(parent->IsStopped());
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesMoveWithTheNode) {
  for (const bool worldSpace : {true, false}) {
    const auto system = Emitter({.burst = 1, .worldSpace = worldSpace, .speed = {0}, .size = {2}});
    system->node->SetLocalScale(3);
    RunFrames();
    system->node->SetPosition({7, 0, 0});
    // No frame runs after the move, so the position has to be worked out from the node when asked.
    // The size is 2 * 3 in both spaces.
    const auto particle = system->Particles().at(0);
    EXPECT_EQ(particle.position.x, worldSpace ? 0 : 7);
    EXPECT_EQ(particle.size, 6);
  }
}

TEST_F(ParticleSystemTest, ParticlesKeepToTheirConeOrPlaneAndLeaveTheGamesRandomStreamAlone) {
  // A copy, taken before anything is emitted. If the emitters drew from the game's stream, the two
  // would give different numbers at the end.
  RandomStream untouched = Random();
  const auto cone = Emitter({.burst = 50, .direction = -kRight, .spread = 30});
  const auto flat = Emitter({.burst = 50, .spread = 180, .radius = 1, .flat = true});
  RunFrames(10);
  for (const auto& particle : cone->Particles()) {
    EXPECT_GT(-Normalized(particle.velocity).x, std::cos(30.1f * kDegToRad));
  }
  for (const auto& particle : flat->Particles()) EXPECT_NEAR(particle.position.z, 0, 1e-5f);
  EXPECT_EQ(Random().Next(), untouched.Next());
}

using TrailTest = EngineTest;

TEST_F(TrailTest, ShowsTheLastMomentsOfTheWayAndBreaksAtAJump) {
  const auto trail = Make<Trail>([](Trail& t) { t.lifetime = 0.5f; });
  for (int z = 1; z <= 100; ++z) {
    trail->node->SetPosition({0, 0, z});
    RunFrames();
  }
  EXPECT_EQ(trail->Points().front().position.z, 100);
  // Half a second is 30 steps of 1, so the tail is near 100 - 30.
  EXPECT_NEAR(trail->Points().back().position.z, 70, 0.1f);

  // Drawn between two physics steps, it must not poke out in front.
  trail->node->SetPosition({0, 0, 98.5f});
  // The head is now at 98.5, so the recorded points at 100 and 99 are dropped and 98 comes next.
  EXPECT_EQ(trail->Points()[1].position.z, 98);

  trail->node->SetPosition({});
  RunFrames();
  EXPECT_EQ(trail->Points().size(), 1u);
}

}  // namespace
