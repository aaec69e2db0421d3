/*
 * Connects the settings buttons to stored switches and keeps sound, haptics and the on/off visuals
 * in step with them. Initialize loads the switches into fields; each toggle then flips its field,
 * saves it, and runs Apply to push the state out and redraw. Showing the popup redraws from the
 * fields, without reading storage again.
 */
#include "game/foundation/settings/setting_popup_ui.h"

#include "engine/core/environment.h"
#include "engine/input/haptics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/flow/game_manager.h"
#include "game/foundation/settings/setting_helper.h"

namespace Quorvane {

namespace {

void ShowLook(bool isOn, engine::Ref<engine::Node> onVisual, engine::Ref<engine::Node> offVisual) {
  engine::SetActiveIfSet(onVisual, isOn);
  engine::SetActiveIfSet(offVisual, !isOn);
}

}  // namespace

void SettingPopupUI::Awake() {
  if (textVersion) textVersion->text = "V. " + engine::Env().version;
}

void SettingPopupUI::Initialize() {
  // `exchange` returns the old flag, so later calls stop here. Binding a button twice would flip
  // its switch twice per click and so change nothing.
  if (std::exchange(_initialized, true)) return;
  if (musicButton) musicButton->onClick.Add(this, &SettingPopupUI::ToggleMusic);
  if (soundButton) soundButton->onClick.Add(this, &SettingPopupUI::ToggleSound);
  if (vibrationButton) vibrationButton->onClick.Add(this, &SettingPopupUI::ToggleVibration);
  if (closeButton) closeButton->onClick.Add(this, &SettingPopupUI::Hide);
  if (buttonEditorMode) buttonEditorMode->onClick.Add(this, &SettingPopupUI::CountEditorModeClick);

  _musicEnabled = SettingHelper::ReadBool(SettingHelper::MusicEnabledKey);
  _soundEnabled = SettingHelper::ReadBool(SettingHelper::SoundEnabledKey);
  _vibrationEnabled = SettingHelper::ReadBool(SettingHelper::VibrationEnabledKey);
  Apply();
}

void SettingPopupUI::SetVisible(bool visible) { visible ? Show() : Hide(); }

void SettingPopupUI::Show() {
  // Show can be the first call the popup gets, so the buttons and fields are prepared here.
  Initialize();
  // A close that is still running would take the popup away again.
  KillCloseTween();
  ActivateForShow();
  RefreshLooks();
}

void SettingPopupUI::Hide() {
  // Clicks do not add up across openings: nine, a close and one more unlock nothing.
  _editorModeClickCount = 0;
  CloseAndDeactivate();
}

void SettingPopupUI::ToggleMusic() { Toggle(_musicEnabled, SettingHelper::MusicEnabledKey); }
void SettingPopupUI::ToggleSound() { Toggle(_soundEnabled, SettingHelper::SoundEnabledKey); }
void SettingPopupUI::ToggleVibration() {
  Toggle(_vibrationEnabled, SettingHelper::VibrationEnabledKey);
}

void SettingPopupUI::Toggle(bool& enabled, const char* key) {
  enabled = !enabled;
  // Must come before Apply, which takes music and sound from storage and not from the fields.
  SettingHelper::SaveBool(key, enabled);
  Apply();
}

void SettingPopupUI::Apply() {
  SettingHelper::ApplyAudioSettingsToAudioManager();
  // Vibration comes from the field, since the audio helper does not cover it.
  engine::Haptics::SetEnabled(_vibrationEnabled);
  RefreshLooks();
}

void SettingPopupUI::RefreshLooks() {
  ShowLook(_musicEnabled, musicOnVisual, musicOffVisual);
  ShowLook(_soundEnabled, soundOnVisual, soundOffVisual);
  ShowLook(_vibrationEnabled, vibrationOnVisual, vibrationOffVisual);
}

void SettingPopupUI::CountEditorModeClick() {
  // Clicks one to nine return here. The tenth resets the count and unlocks, so another round needs
  // ten more; the count restarts even when there is no game manager.
  if (++_editorModeClickCount < EditorModeClicksRequired) return;
  _editorModeClickCount = 0;
  if (const auto game = GameManager::Instance()) {
    game->UnlockAllMaps();
    engine::Log::Info("[SettingPopupUI] Unlock all maps (editor mode).");
  } else {
    engine::Log::Warning("[SettingPopupUI] GameManager.Instance is null — cannot unlock all maps.");
  }
}

}  // namespace Quorvane
