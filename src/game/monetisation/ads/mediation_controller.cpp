/*
 * Connects the game to the mediation service: Init starts it, and its initialized event sets up
 * the app-open ad and then, through SetUpAds, the kinds the back end wants. From there events
 * drive the code: a failed interstitial or rewarded load schedules a retry, a closed full-screen
 * ad requests the next one, and paid impressions go to analytics. Interstitial and rewarded shows
 * pass through BeginShow, which sets the flag that the resume logic tests and the start time that
 * show durations count from. Rewards leave through AdManager's onGetReward, whether a rewarded ad
 * or a backup interstitial earned them.
 */
#include "game/monetisation/ads/mediation_controller.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "game/analytics/facade/analytics_revenue_ads.h"
#include "game/analytics/helpers/event_helpers.h"
#include "game/foundation/common/debug_custom.h"
#include "game/monetisation/ads/ad_manager.h"
#include "game/monetisation/ads/ad_rules.h"
#include "game/monetisation/ads/ads_helper.h"
#include "game/monetisation/native/native_ads_mananger.h"
#include "services/attribution.h"
#include "services/registry.h"
#include "services/settings.h"

namespace Zephlin {

using engine::Log;
using Halvex::Analytics::Runtime::AdsStatus;
using Quorvane::Monetization::Helpers::AdsHelper;
using services::Mediation;
using AdEventLog = Halvex::Analytics::Runtime::Helpers::AdsHelper;
using Kind = Mediation::Kind;

namespace {

constexpr const char* kPlatform = "max";

Mediation& Service() { return services::Get<Mediation>(); }

const services::Settings::Mediation& Units() { return services::Settings::Current().mediation; }

void LoadAppOpen() { Service().Load(Kind::AppOpen, Units().appOpenAdUnitId); }

/// The event's one parameter has the same text as its name and as its value.
void SendAttributionEvent(const std::string& name, const std::string& parameter) {
  // Without an attribution service the event is dropped. An interstitial click, for example, sends
  // event_interstitial_ad_clicked with interstitial_ad_clicked as both key and value.
  if (auto* attribution = services::Find<services::Attribution>()) {
    attribution->SendEvent(name, {{parameter, parameter}});
  }
}

/// Centred, and lifted from the bottom by a margin that suits the screen's density.
engine::Vec2 MRecPosition(engine::Vec2 screen, float density) {
  // Each bound belongs to the next step: density 1.5 gives 170, 2 gives 150 and 3 gives 130. On a
  // 1080 by 1920 screen at density 3, x is (1080 - 900) * 0.5 / 3 = 30 and y is (1920 - 750 - 390)
  // / 2.7, about 289.
  const float margin = density < 1.5f ? 250 : density < 2 ? 170 : density < 3 ? 150 : 130;
  return {(screen.x - 300 * density) * 0.5f / density,
          (screen.y - 250 * density - margin * density) / (density - 0.3f)};
}

}  // namespace

void MediationController::Init() {
  // Registered before Initialize, so that the handler is in place however soon the service reports
  // its start.
  Service().initialized.Add(this, &MediationController::OnSdkInitialized);
  if (auto* attribution = services::Find<services::Attribution>()) {
    Service().SetUserId(attribution->DeviceId());
  }
  const auto& units = Units();
  Service().Initialize({units.bannerAdUnitId, units.interstitialAdUnitId, units.rewardedAdUnitId,
                        units.appOpenAdUnitId});
}

void MediationController::OnSdkInitialized() {
  SetUpAppOpen();
  Log::Info("MAX SDK Initialized");
  SetUpAds();
}

// Full-screen ads

void MediationController::RetryLater(int& attempt, void (IMediationManager::*load)()) {
  // The count goes up before the delay is worked out, so the first failure in a row waits
  // RetryDelay(1) and the second RetryDelay(2). Saturation keeps a long run of failures from
  // overflowing it.
  attempt = engine::SaturatingAdd(attempt, 1);
  // The pointer names an interface method, so the call is virtual and a back end's own
  // LoadRewardedAd is the one that runs.
  CallAfter(RetryDelay(attempt), [this, load] { (this->*load)(); });
}

void MediationController::BeginShow() {
  isAdsShowing = true;
  startShowVideo = engine::Clock::LocalNow();
}

engine::TimeSpan MediationController::ShowDuration() const {
  return engine::Clock::LocalNow() - startShowVideo;
}

void MediationController::PayReward() {
  if (const auto ads = AdManager::Instance()) engine::CallIfSet(ads->onGetReward);
}

void MediationController::ReportShowCompleted(const AdInfo& ad, AdsType type) const {
  AdEventLog::LogAdShowCompleted(GameService::FindAnalytics(), ad.placement, type, kPlatform,
                                 ad.networkName, ad.revenue, ShowDuration());
}

ImpressionData MediationController::ToImpression(const AdInfo& ad) {
  return {.CountryCode = Service().CountryCode(),
          .NetworkName = ad.networkName,
          .AdUnitIdentifier = ad.adUnitId,
          .Placement = ad.placement,
          .Revenue = ad.revenue,
          .AdFormat = ad.adFormat};
}

// Replaces the ad's format in a copy and sends the general revenue event alone, without the
// interstitial event that ReportFullScreenRevenue adds.
void MediationController::ReportRevenueAs(const AdInfo& ad, const std::string& format) {
  ImpressionData impression = ToImpression(ad);
  impression.AdFormat = format;
  AnalyticsRevenueAds::SendEvent(impression);
}

void MediationController::ReportFullScreenRevenue(const ImpressionData& impression) {
  AnalyticsRevenueAds::SendEvent(impression);
  AnalyticsRevenueAds::SendEventAdsInter(impression);
}

// Interstitial

void MediationController::SetUpInterstitial() {
  // Also under no-ads: an interstitial that stands in for a rewarded ad must pay.
  auto& events = Service().Events(Kind::Interstitial);
  events.loaded.Add(this, &MediationController::OnInterstitialLoaded);
  events.loadFailed.Add(this, &MediationController::OnInterstitialLoadFailed);
  events.displayFailed.Add(this, &MediationController::OnInterstitialDisplayFailed);
  events.hidden.Add(this, &MediationController::OnInterstitialHidden);
  events.clicked.Add(this, &MediationController::OnInterstitialClicked);
  events.revenuePaid.Add(this, &MediationController::OnInterstitialRevenuePaid);
  events.displayed.Add(this, &MediationController::OnInterstitialDisplayed);
}

bool MediationController::IsLoadInterstitial() const {
  return Service().IsReady(Kind::Interstitial);
}

void MediationController::LoadInterstitial() {
  Service().Load(Kind::Interstitial, Units().interstitialAdUnitId);
}

void MediationController::ShowInterstitial(const std::string& placement) {
  // Returns before BeginShow: with no ad on screen no hidden event would clear isAdsShowing, and
  // the next resume would skip its app-open ad.
  if (!IsLoadInterstitial()) return;
  BeginShow();
  Service().Show(Kind::Interstitial, placement);
}

void MediationController::OnInterstitialLoaded(const AdInfo& /*ad*/) {
  interstitialRetryAttempt = 0;
}

void MediationController::OnInterstitialLoadFailed(Mediation::Error /*error*/) {
  RetryLater(interstitialRetryAttempt, &IMediationManager::LoadInterstitial);
}

void MediationController::OnInterstitialDisplayFailed(const AdInfo& /*ad*/) {
  // The reward claim is dropped with the failed show; left set, it would make the next
  // interstitial pay a reward.
  isBackupInter = false;
  LoadInterstitial();
}

void MediationController::OnInterstitialDisplayed(const AdInfo& ad) {
  Log::Info("InterstitialDisplayedEvent");
  SendAttributionEvent("event_interstitial_ad_impression", "event_interstitial_ad_impression");
  AdEventLog::LogAdShowStart(GameService::FindAnalytics(), ad.placement, AdsType::Interstitial,
                             kPlatform, ad.networkName);
}

void MediationController::OnInterstitialClicked(const AdInfo& ad) {
  interstitialRetryAttempt = 0;
  SendAttributionEvent("event_interstitial_ad_clicked", "interstitial_ad_clicked");
  AdEventLog::LogAdButtonClicked(GameService::FindAnalytics(), ad.placement, AdsType::Interstitial,
                                 AdsStatus::LoadSucceeded);
}

void MediationController::OnInterstitialHidden(const AdInfo& /*ad*/) {
  Log::Info("Interstitial dismissed");
  LoadInterstitial();
  isAdsShowing = false;
  // The flag is cleared as it is read and before the callback runs, so one backup interstitial
  // pays once and the callback may set the flag again for another show. By now isAdsShowing is
  // false, so the callback sees no ad on screen.
  if (std::exchange(isBackupInter, false)) PayReward();
}

// Also serves app-open ads and the rewarded ads of MaxMediationController. One impression is built
// for both analytics and AdManager's OnRevenuePaid callback, so the two get the same figures.
void MediationController::OnInterstitialRevenuePaid(const AdInfo& ad) {
  Log::Info("Interstitial revenue paid");
  const ImpressionData impression = ToImpression(ad);
  ReportFullScreenRevenue(impression);
  if (const auto ads = AdManager::Instance()) engine::CallIfSet(ads->OnRevenuePaid, impression);
}

// Rewarded

void MediationController::SetUpRewarded() {
  // Pointers to virtual members dispatch when called, so a back end's overrides receive these
  // events without registering anything themselves.
  auto& events = Service().Events(Kind::Rewarded);
  events.loaded.Add(this, &MediationController::OnRewardedLoaded);
  events.loadFailed.Add(this, &MediationController::OnRewardedLoadFailed);
  events.displayFailed.Add(this, &MediationController::OnRewardedDisplayFailed);
  events.displayed.Add(this, &MediationController::OnRewardedDisplayed);
  events.hidden.Add(this, &MediationController::OnRewardedHidden);
  events.rewardReceived.Add(this, &MediationController::OnRewardReceived);
  events.revenuePaid.Add(this, &MediationController::OnRewardedRevenuePaid);
  events.clicked.Add(this, &MediationController::OnRewardedClicked);
  LoadRewardedAd();
}

bool MediationController::IsLoadRewardedAd() const { return Service().IsReady(Kind::Rewarded); }

void MediationController::LoadRewardedAd() {
  Service().Load(Kind::Rewarded, Units().rewardedAdUnitId);
}

// Does not ask whether an ad is ready; the caller must have checked. BeginShow comes first so that
// the flag and start time are set before events of this show arrive.
void MediationController::ShowMediationRewarded(const std::string& placement) {
  BeginShow();
  Service().Show(Kind::Rewarded, placement);
}

void MediationController::OnRewardedLoaded(const AdInfo& /*ad*/) { rewardedRetryAttempt = 0; }

void MediationController::OnRewardedLoadFailed(Mediation::Error /*error*/) {
  RetryLater(rewardedRetryAttempt, &IMediationManager::LoadRewardedAd);
}

void MediationController::OnRewardedDisplayFailed(const AdInfo& /*ad*/) { LoadRewardedAd(); }

void MediationController::OnRewardedDisplayed(const AdInfo& ad) {
  AdEventLog::LogAdShowStart(GameService::FindAnalytics(), ad.placement, AdsType::Rewarded,
                             kPlatform, ad.networkName);
}

void MediationController::OnRewardedClicked(const AdInfo& ad) {
  DebugCustom::Log("Rewarded ad clicked");
  SendAttributionEvent("event_video_reward_clicked", "clicked_video");
  AdEventLog::LogAdButtonClicked(GameService::FindAnalytics(), ad.placement, AdsType::Rewarded,
                                 AdsStatus::LoadSucceeded);
}

// The reward hangs on this event and not on the ad closing, so a player who leaves before the
// service grants it gets none.
void MediationController::OnRewardReceived(const AdInfo& ad) {
  PayReward();
  AdEventLog::LogAdRewardReceived(GameService::FindAnalytics(), ad.placement, AdsType::Rewarded,
                                  kPlatform, ad.networkName);
}

// The report can come after the reload because only BeginShow changes the start time, so
// ShowDuration still spans this show, from the request to its closing.
void MediationController::OnRewardedHidden(const AdInfo& ad) {
  Log::Info("Rewarded ad dismissed");
  LoadRewardedAd();
  isAdsShowing = false;
  ReportShowCompleted(ad, AdsType::Rewarded);
}

// App-open

void MediationController::SetUpAppOpen() {
  auto& events = Service().Events(Kind::AppOpen);
  // Reloading on close means an ad can be ready for the next resume.
  events.hidden.Add(this, [](const AdInfo&) { LoadAppOpen(); });
  events.revenuePaid.Add(this, &MediationController::OnInterstitialRevenuePaid);
  LoadAppOpen();
}

// When no ad is ready this only requests one; nothing here opens it on arrival, so it waits for a
// later call.
void MediationController::ShowAdIfReady() {
  if (AdsHelper::IsNoAds()) return;
  if (Service().IsReady(Kind::AppOpen)) {
    Service().Show(Kind::AppOpen, {});
  } else {
    LoadAppOpen();
  }
}

// Only a return to the game gets past the first line. If a full-screen ad was up, the return is
// taken as coming from that ad and no app-open ad follows. Otherwise a native ad gets the first
// chance, and the mediation ad steps in when TryShowAds gives false.
void MediationController::OnApplicationPause(bool paused) {
  if (paused || AdsHelper::IsNoAds()) return;
  if (!isAdsShowing && !NativeAdsMananger::TryShowAds("AOA_resume", PlacementAdsNative::AOA)) {
    ShowAdIfReady();
  }
  // Cleared after the test, so one show holds back one resume at most, even if no hidden event
  // came in between. Under no-ads the early return leaves the flag to the hidden handlers.
  isAdsShowing = false;
}

// Banner

void MediationController::SetUpBanner() {
  if (AdsHelper::IsNoAds()) return;
  auto& events = Service().Events(Kind::Banner);
  events.loaded.Add(this, &MediationController::OnBannerLoaded);
  events.loadFailed.Add(this, [](Mediation::Error error) {
    Log::Info("Banner ad failed to load with error code: {}", engine::EnumName(error));
  });
  events.clicked.Add(this, [](const AdInfo&) { Log::Info("Banner ad clicked"); });
  events.revenuePaid.Add(this, [](const AdInfo& ad) {
    Log::Info("Banner ad revenue paid");
    ReportRevenueAs(ad, "banner");
  });
}

void MediationController::LoadBanner() {
  Service().CreateBanner(Units().bannerAdUnitId, engine::kBlack);
  ShowBanner();
}

void MediationController::HideBanner() { Service().SetViewVisible(Kind::Banner, false); }

// The result says nothing about whether an ad has loaded; IsBannerLoaded tells that.
bool MediationController::ShowBanner() {
  Service().SetViewVisible(Kind::Banner, true);
  return true;
}

float MediationController::GetHeightBannerView() const {
  const float height = Service().BannerHeight();
  Log::Info("bannerLayout ---- {}", height);
  return height;
}

void MediationController::OnBannerLoaded(const AdInfo& /*ad*/) {
  Log::Info("Banner ad loaded");
  isBannerLoaded = true;
  const auto native = NativeAdsMananger::Instance();
  // The mediation banner gives way only when the native manager exists, has a banner loaded and is
  // preferred. isBannerLoaded stays true, so a banner hidden here still counts as loaded.
  if (native && native->IsLoadedAds(PlacementAdsNative::BANNER) && PrefersNativeBanner()) {
    HideBanner();
  }
}

// Medium rectangle

void MediationController::SetUpMRec() {
  if (AdsHelper::IsNoAds()) return;
  Log::Info("init MREC-------------");
  Service().CreateMRec(Units().mrecAdUnitId,
                       MRecPosition(engine::Screen::Size(), Service().ScreenDensity()));
  auto& events = Service().Events(Kind::MRec);
  events.loaded.Add(this, &MediationController::OnMRecLoaded);
  events.loadFailed.Add(this, &MediationController::OnMRecLoadFailed);
  events.revenuePaid.Add(this, &MediationController::OnMRecRevenuePaid);
}

void MediationController::ShowMRecVisibility(bool isActive) {
  if (AdsHelper::IsNoAds()) return;
  Log::Info("{}", isActive ? "On Show MREC" : "On Hide MREC");
  Service().SetViewVisible(Kind::MRec, isActive);
  if (isActive && !isMRecLoaded) {
    SetUpMRec();
  } else {
    isMrecShowing = isActive;
  }
}

void MediationController::OnMRecLoaded(const AdInfo& /*ad*/) {
  Log::Info("MRecAdLoadedEvent");
  isMRecLoaded = true;
}

void MediationController::OnMRecLoadFailed(Mediation::Error /*error*/) {
  Log::Info("MRecAdLoadFailedEvent");
  isMRecLoaded = false;
}

// Passing the ad's own format leaves the impression unaltered.
void MediationController::OnMRecRevenuePaid(const AdInfo& ad) { ReportRevenueAs(ad, ad.adFormat); }

}  // namespace Zephlin
