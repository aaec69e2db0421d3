#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Keyframes for the local transforms of named descendants. Shared between animators.
struct AnimationClip {
  struct Key {
    float time = 0;
    Vec3 value;
  };
  /// Relative to the node's rest pose; a channel without keys stays at rest.
  struct Track {
    std::string nodeName;
    std::vector<Key> offset = {};
    std::vector<Key> degrees = {};  ///< Euler angles.
    std::vector<Key> scale = {};
  };

  float duration = 1;
  bool loop = true;
  std::vector<Track> tracks;
};

/// Plays one clip per named state and cross-fades between states as its parameters change.
class Animator : public Component {
 public:
  using Parameter = std::variant<bool, int, float>;

  struct Transition {
    std::string from;  ///< Empty: from any other state.
    std::string to;
    std::string parameter;  ///< Empty: when the clip has played through.
    Parameter equals = true;
    float fade = 0.15f;  ///< Seconds.
  };

  std::map<std::string, std::shared_ptr<const AnimationClip>> states;
  std::string initialState;
  std::vector<Transition> transitions;
  float speed = 1;

  void SetBool(const std::string& name, bool value);
  void SetInt(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  /// True until a transition takes it.
  void SetTrigger(const std::string& name);
  void CrossFade(const std::string& state, float seconds);
  const std::string& CurrentState() const;
};

}  // namespace engine
