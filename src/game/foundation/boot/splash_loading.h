#pragma once

#include "game/foundation/boot/boot_loader.h"

class UMPSdkManager;

namespace DoveZidu::Utility::Loading {

/// Gets the consent, gives the services a moment, starts the ads and loads the game.
class SplashLoading : public BootLoader {
 public:
  /// Seconds. The wait for the services spends it, and the bar's first fill takes the rest.
  float durationTime = 0;
  engine::Ref<UMPSdkManager> uMPSdkManager;

 private:
  void Awake() override;
  void Start() override;
  engine::Routine WaitForServices();
  engine::Task<> Load();
  engine::Task<> Fill(float amount, float seconds);
  static void ShowAOA();
};

}  // namespace DoveZidu::Utility::Loading
