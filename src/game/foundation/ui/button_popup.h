#pragma once

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace Quorvane {

/// The base of components that act on a button's click, for as long as they are enabled.
class ButtonPopup : public engine::Component {
 public:
  engine::Ref<engine::Button> targetButton;  ///< None: the button on this node.

  virtual void Reset() { targetButton = node->Get<engine::Button>(); }

 protected:
  void Awake() override {
    if (!targetButton) ButtonPopup::Reset();
  }
  void OnEnable() override {
    if (targetButton) targetButton->onClick.Add(this, &ButtonPopup::HandleButtonClicked);
  }
  void OnDisable() override {
    if (targetButton) targetButton->onClick.Remove(this, &ButtonPopup::HandleButtonClicked);
  }

  virtual void OnButtonClicked() = 0;

 private:
  void HandleButtonClicked() { OnButtonClicked(); }
};

}  // namespace Quorvane
