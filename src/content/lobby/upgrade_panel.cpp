/*
 * Builds the row of upgrade cards and wires each to its `UpgradeAttributeItem`.
 * `BuildUpgradePanel` spreads the cards over the panel and collects their items; `BuildCard` lays
 * out one card from the back to the front. A card also gets an `UpgradeCheer`, which listens to
 * the upgrade controller and celebrates when the level of its own type changes.
 */
#include "content/lobby/upgrade_panel.h"

#include "content/kit/ui_effects.h"
#include "content/kit/ui_kit.h"
#include "engine/core/enum_names.h"
#include "game/progression/upgrades/upgrade_attribute_controller.h"

namespace content {

using namespace engine;
using namespace Quorvane::UpgradeAttribute;

namespace {

constexpr Vec2 kCardSize{252, kUpgradePanelSize.y};
// Indexed by the value of the upgrade type. The lookup uses `at`, so a fifth type without a color
// here throws.
constexpr std::array kCardColors{palette::kOrange, palette::kBlue, palette::kTeal,
                                 palette::kPurple};

/// Makes a card jump and throw stars when its level goes up.
class UpgradeCheer : public Component {
 public:
  BoostUpgradeType type = BoostUpgradeType::Speed;
  Ref<Node> icon;
  Ref<Node> stars;

 private:
  void Start() override {
    UpgradeAttributeController::Instance()->Info().OnLevelChanged.Add(this, &UpgradeCheer::Cheer);
  }
  void OnDisable() override { stars->SetActive(false); }

  void Cheer(BoostUpgradeType changed, int /*level*/) {
    // The event reports a change of any type, so each card picks out its own.
    if (changed != type) return;
    kit::Punch(node, 0.07f);
    kit::Punch(icon, 0.35f);
    // Switched off first, so that a level gained while the stars still fly starts the burst again.
    stars->SetActive(false);
    stars->SetActive(true);
  }
};

// The three buttons take the same spot at the foot of the card, as alternatives to each other.
// Their names contain the item's type, so `attributeType` must be set before this call.
void AddPayButtons(Ref<Node> card, UpgradeAttributeItem& item) {
  const auto add = [&](const char* payment, const char* icon, const char* caption, Color color) {
    const auto place = Placement::At(anchor::kBottom, {0, 22}, {kCardSize.x - 24, 120});
    return kit::RaisedButton(
        card, "Upgrade." + EnumName(item.attributeType) + "." + payment,
        {.place = place, .caption = caption, .icon = icon, .color = color, .textSize = 44});
  };
  const auto coin = add("Coin", "coin", "0", palette::kGreen);
  item.coinButton = coin.button;
  item.coinPriceText = coin.label;
  item.ticketButton = add("Ticket", "ticket", "1", palette::kBlue).button;
  item.adsButton = add("Ads", "video", "FREE", palette::kPurple).button;
}

Ref<UpgradeAttributeItem> BuildCard(Ref<Node> panel, BoostUpgradeType type, float x) {
  const Color color = kCardColors.at(size_t(type));
  const auto card =
      kit::Panel(panel, {.place = Placement::Around(anchor::kCenter, {x, 0}, kCardSize),
                         .color = palette::kPaper,
                         .style = kit::PanelStyle::Raised,
                         .name = EnumName(type) + "Card"})
          ->node;
  const auto fromTop = [](float y, Vec2 size) {
    return Placement::Around(anchor::kTop, {0, -y}, size);
  };
  // Its middle is 115 down and it is 202 high, so it runs from 14 to 216 below the top, with the
  // same 14 free at the sides.
  kit::Panel(card, {.place = fromTop(115, {kCardSize.x - 28, 202}), .color = color, .radius = 26});
  kit::Panel(card,
             {.place = fromTop(142, Vec2(136)), .color = kWhite.WithAlpha(0.3f), .radius = 68});

  const auto item = card->Add<UpgradeAttributeItem>();
  item->attributeType = type;
  item->titleText = kit::Text(card, {.place = fromTop(47, {200, 56}), .size = 44});
  item->iconImage = kit::Icon(card, SpritePtr(), fromTop(142, Vec2(130)));
  item->levelText = kit::Text(
      card,
      {.place = fromTop(247, {220, 50}), .size = 38, .color = palette::kInk, .outlined = false});
  AddPayButtons(card, *item);

  const auto badge =
      kit::Icon(card, "upgrade_ready", Placement::Around(anchor::kTopRight, {-24, -2}, Vec2(68)));
  kit::Pulse(badge->node, 0.2f, 0.8f);
  item->notificationUpgradeable = badge->node;

  const auto cheer = card->Add<UpgradeCheer>();
  cheer->type = type;
  cheer->icon = item->iconImage->node;
  cheer->stars = kit::StarBurst(
      card, {.position = {0, 70}, .count = 16, .speed = 700, .size = 52, .seconds = 0.7f});
  return item;
}

}  // namespace

Ref<UIAttributeUpgrade> BuildUpgradePanel(Ref<Node> panel) {
  constexpr float kSpan = kUpgradePanelSize.x - kCardSize.x;
  const auto upgrades = panel->Add<UIAttributeUpgrade>();
  for (const BoostUpgradeType type : kBoostUpgradeTypes) {
    // Places follow the value of the type, from 0 at the left to 1 at the right, so there must be
    // at least two types. With four, the middles lie at -396, -132, 132 and 396, which leaves gaps
    // of 12 between cards 252 wide.
    const float along = float(type) / (kBoostUpgradeTypes.size() - 1);
    upgrades->items.push_back(BuildCard(panel, type, (along - 0.5f) * kSpan));
  }
  return upgrades;
}

}  // namespace content
