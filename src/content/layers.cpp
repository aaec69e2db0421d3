/*
 * Switches contact off for each pair of the 32 layers, then on for the listed pairs, so a layer
 * missing from the list, such as kShopPreview, meets nothing. The loops can't be swapped: the
 * first would wipe out the list.
 */
#include "content/layers.h"

#include <utility>

#include "engine/physics/physics.h"

namespace content {

void SetUpLayerContacts() {
  using namespace layer;
  constexpr int kLayerCount = 32;
  constexpr std::pair<int, int> kMeetings[] = {
      {kDefault, kDefault}, {kDefault, kGround}, {kDefault, kTire},
      {kTire, kGround},     {kTire, kObstacle},  {kTire, kCharacter},
      {kDebris, kGround},   {kDebris, kDebris},  {kSplinter, kGround},
  };
  for (int first = 0; first < kLayerCount; ++first) {
    // Starting at `first` visits a pair once and includes a layer with itself.
    for (int second = first; second < kLayerCount; ++second) {
      engine::Physics::SetLayersMeet(first, second, false);
    }
  }
  for (const auto& [first, second] : kMeetings) engine::Physics::SetLayersMeet(first, second, true);
}

}  // namespace content
