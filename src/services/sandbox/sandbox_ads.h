/*
 * Declares three local ad services behind the game's ad interfaces. The mediation one does most of
 * the work: it keeps a slot for an ad kind, which carries the ad from loading to loaded and holds
 * the node of its view. The banner colour and the MRec position are stored beside the slots.
 * AdLoadError stands apart from the classes because the Java bridge's native ads ask it too.
 */
#pragma once

#include <map>

#include "engine/scene/node.h"
#include "services/direct_network.h"
#include "services/mediation.h"
#include "services/mobile_ads.h"
#include "services/sandbox/latency.h"

namespace services::sandbox {

/// Why an ad would fail to load now, or nothing when it would load.
std::optional<Mediation::Error> AdLoadError(bool rewarded);

class SandboxMobileAds : public MobileAds {
 public:
  void Initialize(std::function<void(bool started)> done) override;

 private:
  Latency _latency;
};

class SandboxMediation : public Mediation {
 public:
  void SetUserId(const std::string& /*userId*/) override {}
  void Initialize(const std::vector<std::string>& adUnitIds) override;
  // The same country as in the paid events of the Java bridge's native ads.
  std::string CountryCode() const override { return "US"; }
  float ScreenDensity() const override;

  void Load(Kind kind, const std::string& adUnitId) override;
  bool IsReady(Kind kind) const override;
  void Show(Kind kind, const std::string& placement) override;

  void CreateBanner(const std::string& adUnitId, engine::Color background) override;
  void CreateMRec(const std::string& adUnitId, engine::Vec2 topLeft) override;
  void SetViewVisible(Kind kind, bool visible) override;
  float BannerHeight() const override;

 private:
  struct Slot {
    AdInfo info;
    bool loading = false;
    bool loaded = false;
    bool visible = false;  ///< A view shows as soon as it is also loaded.
    engine::Ref<engine::Node> view;
  };

  void FinishLoad(Kind kind);
  void Display(Kind kind, const AdInfo& info);
  void RefreshView(Kind kind);

  Latency _latency;
  bool _started = false;
  // Keyed by kind, not by ad unit, so two units of one kind share a slot.
  std::map<Kind, Slot> _slots;
  engine::Color _bannerBackground;
  engine::Vec2 _mrecTopLeft;
};

class SandboxDirectNetwork : public DirectNetwork {
 public:
  // Completes within the call, with no delay or callback to wait for.
  void Initialize(const Configuration& /*configuration*/) override { _started = true; }
  std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& slotId) override;

 private:
  bool _started = false;
};

}  // namespace services::sandbox
