/*
 * Plays the parts of three ad services locally: answers come through a Latency, and ads are drawn
 * as test sheets. A mediation ad goes from Load to FinishLoad, which marks its slot loaded, then
 * through Show to Display, and the sheet's callbacks raise the closing events. Banners and
 * rectangles skip Show: they appear from RefreshView once their slot is both loaded and visible.
 * Whether a load succeeds is decided by AdLoadError, which both the mediation and the directly
 * asked ad consult when the answer is due.
 */
#include "services/sandbox/sandbox_ads.h"

#include "engine/core/enum_names.h"
#include "engine/core/environment.h"
#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "services/sandbox/sandbox_options.h"
#include "services/sandbox/test_sheets.h"

namespace services::sandbox {

namespace {

using Kind = Mediation::Kind;

/// Longer than the start takes, so that a load asked for meanwhile still finds its listeners.
constexpr float kLoadSeconds = 2 * Latency::kUsual;
/// The ad takes the screen in the next frame.
constexpr float kShowSeconds = 0;
constexpr float kUnitsPerPoint = 3;
constexpr engine::Vec2 kMRecPoints{300, 250};

struct Format {
  const char* name;
  const char* title;
};

// The array is indexed by the enum's value, so its rows must follow the order of Kind.
Format FormatOf(Kind kind) {
  constexpr Format kFormats[] = {{"INTER", "Interstitial ad"},
                                 {"REWARDED", "Rewarded ad"},
                                 {"APPOPEN", "App-open ad"},
                                 {"BANNER", "Banner"},
                                 {"MREC", "Medium rectangle"}};
  return kFormats[static_cast<size_t>(kind)];
}

bool IsView(Kind kind) { return kind == Kind::Banner || kind == Kind::MRec; }

class SandboxRewardedAd : public DirectNetwork::RewardedAd,
                          public std::enable_shared_from_this<SandboxRewardedAd> {
 public:
  explicit SandboxRewardedAd(bool networkStarted) : _networkStarted(networkStarted) {}

  void Load() override {
    // Captures plain this, so that letting go of the ad destroys _latency and with it the pending
    // load.
    _latency.Later(
        [this] {
          // A listener may drop the last reference, and the ad must outlast the event it is
          // raising.
          const auto keptAlive = shared_from_this();
          const auto error = AdLoadError(true);
          if (error || !_networkStarted) {
            loadFailed.Raise(error ? engine::EnumName(*error) : "NotStarted");
            return;
          }
          _revenue = engine::FormatShortest(SandboxOptions::Current().directRevenue);
          loaded.Raise();
        },
        kLoadSeconds);
  }

  void Show() override {
    // _revenue is tested first, so a call before the load has finished does not use up the one
    // showing.
    if (!_revenue || std::exchange(_used, true)) return;
    // The shared pointer keeps the ad and its _latency alive when the caller lets go before the
    // sheet opens.
    _latency.Later([self = shared_from_this()] { self->Display(); }, kShowSeconds);
  }

  std::optional<std::string> WinningRevenue() const override { return _revenue; }

 private:
  void Display() {
    ShowTestAd({.title = FormatOf(Kind::Rewarded).title,
                .source = "Direct network",
                .rewarded = true,
                .onClosed = [self = shared_from_this()](bool watched) {
                  if (watched) self->rewardEarned.Raise();
                  self->dismissed.Raise();
                }});
    shown.Raise();
  }

  Latency _latency;
  std::optional<std::string> _revenue;  ///< Set once it has loaded.
  bool _networkStarted;
  bool _used = false;
};

}  // namespace

// Gives the reason a load fails, or nothing. Being offline is tested before the fill switches, and
// a rewarded ad needs both of these on.
std::optional<Mediation::Error> AdLoadError(bool rewarded) {
  const SandboxOptions& options = SandboxOptions::Current();
  if (!engine::IsOnline()) return Mediation::Error::NoNetwork;
  if (!options.adFill || (rewarded && !options.rewardedFill)) return Mediation::Error::NoFill;
  return std::nullopt;
}

void SandboxMobileAds::Initialize(std::function<void(bool started)> done) {
  _latency.Later([done] { done(SandboxOptions::Current().nativeAds); });
}

void SandboxMediation::Initialize(const std::vector<std::string>& /*adUnitIds*/) {
  _started = true;
  _latency.Later([this] { initialized.Raise(); });
}

// A canvas scale of 0.5 gives 3 * 0.5 = 1.5 pixels per point.
float SandboxMediation::ScreenDensity() const {
  return kUnitsPerPoint * engine::Canvas::ScaleFactor();
}

void SandboxMediation::Load(Kind kind, const std::string& adUnitId) {
  Slot& slot = _slots[kind];
  // _started is tested first: a load asked for too early must not set loading, which nothing would
  // then clear.
  if (!_started || std::exchange(slot.loading, true)) return;
  slot.info = {.networkName = "Sandbox",
               .adUnitId = adUnitId,
               .adFormat = FormatOf(kind).name,
               .revenue = SandboxOptions::Current().mediationRevenue};
  _latency.Later([this, kind] { FinishLoad(kind); }, kLoadSeconds);
}

void SandboxMediation::FinishLoad(Kind kind) {
  Slot& slot = _slots[kind];
  // Cleared before the events, so a listener can call Load again at once.
  slot.loading = false;
  const auto error = AdLoadError(kind == Kind::Rewarded);
  // An ad still waiting to be shown survives a failed reload, and loaded is raised for it.
  if (error && !slot.loaded) {
    Events(kind).loadFailed.Raise(*error);
    return;
  }
  slot.loaded = true;
  Events(kind).loaded.Raise(slot.info);
  if (IsView(kind)) RefreshView(kind);
}

bool SandboxMediation::IsReady(Kind kind) const {
  const auto slot = _slots.find(kind);
  return slot != _slots.end() && slot->second.loaded;
}

void SandboxMediation::Show(Kind kind, const std::string& placement) {
  Slot& slot = _slots[kind];
  // Uses the ad up even when adDisplay is off; without a loaded ad the answer is displayFailed as
  // well.
  const bool works = std::exchange(slot.loaded, false) && SandboxOptions::Current().adDisplay;
  AdInfo info = slot.info;
  info.placement = placement;
  if (works) {
    _latency.Later([this, kind, info] { Display(kind, info); }, kShowSeconds);
  } else {
    _latency.Later([this, kind, info] { Events(kind).displayFailed.Raise(info); }, kShowSeconds);
  }
}

void SandboxMediation::Display(Kind kind, const AdInfo& info) {
  AdEvents& events = Events(kind);
  const bool rewarded = kind == Kind::Rewarded;
  ShowTestAd({.title = FormatOf(kind).title,
              .source = info.placement.empty() ? "Mediation" : "Mediation: " + info.placement,
              .rewarded = rewarded,
              .onClicked = [&events, info] { events.clicked.Raise(info); },
              .onClosed =
                  [&events, info, rewarded](bool watched) {
                    if (rewarded && watched) events.rewardReceived.Raise(info);
                    events.hidden.Raise(info);
                  }});
  events.displayed.Raise(info);
  events.revenuePaid.Raise(info);
}

void SandboxMediation::CreateBanner(const std::string& adUnitId, engine::Color background) {
  _bannerBackground = background;
  Load(Kind::Banner, adUnitId);
}

void SandboxMediation::CreateMRec(const std::string& adUnitId, engine::Vec2 topLeft) {
  _mrecTopLeft = topLeft;
  Load(Kind::MRec, adUnitId);
}

// Visibility and the load may come in either order, as FinishLoad refreshes the view too.
void SandboxMediation::SetViewVisible(Kind kind, bool visible) {
  _slots[kind].visible = visible;
  RefreshView(kind);
}

void SandboxMediation::RefreshView(Kind kind) {
  Slot& slot = _slots[kind];
  if (!slot.visible || !slot.loaded) {
    // Hiding destroys the view; the next showing builds a new one, which reports revenue again.
    engine::Destroy(std::exchange(slot.view, nullptr));
  } else if (!slot.view) {
    const float density = ScreenDensity();
    slot.view = kind == Kind::Banner
                    ? ShowTestBanner("Mediation", _bannerBackground)
                    : ShowTestRectangle(_mrecTopLeft * density, kMRecPoints * density);
    _latency.Later([this, kind, info = slot.info] { Events(kind).revenuePaid.Raise(info); });
  }
}

// Canvas units to points; the canvas scale cancels out.
float SandboxMediation::BannerHeight() const { return kTestBannerHeight / kUnitsPerPoint; }

std::shared_ptr<DirectNetwork::RewardedAd> SandboxDirectNetwork::CreateRewardedAd(
    const std::string& /*slotId*/) {
  return std::make_shared<SandboxRewardedAd>(_started);
}

}  // namespace services::sandbox
