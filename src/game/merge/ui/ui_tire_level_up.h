#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/ui/ui_popup.h"

namespace Kelvro::Merge {

/// A statistic before and after. Every part is optional.
class StatItem : public engine::Component {
 public:
  engine::Ref<engine::Image> iconStat;
  engine::Ref<engine::Label> textOldValue;
  engine::Ref<engine::Image> iconArrow;
  engine::Ref<engine::Label> textNewValue;
  std::string valueFormat = "0.##";

  void Bind(float oldValue, float newValue);
  void SetIcon(engine::SpritePtr sprite);
  void SetArrowVisible(bool visible);
};

/// Celebrates a new highest tier and shows what it does for the launched tire.
class UiTireLevelUp : public Quorvane::UiPopup {
 public:
  engine::Ref<engine::Image> imageTire;
  engine::Ref<engine::Image> imageTireLevel;
  engine::Ref<engine::Label> textTireLevel;
  engine::Ref<StatItem> speedStat;
  engine::Ref<StatItem> sizeStat;
  engine::Ref<engine::Button> buttonConfirm;

  void Show(int newTier);
  void BindStats(int newTier);
  void BindIcons(int newTier);
  void SetVisible(bool visible) override;
  void OnClickConfirm() { SetVisible(false); }

 private:
  void Awake() override;
};

}  // namespace Kelvro::Merge
