#pragma once

#include <map>
#include <memory>
#include <set>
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
  /// Relative to the node's rest pose, in straight lines between keys of rising time; a channel
  /// without keys stays at rest.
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
/// The rest pose is the one that the nodes have when it wakes.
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
  /// Farther than this from the main camera it leaves the nodes alone; 0 means never.
  float cullDistance = 0;

  void SetBool(const std::string& name, bool value);
  void SetInt(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  /// True until a transition takes it.
  void SetTrigger(const std::string& name);
  /// An unknown state logs an error.
  void CrossFade(const std::string& state, float seconds);
  const std::string& CurrentState() const { return _state.empty() ? initialState : _state; }

 private:
  struct Stance {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  struct Bone {
    std::string name;
    Ref<Node> node;
    Stance rest;
    Stance fadeStart;
    const AnimationClip::Track* track = nullptr;  ///< Of the current clip.
  };

  void Awake() override;
  void Update() override;
  void TakeTransition();
  bool IsDue(const Transition& transition) const;
  bool IsCulled() const;
  void PoseBone(const Bone& bone, float clipTime, float weight) const;

  std::map<std::string, Parameter> _parameters;
  std::set<std::string> _triggers;
  std::vector<Bone> _bones;
  std::string _state;
  std::shared_ptr<const AnimationClip> _clip;
  double _time = 0;  ///< Seconds of the clip since the state was entered.
  float _fade = 0;
  float _fadeLeft = 0;
  bool _settled = false;  ///< The last pose of a clip that does not loop is in place.
};

}  // namespace engine
