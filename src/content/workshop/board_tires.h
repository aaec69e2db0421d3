#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "game/merge/board/d_template_container.h"

namespace Kelvro::Merge {
class RewardTire;
}

namespace content::workshop {

using TireTiers = std::shared_ptr<const Kelvro::Merge::D_TemplateContainer>;

/// Every tier as it lies on the board, with its number on a badge.
TireTiers MakeTireTiers();
engine::TemplateOf<Kelvro::Merge::RewardTire> RewardTireTemplate(const TireTiers& tiers);
/// The burst of smoke and stars in which two tires become one.
engine::Template MergePuffTemplate();

}  // namespace content::workshop
