/*
 * Runs the level loader, saved progress, camera switching, the audio start-up wait, the loading
 * overlay, the toast and the lights through short scenes, stepping frames or seconds by hand.
 * Where order matters, callbacks append words to the fixture's shared trace, so one string shows
 * both which of them ran and in what order. Tests that wait usually look just before and just
 * after a deadline, which bounds the delay from both sides. The camera and toast tests also set
 * the time scale to 0, so they pass only if those animations run on real time.
 */
#include "engine/audio/audio.h"
#include "engine/render/light.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/audio/audio_initialization_coordinator.h"
#include "game/foundation/camera/camera_controller.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/levels/level_data_so.h"
#include "game/foundation/levels/level_helper.h"
#include "game/foundation/levels/level_loader.h"
#include "game/foundation/levels/light_map_controller.h"
#include "game/foundation/levels/spot_ligjht_controller.h"
#include "game/foundation/ui/ui_loading.h"
#include "game/foundation/ui/ui_notification.h"
#include "support/engine_test.h"

using namespace engine;
using namespace Quorvane;

namespace {

class Flow : public EngineTest {
 protected:
  /// Levels 1, 2, 5 and 6; 5 has a blank address and 6 an unknown one.
  Ref<LevelLoader> MakeLoader() {
    const auto table = std::make_shared<LevelDataSO>();
    // The rows are deliberately out of level order: below, levelInfos[0] is level 5 and
    // levelInfos[1] is level 2.
    table->levelInfos = {{5}, {2}, {1}, {6}};
    table->AutoGenerateLevelAddressByKey();
    table->levelInfos[0].config->levelAddress = " ";
    table->levelInfos[1].config->FogColor = kBlack;
    table->RebuildDictionary(true);
    // Only levels 1 and 2 get a template. Level 6 keeps its generated address with nothing behind
    // it, so its load starts and then fails, whereas level 5 with its blank address is refused
    // before it starts.
    for (const char* address : {"Level_1", "Level_2"}) {
      Templates::Register(address, Template(address, [](Ref<Node>) {}));
    }
    const auto loader = Make<LevelLoader>();
    loader->levelData = table;
    loader->OnLevelLoadStarted.Add(loader, [this] { trace += "started "; });
    loader->OnLevelLoadEnded.Add(loader, [this](bool ok) { trace += ok ? "ended " : "failed "; });
    loader->OnLevelLoaded.Add(loader, [this](Ref<Node> root) { trace += root->name + ' '; });
    return loader;
  }

  // Empties the trace as it returns it, so the next expectation sees only what happened since.
  std::string Take() { return std::exchange(trace, {}); }

  std::string trace;
  std::function<void(bool)> report = [this](bool ok) { trace += ok ? "yes " : "no "; };
};

TEST_F(Flow, StoredProgressKeepsTheCurrentLevelWithinReach) {
  // A stored current level of 8 beyond a reach of 3 is read back as 3.
  Prefs::SetInt("Quorvane.Level.CurrentPlayLevel", 8);
  Prefs::SetInt("Quorvane.Level.MaxLevelReach", 3);
  // The negative count is treated as 0: one increment gives 1, not -3. Level -2 is counted under
  // key 0.
  Prefs::SetInt("Quorvane.Level.PlayCount.0", -4);
  EXPECT_EQ(LevelHelper::GetCurrentPlayLevel(), 3);
  // Playing level 7 raises the reach to 7, and going back to 2 must not lower it.
  LevelHelper::SetCurrentPlayLevel(7);
  LevelHelper::SetCurrentPlayLevel(2);
  EXPECT_EQ(LevelHelper::GetMaxLevelReach(), 7);
  LevelHelper::IncrementTimePlayAtLevel(-2);
  EXPECT_EQ(Prefs::GetInt("Quorvane.Level.PlayCount.0"), 1);

  // The table ends at level 6 and the reach is already 7, so level 6 counts as passed and level 7
  // does not.
  MakeLoader()->UnlockAllLevels();
  EXPECT_EQ(LevelHelper::GetDisplayLevel(), 7);
  EXPECT_TRUE(LevelHelper::GetLevelPass(0) && LevelHelper::GetLevelPass(6));
  EXPECT_FALSE(LevelHelper::GetLevelPass(7));

  // Past the table, on a loop map: unlocking takes nothing away.
  LevelHelper::SetCurrentPlayLevel(25);
  MakeLoader()->UnlockAllLevels();
  EXPECT_EQ(LevelHelper::GetCurrentPlayLevel(), 25);
  EXPECT_EQ(LevelHelper::GetMaxLevelReach(), 25);
}

TEST_F(Flow, ALoadFallsBackToTheNearestLevelAndRefusesAnotherMeanwhile) {
  const auto loader = MakeLoader();
  EXPECT_EQ(loader->ResolvePlayableLevelIndex(-4), 1);
  // Level 4 has no row. The fallback is 2 and not 5, whose address is blank.
  loader->LoadLevel(4, report);
  // The first load is still pending, so this one is refused at once: its "no" lands between
  // "started" and "ended".
  loader->LoadLevel(1, report);
  // No frame has run yet, so level 2's fog is applied when the load starts, not when the level
  // arrives.
  EXPECT_EQ(Atmosphere::Current().fogColor, kBlack);
  RunFrames();
  EXPECT_EQ(Take(), "started no ended Level_2 yes ");
  EXPECT_EQ(Logged("Level 4 not found. Fallback to 2."), 1);
  // Progress records the level that was really loaded, 2, and not the 4 that was asked for.
  EXPECT_EQ(LevelHelper::GetCurrentPlayLevel(), 2);
}

TEST_F(Flow, ARefusedLoadKeepsTheLevelAndAFailedOneLosesIt) {
  const auto loader = MakeLoader();
  loader->LoadLevel(2);
  // Unloading drops the pending load and frees the loader for the next one. The trace therefore
  // has two "started" but a single "ended", and Level_2 never appears.
  loader->UnloadCurrentLevel();
  loader->LoadLevel(1);
  RunFrames();
  EXPECT_EQ(Take(), "started started ended Level_1 ");
  // This reference tests false once the instance is destroyed, which is how the checks below tell
  // whether the level survived.
  const auto level = loader->LoadedLevelInstance();

  // Both requests are refused before "started", so the level in place is left alone.
  loader->LoadLevel(5, report);
  loader->LoadLevel(20, report);
  RunFrames();
  EXPECT_EQ(Take(), "no no ");
  EXPECT_TRUE(level);

  // Level 6 has an address, so the load gets past "started" and the old level is given up before
  // the failure shows. The reload after it is refused without a "started".
  loader->LoadLevel(6, report);
  RunFrames();
  loader->ReloadCurrentLevel(report);
  EXPECT_EQ(Take(), "started failed no no ");
  EXPECT_FALSE(level);
}

TEST_F(Flow, OnlyTheLastCameraSwitchCallsBackAndOnlyAfterItsBlend) {
  const auto rig = Make<CameraController>([](CameraController& made) {
    const auto eye = made.node->AddChild("Eye");
    made.mainCamera = eye->Add<Camera>();
    made.cameraBrain = eye->Add<CameraBrain>();
    made.cameraBrain->blendDuration = 0.5f;
    for (const auto type : {CameraType::Lobby, CameraType::Merge, CameraType::Tire}) {
      made.virtualCameraEntries.push_back({type, made.node->AddChild("")->Add<VirtualCamera>()});
    }
  });
  const auto game = Make<GameManager>([&](GameManager& made) { made.cameraController = rig; });
  RunSeconds(1);
  // With the scale at 0, the blend and its callback can advance only on real time.
  Time::SetScale(0);
  game->SetActiveCamera(CameraType::Tire, [this] { trace += "tire"; });
  // Replaces the pending switch together with its callback, so "tire" is never written. The blend
  // takes 0.5 s: nothing has been called at 0.45 s, and "merge" has at 0.6 s.
  game->SetActiveCamera(CameraType::Merge, [this] { trace += "merge"; });
  RunSeconds(0.45f);
  EXPECT_EQ(trace, "");
  RunSeconds(0.15f);
  EXPECT_EQ(Take(), "merge");

  // No entry exists for this type, yet the callback still runs, so a caller waiting on it is not
  // stuck. The active camera stays as it was.
  game->SetActiveCamera(CameraType::Flying, [this] { trace += "gave up"; });
  RunSeconds(0.3f);
  EXPECT_EQ(Take(), "gave up");
  EXPECT_EQ(rig->ActiveType(), CameraType::Merge);
  EXPECT_EQ(Logged("No virtual camera mapped for 'Flying'"), 1);
}

TEST_F(Flow, TheAudioWaitIsBoundedAndAppliesTheSwitchesAnyway) {
  // The stored 2 ends up as muted music, while sound, with nothing stored here, stays on.
  Prefs::SetInt("setting_music_enabled", 2);
  const auto coordinator = Make<AudioInitializationCoordinator>();
  coordinator->StartRoutine(coordinator->InitializeAsync());
  RunSeconds(4.5f);
  Audio::SetLibrary({{.id = "something else"}});
  // This reaches 6.4 s with the switches not yet applied, and the next step reaches 6.6 s with
  // them applied, so the wait gives up between the two.
  RunSeconds(1.9f);
  EXPECT_FALSE(Audio::MusicMuted());
  RunSeconds(0.2f);
  EXPECT_TRUE(Audio::MusicMuted() && !Audio::SoundMuted());
  EXPECT_EQ(Logged("still not ready"), 1);
}

TEST_F(Flow, TheLoadingOverlayStaysItsMinimumAndANewShowCancelsTheHide) {
  const auto overlay = Make<UiLoading>();
  overlay->rootCanvasGroup = overlay->node->Add<CanvasGroup>();
  overlay->loadingText = overlay->node->Add<Label>();
  overlay->ShowLoading();
  overlay->HideLoadingWithAnimation([this] { trace += "first"; });
  // The hide was requested in the same frame as the show, yet the overlay is still opaque at 0.22
  // s and has faded by 0.62 s.
  RunSeconds(0.22f);
  EXPECT_EQ(overlay->loadingText->text, "Loading...");
  EXPECT_EQ(overlay->rootCanvasGroup->alpha, 1);
  RunSeconds(0.4f);
  EXPECT_EQ(overlay->rootCanvasGroup->alpha, 0);

  // Comes after the fade but before the first hide has called back, so "first" must never reach
  // the trace. The second hide calls back between 0.85 and 0.95 s.
  overlay->ShowLoading();
  overlay->HideLoadingWithAnimation([this] { trace += "second"; });
  RunSeconds(0.85f);
  EXPECT_EQ(trace, "");
  RunSeconds(0.1f);
  EXPECT_EQ(trace, "second");
  EXPECT_FALSE(overlay->node->ActiveSelf());
}

TEST_F(Flow, ANewToastStartsOverInRealTime) {
  const auto toast = Make<UiNotification>([](UiNotification& made) {
    made.root = AddRect(made.node, "Toast", {.position = {0, 100}});
    made.canvasGroup = made.node->Add<CanvasGroup>();
  });
  Time::SetScale(0);
  toast->Show("one");
  RunSeconds(1);
  // One second into the first toast, the second one starts again from transparent. Had the old
  // timeline gone on, the toast would be 2.4 s old at the next check instead of 1.4 s, fully shown
  // and 40 above its resting height of 100.
  toast->Show("two");
  EXPECT_EQ(toast->canvasGroup->alpha, 0);
  RunSeconds(1.4f);
  EXPECT_EQ(toast->canvasGroup->alpha, 1);
  EXPECT_FLOAT_EQ(toast->root->AnchoredPosition().y, 140);
  RunSeconds(0.35f);
  EXPECT_EQ(toast->canvasGroup->alpha, 0);
  EXPECT_FLOAT_EQ(toast->root->AnchoredPosition().y, 100);
}

TEST_F(Flow, SpotLightsBurnAtNightInTheirOwnState) {
  using Spot = Kelvro::Merge::SpotLigjhtController;
  const auto addLamp = [](Spot& spot) { spot.spotLight = spot.node->Add<Light>(); };
  const auto lights = Make<LightMapController>();
  lights->directionalLight = lights->node->Add<Light>();
  const auto lobby = lights->lobbyLightSpot = Make<Spot>(addLamp);
  const auto workshop = lights->mergeLightSpot = Make<Spot>(addLamp);

  lights->ToggleLightState(GameState::Merge);
  lights->ToggleLightState(GameState::Gameplay);
  RunSeconds(0.3f);
  // Starts at the maximum, so the final check passes only if at least one of the 240 frames was
  // dimmer.
  float dimmest = workshop->intensityMax;
  for (int frame = 0; frame < 240; ++frame, RunFrames()) {
    ASSERT_EQ(lobby->spotLight->intensity, 0);
    dimmest = std::min(dimmest, workshop->spotLight->intensity);
  }
  EXPECT_LT(dimmest, workshop->intensityMax);

  // A config that carries light settings switches both spot nodes off, not just their intensity.
  const LevelConfig day{.lightSettingData = std::make_shared<LightSettingDataSO>()};
  lights->SetLight(&day);
  EXPECT_FALSE(lobby->node->ActiveSelf() || workshop->node->ActiveSelf());
}

}  // namespace
