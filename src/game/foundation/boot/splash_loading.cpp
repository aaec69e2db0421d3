/*
 * Chains the start of the game: the consent check ends in `InitDone`, which starts the wait for
 * the services, and after that the scene loads while the ads are initialised. `durationTime` is
 * shared by the wait and the first fill, so a long wait leaves a short fill.
 */
#include "game/foundation/boot/splash_loading.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_tween.h"
#include "game/analytics/facade/game_service.h"
#include "game/foundation/boot/ump_sdk_manager.h"
#include "game/foundation/common/yielders.h"
#include "game/monetisation/ads/ad_manager.h"
#include "game/monetisation/ads/ads_helper.h"
#include "game/monetisation/native/native_ads_mananger.h"

namespace DoveZidu::Utility::Loading {

using engine::Prefs;
using Zephlin::NativeAdsMananger;

namespace {

constexpr float kWaitStep = 0.2f;
/// 1 from the first start that got the remote configuration, which is spared the app-open ad.
constexpr const char* kShowAppOpenKey = "showAOA";

bool IsConfigDone() {
  const auto service = GameService::Instance();
  return service && service->IsGetConfigDone;
}

}  // namespace

void SplashLoading::Awake() { engine::Scenes::KeepAcrossScenes(node); }

void SplashLoading::Start() {
  // Subscribed before the check begins, so that an early answer is not missed.
  uMPSdkManager->InitDone.Add(this, [this] { StartRoutine(WaitForServices()); });
  uMPSdkManager->CheckGDPR();
}

engine::Routine SplashLoading::WaitForServices() {
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  while (durationTime > 0) {
    // With 5 seconds and services ready after three steps, 4.4 seconds are left for the bar.
    durationTime -= kWaitStep;
    co_await Yielders::Get(kWaitStep);
    // `IsConfigDone` also proves that the instance exists, so it must stay on the left.
    if (IsConfigDone() && GameService::Instance()->FirebaseInitialized) break;
  }
  engine::Spawn(this, Load());
  if (const auto native = NativeAdsMananger::Instance()) native->Init();
  Zephlin::ZephlinAdManager::Init();
}

engine::Task<> SplashLoading::Load() {
  const engine::SceneLoad scene = engine::Scenes::Load(kGameplayBuildIndex);
  // The last step can overshoot, as 0.3 goes to 0.1 and then to -0.1, hence the floor of zero.
  co_await engine::WhenAll(Fill(kLoadedFill, std::max(durationTime, 0.0f)), scene.Done());
  ShowAOA();
  co_await Fill(1, kLastFillSeconds);
  co_await engine::tween::Fade(loadingCanvasGroup, 0, kFadeSeconds).Finished();
  engine::Destroy(node);
}

engine::Task<> SplashLoading::Fill(float amount, float seconds) {
  return engine::tween::FillTo(progressFillerImage, amount, seconds)
      .SetEase(engine::Ease::OutQuint)
      .Finished();
}

void SplashLoading::ShowAOA() {
  if (!IsConfigDone()) return;
  // A start without the configuration returned above and leaves the key alone, so the spared start
  // is the first one that has it.
  if (Prefs::GetInt(kShowAppOpenKey) != 1) {
    Prefs::SetInt(kShowAppOpenKey, 1);
    return;
  }
  if (Quorvane::Monetization::Helpers::AdsHelper::IsNoAds()) return;
  // The native ad has priority; the ad manager is asked only when this returns false.
  if (NativeAdsMananger::TryShowAds("AOA_start", Zephlin::PlacementAdsNative::AOA)) return;
  if (const auto ads = Zephlin::AdManager::Instance()) ads->ShowAOA();
}

}  // namespace DoveZidu::Utility::Loading
