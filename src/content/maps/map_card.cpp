/*
 * Builds the cards of the map list and the effect of an unlock. `BuildCard` assembles the widgets
 * and hands them to a `MapCard`, which is filled again whenever it is given other data. New data
 * shows a plain sky at first; the picture waits in the card until the `Darkroom`, which all cards
 * share, admits it in a later `LateUpdate`. Pictures admitted once are let through at once from
 * then on.
 */
#include "content/maps/map_card.h"

#include <fmt/core.h>

#include <set>

#include "content/kit/ui_effects.h"
#include "content/kit/ui_kit.h"
#include "content/maps/map_picture.h"
#include "content/worlds/world_look.h"
#include "engine/audio/audio.h"
#include "engine/core/app_local.h"
#include "engine/ui/ui_tween.h"
#include "game/foundation/audio/sound_type.h"
#include "game/progression/maps/card_item.h"
#include "game/progression/maps/map_claim_reward_button.h"

namespace content {
namespace {

using namespace engine;
using namespace Quorvane::MapSelection;

// Matches the outer corner of the frame: a radius of 31 plus half of its stroke of 26 makes 44.
constexpr float kRadius = 44;
// Leaves 14 of the card free above the picture and at its sides, and 24 below it, for the frame to
// cover.
const Placement kPicturePlace = Placement::At(anchor::kTop, {0, -14}, kMapPictureSize);
const Placement kPlayPlace = Placement::At(anchor::kBottomRight, {-36, 44}, {270, 128});

/// A picture is taken when it is first drawn, and a fast scroll brings several cards in a frame.
/// This admits one new picture a frame.
class Darkroom {
 public:
  // Tells whether `picture` may be drawn now. The first newcomer of a frame finds an older number
  // in `_lastFrame` and is let in; the next finds the current number and must ask again in another
  // frame.
  bool Admits(const SpritePtr& picture) {
    if (_admitted.contains(picture)) return true;
    if (std::exchange(_lastFrame, Time::FrameCount()) == Time::FrameCount()) return false;
    return _admitted.insert(picture).second;
  }

 private:
  std::set<SpritePtr> _admitted;
  // No frame has this number, so the first request is never refused.
  int64_t _lastFrame = -1;
};

/// Names its buttons after the map that it shows, and wears the map's sky until its picture is in.
class MapCard : public CardItem {
 public:
  // Lies over the whole face; its alpha is the darkness of the card.
  Ref<Image> veil;

  /// A faded face would show its layers and the cards behind it, so the fade darkens it instead.
  void UpdatePosition(float normalizedPosition, float localPosition) override {
    CardItem::UpdatePosition(normalizedPosition, localPosition);
    // The base class has just written the fade into the group. It is taken out and the face made
    // opaque again, so an alpha of 0.45 turns into a veil of 0.55.
    veil->color.a = 1 - std::exchange(stackFadeCanvasGroup->alpha, 1.0f);
  }

  void UpdateContent(const CardData& data) override {
    CardItem::UpdateContent(data);
    rootButton->node->name = fmt::format("Maps.Card.{}", Index());
    playLevelButton->node->name = fmt::format("Maps.Play.{}", Index());
    claimRewardButton->node->name = fmt::format("Maps.Claim.{}", Index());

    // The base class has just set the sprite. Taking it away before it is drawn is what puts off
    // the work of making the picture. If the card is filled again while it waits, the new picture
    // replaces the old one here.
    _awaitedPicture = std::exchange(iconImage->sprite, nullptr);
    iconImage->color = LookOfLevel(Index()).skyHigh;
    iconImage->bottomColor = LookOfLevel(Index()).fog;
  }

 private:
  void LateUpdate() override {
    // The test for null comes first, because asking on behalf of no picture would use up the one
    // admission of the frame.
    if (!_awaitedPicture || !AppLocal<Darkroom>().Admits(_awaitedPicture)) return;
    iconImage->sprite = std::exchange(_awaitedPicture, nullptr);
    iconImage->color = kWhite;
  }

  // Null when the card has nothing to wait for.
  SpritePtr _awaitedPicture;
};

/// Hollow, and wide enough to hide the corners of the picture.
void AddFrame(Ref<Node> parent, Color color) {
  constexpr const char* kSvg = R"(<svg width="128" height="128"><g fill="none">
      <rect x="10" y="20" width="108" height="98" rx="34" stroke="#1d2353" stroke-width="20"/>
      <rect x="13" y="13" width="102" height="92" rx="31" stroke="#1d2353" stroke-width="26"/>
      <rect x="13.5" y="22" width="101" height="91" rx="30" stroke="#aab4dc" stroke-width="13"/>
      <rect x="13.5" y="13.5" width="101" height="91" rx="30" stroke="#fff" stroke-width="13"/>
      </g></svg>)";
  const Ref<Image> frame = AddRect(parent, "Frame")->node->Add<Image>();
  // The borders are wider than the corner radius of 44, so the corners keep their shape while the
  // edges stretch to the size of the card.
  frame->sprite = Sprite::FromSvg(kSvg, {48, 58, 48, 48});
  frame->color = color;
}

// The lock goes over the finished face. Its shade takes the taps on the picture, and as the play
// and claim buttons lie within that area, it covers them too. One canvas group holds all of it, so
// the lock can fade as a whole.
void AddLock(CardItem& card, Ref<Node> parent) {
  card.lockedRoot = AddRect(parent, "Lock")->node;
  card.lockCanvasGroup = card.lockedRoot->Add<CanvasGroup>();
  const Ref<Image> shade = AddRect(card.lockedRoot, "Shade", kPicturePlace)->node->Add<Image>();
  shade->color = palette::kInk.WithAlpha(0.58f);
  shade->raycastTarget = true;
  AddFrame(card.lockedRoot, palette::kGrey);
  kit::Icon(card.lockedRoot, "lock", Placement::At(anchor::kCenter, {}, Vec2(180)));

  // Same place as the play button, so it hides that button exactly.
  const Ref<Image> cover = kit::Panel(card.lockedRoot, {.place = kPlayPlace,
                                                        .color = Rgb(0x66709a),
                                                        .radius = 34,
                                                        .style = kit::PanelStyle::Raised});
  kit::Text(cover->node, {.text = "LOCKED",
                          .place = Placement::Fill(20, kit::kLip + 8, 20, 4),
                          .size = 46,
                          .color = Rgb(0xd5def5)});
}

Ref<MapClaimRewardButton> AddClaimButton(Ref<Node> parent) {
  const kit::ButtonParts parts =
      kit::TapArea(parent, "Claim", Placement::At(anchor::kTopRight, {-42, -38}, Vec2(160)));
  parts.button->greyWhenDisabled = false;
  const auto claim = parts.node->Add<MapClaimRewardButton>();
  claim->button = parts.button;
  // The icon and its dot hang on this inner rectangle, so they can bounce together while the tap
  // area stays still.
  claim->bounceTarget = AddRect(parts.body, "Float", Placement::Fill(8));
  claim->icon = kit::Icon(claim->bounceTarget->node, SpritePtr());
  claim->redNotiDot = kit::NotificationDot(claim->bounceTarget->node);
  claim->unclaimedSprite = kit::IconSprite("gift");
  claim->claimedSprite = kit::IconSprite("gift_claimed");
  return claim;
}

// The order of the calls is the order of drawing on the face. The frame must follow the picture
// whose corners it hides, the lock must follow the buttons it covers, and the texts come after the
// lock to stay readable on a locked card. The veil is last, so that it darkens everything.
void BuildCard(Ref<Node> node) {
  node->Add<RectTransform>()->Place({.sizeDelta = kMapCardSize});
  const auto card = node->Add<MapCard>();
  const kit::ButtonParts whole = kit::TapArea(node, "Card", Placement::Fill(), false);
  whole.button->pressVisual = nullptr;
  card->rootButton = whole.button;
  card->visualRoot = whole.rect;

  const Ref<Node> face = whole.body;
  card->stackFadeCanvasGroup = face->Add<CanvasGroup>();

  card->iconImage = AddRect(face, "Picture", kPicturePlace)->node->Add<Image>();
  AddFrame(face, kWhite);
  const kit::ButtonParts play =
      kit::RaisedButton(face, "Play", {.place = kPlayPlace, .caption = "PLAY", .icon = "play"});
  card->playLevelButton = play.button;
  // Both are switched off whenever the cards slide, which must not make them flicker.
  whole.button->greyWhenDisabled = play.button->greyWhenDisabled = false;
  card->claimRewardButton = AddClaimButton(face);
  AddLock(*card, face);

  card->levelText =
      kit::Pill(face, {.place = Placement::At(anchor::kBottomLeft, {42, 52}, {230, 66}),
                       .color = palette::kInk.WithAlpha(0.8f)})
          .label;
  card->levelText->color = palette::kYellow;
  card->displayNameText =
      kit::Text(face, {.place = Placement::At(anchor::kTopLeft, {48, -32}, {640, 96}),
                       .size = 64,
                       .align = TextAlign::Left});
  card->veil = kit::Panel(face, {.color = palette::kInk, .radius = kRadius, .name = "Veil"});
  // Hangs on the card itself and not on the face, so the canvas group of the face does not touch
  // it.
  card->unlockFxSpawnPoint = AddRect(whole.node, "EffectPoint", {})->node;
}

// Everything starts as the node is built, the sound included. The fade begins after 1.3 seconds
// and ends at 1.7, in unscaled time, so a slowed or paused game does not hold it up. It leaves the
// node in place, merely invisible.
void BuildUnlockEffect(Ref<Node> node) {
  node->Add<RectTransform>()->Place({});
  const auto group = node->Add<CanvasGroup>();
  const Ref<Node> rays = kit::Sunburst(node, {.sizeDelta = Vec2(900)})->node;
  kit::PopIn(rays);
  kit::StarBurst(node, {.count = 46, .speed = 1700, .size = 80})->SetActive(true);
  kit::PopIn(kit::Text(node, {.text = "UNLOCKED!", .place = {.sizeDelta = {760, 160}}, .size = 112})
                 ->node);
  tween::Fade(group, 0, 0.4f).SetDelay(1.3f).SetUnscaled();
  Audio::PlaySound(Quorvane::SoundType::S_Merge_Level_Up);
}

}  // namespace

TemplateOf<CardItem> MapCardTemplate() { return {"MapCard", BuildCard}; }

Template MapUnlockEffect() { return {"MapUnlockEffect", BuildUnlockEffect}; }

}  // namespace content
