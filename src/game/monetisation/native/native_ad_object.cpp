/*
 * Runs one native ad unit through a cycle of load, show, close and reload. Init connects the
 * library's callbacks and starts the first load; from then on ReceiveMessage routes each message
 * to a handler, which updates the loaded and showing flags. A failed load or a closed ad schedules
 * the next load, with a delay taken from the retry count.
 */
#include "game/monetisation/native/native_ad_object.h"

#include "engine/core/log.h"
#include "game/monetisation/ads/ad_rules.h"

using engine::Action;

namespace {

constexpr int kCloseDelay = 3;  ///< Seconds before a full-screen ad can be closed.

}  // namespace

struct NativeAdObject::Callback {
  const char* name;
  void (NativeAdBridge::*registerName)(Text);
  void (NativeAdObject::*handle)(Text);
};

// Each name is used twice, to register with the library and to match its messages, so the two
// cannot drift apart. The header fixes the size at six: a seventh entry does not compile until
// that is raised, and a missing one would leave null pointers in the table.
const NativeAdObject::Callback NativeAdObject::kCallbacks[] = {
    {"OnNativeAdLoaded", &NativeAdBridge::SetAdLoadedListener, &NativeAdObject::OnNativeAdLoaded},
    {"OnNativeAdOpened", &NativeAdBridge::SetAdOpenedListener, &NativeAdObject::OnNativeAdOpened},
    {"OnNativeAdLoadFail", &NativeAdBridge::SetAdLoadFailListener,
     &NativeAdObject::OnNativeAdLoadFail},
    {"OnNativeAdClosed", &NativeAdBridge::SetAdClosedListener, &NativeAdObject::OnNativeAdClosed},
    {"OnNativeAdPaid", &NativeAdBridge::SetAdPaidListener, &NativeAdObject::OnNativeAdPaid},
    {"OnNativeAdClick", &NativeAdBridge::SetAdClickListener, &NativeAdObject::OnNativeAdClick},
};

void NativeAdObject::Init(Text adId) {
  _adId = adId;
  // The bridge registers the node by name, so the node must have its final name by now. Listeners
  // follow before LoadAd, so that the first result has somewhere to go.
  _bridge = NativeAdBridge(node);
  for (const Callback& callback : kCallbacks) (_bridge.*callback.registerName)(callback.name);
  LoadAd();
}

bool NativeAdObject::ReceiveMessage(std::string_view method, Text text) {
  for (const Callback& callback : kCallbacks) {
    if (method != callback.name) continue;
    (this->*callback.handle)(text);
    return true;
  }
  return false;
}

void NativeAdObject::LoadAd() {
  if (!_isAdLoaded) _bridge.LoadNativeAd(_adId);
}

void NativeAdObject::DelayLoadAd() {
  // The delay uses the count before it goes up: RetryDelay(0) first, then RetryDelay(1). LoadAd
  // tests the flag when the timer fires, so a reload that comes due after an ad has loaded does
  // nothing.
  CallAfter(Zephlin::RetryDelay(_retryAttempt), [this] { LoadAd(); });
  _retryAttempt = engine::SaturatingAdd(_retryAttempt, 1);
}

// On failure the callbacks passed in are dropped and those of the earlier show stay.
bool NativeAdObject::PrepareShow(Action onAdOpened, Action onAdClosed) {
  if (!_isAdLoaded) {
    DelayLoadAd();
    return false;
  }
  _onAdOpened = std::move(onAdOpened);
  _onAdClosed = std::move(onAdClosed);
  return true;
}

bool NativeAdObject::ShowAd(Text placement, Action onAdOpened, Action onAdClosed) {
  if (!PrepareShow(std::move(onAdOpened), std::move(onAdClosed))) return false;
  _bridge.ShowNativeAd(placement, kCloseDelay);
  return true;
}

bool NativeAdObject::ShowAdDouble(Text placement, Text extraAdId, Action onAdOpened,
                                  Action onAdClosed) {
  if (!PrepareShow(std::move(onAdOpened), std::move(onAdClosed))) return false;
  _bridge.ShowNativeAdDouble(placement, extraAdId, kCloseDelay);
  return true;
}

bool NativeAdObject::ShowAdCollapsible(Text placement, int closeDelay, int clickDelay,
                                       Action onAdOpened, Action onAdClosed) {
  if (!PrepareShow(std::move(onAdOpened), std::move(onAdClosed))) return false;
  _bridge.ShowNativeAdCollapsible(placement, closeDelay, clickDelay);
  return true;
}

void NativeAdObject::ShowAdBanner(int refreshInterval, Action onAdOpened, Action onAdClosed,
                                  NativeBannerPosition bannerPosition) {
  // Tested before PrepareShow, which would otherwise schedule a reload; past this line it only
  // stores the callbacks.
  if (!_isAdLoaded) return;
  PrepareShow(std::move(onAdOpened), std::move(onAdClosed));
  _bridge.ShowNativeAdBanner(refreshInterval, static_cast<int>(bannerPosition));
}

void NativeAdObject::LogMessage(Text message) const {
  engine::Log::Info("[NativeAd] [{}] {}", _adId, message);
}

void NativeAdObject::OnNativeAdLoaded(Text message) {
  OnAdLoaded.Raise();
  _isAdLoaded = true;
  _retryAttempt = 0;
  LogMessage(message);
}

void NativeAdObject::OnNativeAdOpened(Text message) {
  engine::CallIfSet(_onAdOpened);
  _isShowingAd = true;
  LogMessage(message);
}

void NativeAdObject::OnNativeAdLoadFail(Text message) {
  OnAdLoadFail.Raise();
  // Must be false by the time the reload is due, or LoadAd would skip it.
  _isAdLoaded = false;
  LogMessage(message);
  DelayLoadAd();
}

void NativeAdObject::OnNativeAdPaid(Text message) {
  // Subscribers get the message as the library sent it; only the log line has the prefix.
  OnAdPaid.Raise(message);
  LogMessage("AdPaid " + message);
}

void NativeAdObject::OnNativeAdClosed(Text message) {
  engine::CallIfSet(_onAdClosed);
  // A shown ad is used up, so the unit counts as empty until the scheduled reload succeeds. The
  // closed callback has already run and still saw the ad as loaded and showing.
  _isAdLoaded = false;
  _isShowingAd = false;
  DelayLoadAd();
  LogMessage(message);
}
