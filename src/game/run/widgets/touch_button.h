#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_listener.h"

/// An on-screen button whose state is polled each frame, like a key's.
class TouchButton : public engine::Component, public engine::PointerListener {
 public:
  engine::Ref<engine::Image> targetImage;
  engine::Color normalColor = engine::kWhite;
  engine::Color pressedColor{0.5f, 0.5f, 0.5f};
  engine::Color disableColor{0.5f, 0.5f, 0.5f, 0.5f};
  engine::Event<> onClick;  ///< Raised on the press.
  engine::Event<> onReleased;

  /// A flag for whoever polls the button, which itself goes on working.
  bool IsDisabled() const { return isDisabled; }
  void SetIsDisabled(bool disabled) { isDisabled = disabled; }

  bool IsHold() const { return m_buttonIsHold; }
  // Each of these is true for one frame.
  bool IsPressed() const { return m_buttonIsHold && !m_buttonWasHold; }
  bool IsReleased() const { return !m_buttonIsHold && m_buttonWasHold; }

  void ChangeTargetImage(engine::SpritePtr icon);

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  static constexpr int kNoTouch = -1;

  void OnEnable() override;
  void OnDisable() override { ClearState(); }
  void LateUpdate() override { m_buttonWasHold = m_buttonIsHold; }
  void ClearState();
  void ShowColor(engine::Color color) const;

  bool m_buttonIsHold = false;
  bool m_buttonWasHold = false;
  int touchID = kNoTouch;
  bool isDisabled = false;
};
