/*
 * Moves the nodes below an animator by keyframe clips and blends from one state to the next. Awake
 * gathers the nodes that the clips name, with their rest poses, and enters the initial state. Each
 * Update takes at most one due transition, advances the clocks and poses the bones. Parameters and
 * triggers are only stored when set and are read at the next Update. CrossFade has to come before
 * any posing, as it picks each bone's track.
 */
#include "engine/anim/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Vec3 Evaluate(const std::vector<AnimationClip::Key>& keys, float time, Vec3 atRest) {
  if (keys.empty()) return atRest;
  const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationClip::Key::time);
  if (next == keys.begin()) return next->value;
  const auto previous = std::prev(next);
  if (next == keys.end()) return previous->value;
  return Lerp(previous->value, next->value, InverseLerp(previous->time, next->time, time));
}

}  // namespace

void Animator::SetBool(const std::string& name, bool value) { _parameters[name] = value; }

void Animator::SetInt(const std::string& name, int value) { _parameters[name] = value; }

void Animator::SetFloat(const std::string& name, float value) { _parameters[name] = value; }

void Animator::SetTrigger(const std::string& name) { _triggers.insert(name); }

void Animator::CrossFade(const std::string& state, float seconds) {
  const auto found = states.find(state);
  if (found == states.end() || !found->second) {
    return Log::Error("The animator of {} has no state \"{}\"", node->name, state);
  }
  _state = found->first;
  _clip = found->second;
  _time = 0;
  _fade = _fadeLeft = seconds;
  _settled = false;
  // The fade starts from where the nodes stand now, so a change in the middle of another fade does
  // not jump. The track pointers lead into `_clip`, which keeps them alive.
  for (Bone& bone : _bones) {
    if (!bone.node) continue;
    bone.fadeStart = {bone.node->LocalPosition(), bone.node->LocalRotation(),
                      bone.node->LocalScale()};
    const auto track = std::ranges::find(_clip->tracks, bone.name, &AnimationClip::Track::nodeName);
    bone.track = track == _clip->tracks.end() ? nullptr : &*track;
  }
}

void Animator::Awake() {
  for (const auto& [state, clip] : states) {
    if (!clip) continue;
    for (const AnimationClip::Track& track : clip->tracks) {
      // Several clips may move the same node, which must be listed once or it would be posed twice
      // a frame.
      if (std::ranges::find(_bones, track.nodeName, &Bone::name) != _bones.end()) continue;
      if (const Ref<Node> bone = node->Find(track.nodeName)) {
        _bones.push_back({track.nodeName,
                          bone,
                          {bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()}});
      }
    }
  }
  if (!CurrentState().empty()) CrossFade(CurrentState(), 0);
}

void Animator::Update() {
  TakeTransition();
  if (!_clip || _settled) return;
  // Time runs on while culled, so the animator comes back in step. `speed` changes the clip's pace
  // but not the fade's.
  _time += Time::Delta() * speed;
  _fadeLeft -= Time::Delta();
  if (IsCulled()) return;

  const bool wraps = _clip->loop && _clip->duration > 0;
  const double clipTime = wraps ? std::fmod(_time, _clip->duration) : _time;
  // With a fade of 0.2 seconds and 0.05 left the weight is 0.75. A fade of 0 never reaches the
  // division.
  const float weight = _fadeLeft > 0 ? 1 - _fadeLeft / _fade : 1;
  for (const Bone& bone : _bones) {
    if (bone.node) PoseBone(bone, std::min(static_cast<float>(clipTime), _clip->duration), weight);
  }
  _settled = !wraps && _time >= _clip->duration && weight == 1;
}

// The order of the list is the priority: the first due transition that changes state ends the
// search.
void Animator::TakeTransition() {
  for (const Transition& transition : transitions) {
    if (!IsDue(transition)) continue;
    _triggers.erase(transition.parameter);
    // A trigger for the state it is in is used up, or it would fire after the next change.
    if (!transition.from.empty() || transition.to != _state) {
      return CrossFade(transition.to, transition.fade);
    }
  }
}

bool Animator::IsDue(const Transition& transition) const {
  if (!transition.from.empty() && transition.from != _state) return false;
  if (transition.parameter.empty()) return _clip && _time >= _clip->duration;
  if (_triggers.contains(transition.parameter)) return true;
  if (const auto found = _parameters.find(transition.parameter); found != _parameters.end()) {
    // The types must match as well as the values: an int 1 does not equal `true`.
    return found->second == transition.equals;
  }
  // A parameter that was never set counts as false or zero.
  return std::visit([](auto value) { return value == decltype(value){}; }, transition.equals);
}

bool Animator::IsCulled() const {
  if (cullDistance <= 0) return false;
  const Ref<Camera> camera = Camera::Main();
  return camera && glm::distance(camera->node->Position(), node->Position()) > cullDistance;
}

void Animator::PoseBone(const Bone& bone, float clipTime, float weight) const {
  // Tracks are relative to rest, so a bone that the current clip does not move fades back to its
  // rest pose.
  Stance stance = bone.rest;
  if (bone.track) {
    stance.position += Evaluate(bone.track->offset, clipTime, Vec3(0));
    stance.rotation *= Euler(Evaluate(bone.track->degrees, clipTime, Vec3(0)));
    stance.scale *= Evaluate(bone.track->scale, clipTime, Vec3(1));
  }
  if (weight < 1) {
    stance = {Lerp(bone.fadeStart.position, stance.position, weight),
              Slerp(bone.fadeStart.rotation, stance.rotation, weight),
              Lerp(bone.fadeStart.scale, stance.scale, weight)};
  }
  bone.node->SetLocalPose(stance.position, stance.rotation);
  if (stance.scale != bone.node->LocalScale()) bone.node->SetLocalScale(stance.scale);
}

}  // namespace engine
