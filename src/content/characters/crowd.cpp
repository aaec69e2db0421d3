/*
 * Builds and destroys characters as the tire passes their places. `Enlist` stores a place with its
 * builder, and a routine reviews each member every tenth of a second against the tire's z.
 */
#include "content/characters/crowd.h"

#include "engine/scene/template.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/tire/wheel_controller.h"

namespace content {

using namespace engine;

namespace {

constexpr float kReviewSeconds = 0.1f;
/// The margin is for what the fastest tire covers between two reviews.
constexpr float kReachAhead = kCharacterDrawDistance + 15;
constexpr float kReachBehind = 25;

}  // namespace

void Crowd::Enlist(Ref<Node> place, Builder builder) {
  // The place must already hang below a crowd, as the result is used unchecked.
  place->GetInParents<Crowd>()->_members.push_back({place, std::move(builder)});
}

Routine Crowd::Watch() {
  while (true) {
    co_await Seconds(kReviewSeconds);
    const auto run = GameQuorvaneController::Instance();
    const float tireZ = run->wheelController->node->Position().z;
    for (Member& member : _members) Review(member, tireZ);
  }
}

void Crowd::Review(Member& member, float tireZ) const {
  const auto isNear = [tireZ](Ref<Node> at) {
    // Covers a body that was not built yet.
    if (!at) return false;
    // Near means from 25 behind the tire to 100 ahead of it, the draw distance of 85 plus the
    // margin.
    const float lead = at->Position().z - tireZ;
    return lead > -kReachBehind && lead < kReachAhead;
  };
  if (member.character) {
    // Both must be out of range, so a character thrown far ahead of its place stays while its body
    // is still in view.
    if (!isNear(member.place) && !isNear(member.body)) Destroy(member.character);
  } else if (isNear(member.place)) {
    member.character = Build(member.place, "Character",
                             [&](Ref<Node> root) { member.body = member.builder(root, world); });
  }
}

}  // namespace content
