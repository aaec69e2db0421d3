#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"

namespace Kelvro::Tire {

/// The tire's trails, by level.
class D_WheelTrail {
 public:
  explicit D_WheelTrail(std::vector<engine::Template> trails) : _dataTrail(std::move(trails)) {}

  /// A level outside the table is taken as the nearest. Null for an empty table.
  engine::Template GetTrail(int level) const;

 private:
  std::vector<engine::Template> _dataTrail;
};

/// Gives the tire the trail of the highest tier ever merged; none before the first.
class WheelTrailController : public engine::Component {
 public:
  engine::Ref<engine::Node> trailContainer;
  std::shared_ptr<const D_WheelTrail> dataTrail;

  void RefreshTrail();

 private:
  int currentTrailLevel = -1;
  engine::Ref<engine::Node> currentTrail;
};

}  // namespace Kelvro::Tire
