#pragma once

#include "game/foundation/ui/ui_popup.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Quorvane {

/// The music, sound and vibration switches.
class SettingPopupUI : public UiPopup {
 public:
  static constexpr int EditorModeClicksRequired = 10;

  engine::Ref<engine::Button> musicButton;
  engine::Ref<engine::Node> musicOnVisual;
  engine::Ref<engine::Node> musicOffVisual;
  engine::Ref<engine::Button> soundButton;
  engine::Ref<engine::Node> soundOnVisual;
  engine::Ref<engine::Node> soundOffVisual;
  engine::Ref<engine::Button> vibrationButton;
  engine::Ref<engine::Node> vibrationOnVisual;
  engine::Ref<engine::Node> vibrationOffVisual;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Label> textVersion;
  engine::Ref<engine::Button> buttonEditorMode;  ///< Unmarked; enough taps unlock every map.

  /// Binds the buttons and applies the stored switches, once.
  void Initialize();
  void SetVisible(bool visible) override;
  void Show();
  void Hide();

  void ToggleMusic();
  void ToggleSound();
  void ToggleVibration();

 private:
  void Awake() override;
  void Toggle(bool& enabled, const char* key);
  void Apply();
  void RefreshLooks();
  void CountEditorModeClick();

  bool _initialized = false;
  bool _musicEnabled = true;
  bool _soundEnabled = true;
  bool _vibrationEnabled = true;
  int _editorModeClickCount = 0;  ///< Since the popup was last hidden.
};

}  // namespace Quorvane
