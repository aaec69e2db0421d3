/*
 * Runs the boot scene and the plain loader through simulated time and checks when the gameplay
 * scene opens, when the loader goes away and what is logged on the way. StartSplash relaunches,
 * sets the consent outcome and then builds the scene, so the outcome is in place before the splash
 * runs. The checks take readings on both sides of a change, so new durations in the loaders mean
 * new numbers here.
 */
#include "content/scenes/boot_scene.h"
#include "engine/storage/prefs.h"
#include "game/foundation/boot/canvas_loading.h"
#include "game/foundation/boot/splash_loading.h"
#include "monetisation_fixture.h"

namespace {

using namespace engine;
using DoveZidu::Utility::Loading::SplashLoading;
using Consent = services::sandbox::SandboxOptions::Consent;

/// Boots into an empty gameplay scene.
class Boot : public MonetisationTest {
 protected:
  Ref<SplashLoading> StartSplash(Consent consent) {
    Relaunch();
    app::ProvideServices();
    Sandbox().consent = consent;
    Scenes::Register(1, "Gameplay", [](auto) {});
    Build({}, "Boot", content::BuildBootScene);
    return Scenes::Find<SplashLoading>();
  }
};

TEST_F(Boot, GoesOnWhateverBecomesOfTheConsent) {
  for (const auto& [consent, line] : {std::pair{Consent::notRequired, "UMP Request Ads"},
                                      {Consent::failUpdate, "UMP Error 1 The consent server"},
                                      {Consent::failForm, "UMP Error The consent form"}}) {
    const auto splash = StartSplash(consent);
    Prefs::DeleteKey("showAOA");
    // At 1.8 seconds the new scene is already active while the splash still exists; by 2.5 seconds
    // the splash is destroyed, which turns its Ref false.
    RunSeconds(1.8f);
    EXPECT_TRUE(splash);
    EXPECT_EQ(Scenes::ActiveName(), "Gameplay");
    RunSeconds(0.7f);
    EXPECT_FALSE(splash);
    EXPECT_EQ(Logged(line), 1);
  }
}

TEST_F(Boot, WithoutTheConfigurationItWaitsOutItsTimeAndShowsNoAd) {
  Prefs::SetInt("showAOA", 1);
  const auto splash = StartSplash(Consent::notRequired);
  GameService::Instance()->SetEnabled(false);
  // The wait ends somewhere between 1.1 seconds, when the scene is still closed, and 2.7 seconds,
  // when the splash is gone.
  RunSeconds(1.1f);
  EXPECT_NE(Scenes::ActiveName(), "Gameplay");
  RunSeconds(1.6f);
  EXPECT_FALSE(splash);
  EXPECT_FALSE(Time::IsGameHeld());
}

TEST_F(Boot, ThePlainLoaderFillsItsBarBeforeTheSceneOpens) {
  Scenes::Register(1, "Gameplay", [](auto) {});
  const auto loader = Make<Quorvane::CanvasLoading>([](auto& made) {
    made.loadingCanvasGroup = made.node->template Add<CanvasGroup>();
    made.progressFillerImage = made.node->template Add<Image>();
  });
  RunSeconds(1.7f);
  EXPECT_NEAR(loader->progressFillerImage->fillAmount, 0.9f, 0.02f);
  // The scene opens between 1.95 and 2.25 seconds. The loader outlives that moment, so its full
  // bar can still be read, and is gone by 2.75.
  RunSeconds(0.25f);
  EXPECT_NE(Scenes::ActiveName(), "Gameplay");
  RunSeconds(0.3f);
  EXPECT_EQ(Scenes::ActiveName(), "Gameplay");
  EXPECT_EQ(loader->progressFillerImage->fillAmount, 1);
  RunSeconds(0.5f);
  EXPECT_FALSE(loader);
}

}  // namespace
