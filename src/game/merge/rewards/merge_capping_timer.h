#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Kelvro::Merge {

/// Seconds of game time between two reward tires of the same kind.
struct D_MergeCappingTimer {
  float cappingTimeRewardOnEnter = 0;
  float cappingTimeRwAfterMerged = 0;

  float CappingTimeRewardOnEnter() const { return cappingTimeRewardOnEnter; }
  float CappingTimeRwAfterMerged() const { return cappingTimeRwAfterMerged; }
};

/// Paces the reward tires that are offered on entering the workshop and after a merge. It counts in
/// every game state.
class MergeCappingTimer : public engine::Component {
 public:
  std::shared_ptr<const D_MergeCappingTimer> data;

  bool IsRewardTireOnEnter() const { return _rewardTireOnEnter.due; }
  bool IsRwTireAfterMerged() const { return _rwTireAfterMerged.due; }

  /// Makes the reward on entering due at once.
  void RefreshRewardTireOnEnter() { _rewardTireOnEnter = {.due = true}; }
  void ResetRewardTire() { _rewardTireOnEnter = {}; }
  void ResetRewardTireAfterMerged() { _rwTireAfterMerged = {}; }

 private:
  struct Cooldown {
    bool due = false;
    float elapsed = 0;

    void Advance(float cappingTime) {
      if (due) return;
      elapsed += engine::Time::Delta();
      if (elapsed >= cappingTime) *this = {.due = true};
    }
  };

  void Start() override { ResetRewardTire(); }
  void Update() override {
    _rewardTireOnEnter.Advance(data->CappingTimeRewardOnEnter());
    _rwTireAfterMerged.Advance(data->CappingTimeRwAfterMerged());
  }

  Cooldown _rewardTireOnEnter;
  Cooldown _rwTireAfterMerged;
};

}  // namespace Kelvro::Merge
