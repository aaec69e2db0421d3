/*
 * Plays the Java side of a native ad library. Calls come in by method name with variant arguments,
 * and events go back as messages to a listener node, whose name and methods the game has to set
 * before the events fire. Loads, shows and banner refreshes run later through the latency member,
 * and test sheets stand in for the ads. A class, field or method that it does not know throws
 * std::invalid_argument.
 */
#include "services/sandbox/sandbox_java_bridge.h"

#include <map>
#include <stdexcept>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/ui/canvas.h"
#include "services/sandbox/sandbox_ads.h"
#include "services/sandbox/test_sheets.h"

namespace services::sandbox {

namespace {

constexpr double kFullScreenRevenue = 0.009;  ///< US dollars.
constexpr double kBannerRevenue = 0.0002;

[[noreturn]] void ThrowUnknown(std::string_view name) {
  throw std::invalid_argument("the Java side knows no " + std::string(name));
}

// Serves as a handle to pass around; calling any method on it throws.
class Activity : public JavaObject {
  JavaValue Call(std::string_view method, const std::vector<JavaValue>& /*arguments*/) override {
    ThrowUnknown(method);
  }
};

class NativeAdLibrary : public JavaObject, public std::enable_shared_from_this<NativeAdLibrary> {
 public:
  JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments) override {
    // Reads the argument only when a branch asks for it, so methods without arguments work. A
    // missing argument or one of another type throws.
    const auto text = [&] { return std::get<std::string>(arguments.at(0)); };
    if (method == "getBannerHeight") {
      return engine::RoundToInt(kTestBannerHeight * engine::Canvas::ScaleFactor());
    }
    if (method == "setListenerObject") {
      _listenerNode = text();
    } else if (method.starts_with("setAd") && method.ends_with("Listener")) {
      _listenerMethods[std::string(method)] = text();
    } else if (method == "loadNativeAd") {
      Load(text());
    } else if (method == "showNativeAd" || method == "showNativeAdDouble" ||
               method == "showNativeAdCollapsible") {
      // The placement is copied out now, because the arguments are a reference that may be gone
      // when the callback runs.
      _latency.Later([this, placement = text()] { ShowFullScreen(placement); }, 0);
    } else if (method == "showNativeAdBanner") {
      ShowBanner(std::get<int>(arguments.at(0)));
    } else if (method == "closeNativeAdBanner") {
      CloseBanner();
    } else if (method != "init" && method != "closeCollapsibleAd") {
      // Two names, init and closeCollapsibleAd, are accepted and do nothing; other unmatched ones
      // end here.
      ThrowUnknown(method);
    }
    return {};
  }

 private:
  void Send(const std::string& event, const std::string& text) {
    // Rebuilds the setter's name as the key: the event Paid finds the method that was stored by
    // setAdPaidListener.
    JavaBridge::SendMessage(_listenerNode, _listenerMethods["setAd" + event + "Listener"], text);
  }

  void SendPaid(const std::string& format, const std::string& placement, double revenue) {
    Send("Paid", engine::WriteJson({{"AdFormat", format},
                                    {"AdUnitIdentifier", _adUnitId},
                                    {"CountryCode", "US"},
                                    {"NetworkName", "Sandbox"},
                                    {"Placement", placement},
                                    {"Revenue", revenue}}));
  }

  void Load(const std::string& adUnitId) {
    // Kept at once, and reported by later paid events, banners included. The outcome of the load
    // is decided after the delay, from the options as they are then.
    _adUnitId = adUnitId;
    _latency.Later([this] {
      const auto error = AdLoadError(false);
      error ? Send("LoadFail", engine::EnumName(*error)) : Send("Loaded", "Loaded");
    });
  }

  void ShowFullScreen(const std::string& placement) {
    // The sheet's callbacks hold this reference, so the library stays alive until the ad closes,
    // even if the game has let go of it. This needs an object owned by a shared_ptr, as Create
    // makes it.
    const auto self = shared_from_this();
    ShowTestAd({.title = "Native ad",
                .source = "Native library: " + placement,
                .onClicked = [self] { self->Send("Click", "Clicked"); },
                .onClosed = [self](bool) { self->Send("Closed", "Closed"); }});
    Send("Opened", "Opened");
    SendPaid("NATIVE", placement, kFullScreenRevenue);
  }

  void ShowBanner(int refreshSeconds) {
    // While a banner is up, a second call changes nothing, not even the refresh interval.
    if (_banner) return;
    _banner = ShowTestBanner("Native library");
    // The callback keeps its own reference to the node, which tests false once the node is
    // destroyed. A banner closed during the delay therefore sends no Opened, and a newer one is
    // not mistaken for it.
    _latency.Later([this, banner = _banner, refreshSeconds] {
      if (banner) Send("Opened", "Opened");
      RefreshBanner(banner, refreshSeconds);
    });
  }

  /// Each refresh is one more paid impression.
  void RefreshBanner(engine::Ref<engine::Node> banner, int seconds) {
    if (!banner) return;
    // An ad that would not load skips this payment but not the next refresh. An interval of 30
    // pays at once and then every 30 seconds while the banner lives; 0 or less pays once.
    if (!AdLoadError(false)) SendPaid("NATIVE_BANNER", "banner", kBannerRevenue);
    if (seconds <= 0) return;
    _latency.Later([this, banner, seconds] { RefreshBanner(banner, seconds); }, float(seconds));
  }

  void CloseBanner() {
    if (!_banner) return;
    // Clears the member along with the node, so a new banner can be shown before Closed is sent.
    engine::Destroy(std::exchange(_banner, nullptr));
    _latency.Later([this] { Send("Closed", "Closed"); });
  }

  Latency _latency;
  std::string _listenerNode;
  std::map<std::string, std::string> _listenerMethods;  ///< By the name of their setter.
  std::string _adUnitId;
  engine::Ref<engine::Node> _banner;
};

}  // namespace

JavaObjectPtr SandboxJavaBridge::Create(std::string_view className) {
  if (className != "com.qd.fullscreennative.NativeAdManager") ThrowUnknown(className);
  return std::make_shared<NativeAdLibrary>();
}

JavaValue SandboxJavaBridge::GetStaticField(std::string_view className, std::string_view field) {
  if (className != kPlayerClass || field != kActivityField) ThrowUnknown(field);
  return JavaObjectPtr(std::make_shared<Activity>());
}

}  // namespace services::sandbox
