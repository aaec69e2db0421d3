#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace Quorvane::UpgradeAttribute {

/// Slides the lobby's widgets in from the edges of the screen and out again.
class LobbyAnimationUI : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RectTransform>> rectBottomViews;
  std::vector<engine::Ref<engine::RectTransform>> rectTopViews;
  std::vector<engine::Ref<engine::RectTransform>> rectRightViews;
  std::vector<engine::Ref<engine::RectTransform>> rectLeftViews;
  float durationAnimation = 0.35f;
  engine::Ease easeIntro = engine::Ease::OutBack;
  engine::Ease easeOutro = engine::Ease::InBack;
  // From a widget's rest to its place off the screen.
  engine::Vec2 offsetBottom{0, -400};
  engine::Vec2 offsetTop{0, 400};
  engine::Vec2 offsetRight{400, 0};
  engine::Vec2 offsetLeft{-400, 0};

  bool HasCachedLayout() const { return _hasLayout; }
  /// Takes the widgets' present positions as their rests.
  void PresetLayout();
  void SnapToOffscreenPositions() { SnapTo(&Widget::offscreen); }
  void ResetToRestPositions() { SnapTo(&Widget::rest); }
  void PlayIntro() { SlideTo(&Widget::rest, easeIntro); }
  /// A slide that is killed does not call back.
  void PlayOutro(engine::Action onComplete);
  void KillTweens() { _sequence.Kill(); }

 private:
  struct Widget {
    engine::Ref<engine::RectTransform> rect;
    engine::Vec2 rest;
    engine::Vec2 offscreen;
  };

  void SnapTo(engine::Vec2 Widget::*place);
  void SlideTo(engine::Vec2 Widget::*place, engine::Ease ease);

  std::vector<Widget> _widgets;
  bool _hasLayout = false;
  engine::Tween _sequence;
};

}  // namespace Quorvane::UpgradeAttribute
