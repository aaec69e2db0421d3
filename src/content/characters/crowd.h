#pragma once

#include <functional>
#include <vector>

#include "content/worlds/world_look.h"
#include "engine/scene/node.h"

namespace content {

inline constexpr float kCharacterDrawDistance = 85;

/// On a track: keeps characters in being only while the tire is near, since a long map has places
/// for hundreds.
class Crowd : public engine::Component {
 public:
  /// Fills a new child of the character's place. It returns the node that shows how far the
  /// character has strayed from there.
  using Builder = std::function<engine::Ref<engine::Node>(engine::Ref<engine::Node>, World)>;

  World world = World::City;

  /// `place` lies below a crowd, and may move.
  static void Enlist(engine::Ref<engine::Node> place, Builder builder);

 private:
  struct Member {
    engine::Ref<engine::Node> place;
    Builder builder;
    engine::Ref<engine::Node> character = {};
    engine::Ref<engine::Node> body = {};
  };

  void OnEnable() override { StartRoutine(Watch()); }
  engine::Routine Watch();
  void Review(Member& member, float tireZ) const;

  std::vector<Member> _members;
};

}  // namespace content
