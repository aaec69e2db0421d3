/*
 * Forwards each call unchanged to one animator, keeping no state besides the reference to it.
 */
#pragma once

#include <string>

#include "engine/anim/animator.h"

namespace Kelvro {

/// Sets an animator's parameters, for wiring to events.
class KelvroAnim : public engine::Component {
 public:
  // Must be set before a handler runs, as the handlers use it unchecked.
  engine::Ref<engine::Animator> animator;

  void SetFloat(const std::string& animParam, float value) { animator->SetFloat(animParam, value); }
  void SetBool(const std::string& animParam, bool value) { animator->SetBool(animParam, value); }
  void SetInt(const std::string& animParam, int value) { animator->SetInt(animParam, value); }
  void SetTrigger(const std::string& animParam) { animator->SetTrigger(animParam); }
  // Switches the animator itself, not this component.
  void ToggleEnable(bool isOn) { animator->SetEnabled(isOn); }
};

}  // namespace Kelvro
