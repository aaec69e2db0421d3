#pragma once

#include <map>

#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace Kelvro::Merge {

class Tire;
class TireVisual;

struct TireInfo {
  engine::TemplateOf<Tire> tireTemplate;
  engine::TemplateOf<TireVisual> visualTemplate;  ///< For reward tires.
  int priceWhenSell = 0;
  engine::SpritePtr iconTire;
  engine::SpritePtr iconTireLevel;
};

/// The tire tiers, which count from 1. Each lookup gives null for a tier without an entry.
struct D_TemplateContainer {
  int maxTier = 0;  ///< Two tires of this tier do not merge.
  std::map<int, TireInfo> dictTemplateBasedOnLevel;

  const TireInfo* TryGetTireInfo(int level) const {
    const auto found = dictTemplateBasedOnLevel.find(level);
    return found == dictTemplateBasedOnLevel.end() ? nullptr : &found->second;
  }
  engine::TemplateOf<Tire> TryGetTire(int level) const {
    const TireInfo* info = TryGetTireInfo(level);
    return info ? info->tireTemplate : engine::TemplateOf<Tire>();
  }
  engine::TemplateOf<TireVisual> TryGetTireVisual(int level) const {
    const TireInfo* info = TryGetTireInfo(level);
    return info ? info->visualTemplate : engine::TemplateOf<TireVisual>();
  }
};

}  // namespace Kelvro::Merge
