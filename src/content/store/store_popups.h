/*
 * Declares what builds the store's popups: an offer template from a pack design, and a reward
 * popup under a canvas.
 */
#pragma once

#include "content/store/store_data.h"

namespace Quorvane::Monetization {
class UiRewardGranter;
}

namespace content {

Quorvane::OfferPopupTemplate PackPopup(const PackDesign& design);

/// Starts hidden.
engine::Ref<Quorvane::Monetization::UiRewardGranter> AddRewardPopup(
    engine::Ref<engine::Node> canvas);

}  // namespace content
