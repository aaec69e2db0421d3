#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace services {

/// Auctions each ad among several networks. It raises its events in later frames.
class Mediation {
 public:
  enum class Kind { Interstitial, Rewarded, AppOpen, Banner, MRec };
  enum class Error { NoFill, NoNetwork };

  struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string adFormat;
    double revenue = 0;  ///< US dollars.
  };

  struct AdEvents {
    engine::Event<const AdInfo&> loaded;
    engine::Event<Error> loadFailed;
    engine::Event<const AdInfo&> displayed;
    engine::Event<const AdInfo&> displayFailed;
    engine::Event<const AdInfo&> clicked;
    engine::Event<const AdInfo&> revenuePaid;
    engine::Event<const AdInfo&> rewardReceived;  ///< Before `hidden`.
    engine::Event<const AdInfo&> hidden;
  };

  engine::Event<> initialized;

  virtual ~Mediation() = default;

  AdEvents& Events(Kind kind) { return _events[static_cast<size_t>(kind)]; }

  virtual void SetUserId(const std::string& userId) = 0;
  virtual void Initialize(const std::vector<std::string>& adUnitIds) = 0;
  virtual std::string CountryCode() const = 0;
  /// Pixels per point, the unit of the views' positions and sizes.
  virtual float ScreenDensity() const = 0;

  // Full-screen ads. One that was shown must be loaded again; none loads before `Initialize`.
  virtual void Load(Kind kind, const std::string& adUnitId) = 0;
  virtual bool IsReady(Kind kind) const = 0;
  virtual void Show(Kind kind, const std::string& placement) = 0;

  // Views, which load by themselves and start hidden.
  /// At the bottom centre.
  virtual void CreateBanner(const std::string& adUnitId, engine::Color background) = 0;
  /// `topLeft` is measured from the top left of the screen.
  virtual void CreateMRec(const std::string& adUnitId, engine::Vec2 topLeft) = 0;
  virtual void SetViewVisible(Kind kind, bool visible) = 0;
  virtual float BannerHeight() const = 0;

 private:
  std::array<AdEvents, 5> _events;
};

}  // namespace services
