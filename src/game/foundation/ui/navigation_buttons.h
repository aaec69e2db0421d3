#pragma once

#include "game/foundation/ui/button_popup.h"

namespace engine {
class Image;
}

namespace Quorvane {

/// From the workshop to the lobby.
class HomeButton : public ButtonPopup {
 public:
  engine::Ref<engine::Image> iconHandTut;  ///< The tutorial's hand, hidden by the click.

 private:
  void OnButtonClicked() override;
};

/// From the lobby to the workshop.
class MergeLobbyButton : public ButtonPopup {
 private:
  void OnButtonClicked() override;
};

class ShopButton : public ButtonPopup {
 private:
  void OnButtonClicked() override;
};

class ButtonSetting : public ButtonPopup {
 private:
  void OnButtonClicked() override;
};

}  // namespace Quorvane
