/*
 * Assembles UI nodes from a few shared helpers and returns references to the parts that callers go
 * on to change. `AddImage` underlies the plain pictures, `Panel` chooses between a tinted and a
 * pre-coloured sprite, and `Text` makes the labels. Each kind of button starts as a tap area and
 * then puts its face, icon and caption into the body, while a sheet nests its panels, title and
 * content in one frame. All of this runs once, at creation; only the spinner works on each frame.
 */
#include "content/kit/ui_kit.h"

#include "game/foundation/settings/play_sound_on_button.h"

namespace content::kit {
namespace {

using namespace engine;

// Shares of the font size.
constexpr float kTextOutline = 0.1f;
constexpr float kTextShadow = 0.07f;

constexpr float kTitleBar = 150;
constexpr float kFrame = 22;  ///< Around a sheet's paper.
constexpr float kContentMargin = 40;

// Keeps its own angle, starting at 0, and overwrites the node's whole local rotation, so a tilt
// set elsewhere is lost and a second spinner on the same node would compete with this one.
class Spinner : public Component {
 public:
  explicit Spinner(float degreesPerSecond) : _degreesPerSecond(degreesPerSecond) {}

 private:
  void Update() override {
    // Subtracting turns it clockwise. `fmod` keeps the angle within one turn, as a float that grew
    // without end would lose the precision for small steps.
    _degrees = std::fmod(_degrees - _degreesPerSecond * Time::UnscaledDelta(), 360.0f);
    node->SetLocalRotation(Euler(0, 0, _degrees));
  }

  float _degreesPerSecond;
  float _degrees = 0;
};

Ref<Image> AddImage(Ref<Node> parent, std::string name, const Placement& place, SpritePtr sprite,
                    Color color = kWhite) {
  const Ref<Image> image = AddRect(parent, std::move(name), place)->node->Add<Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  return image;
}

/// A sheen over the upper part of a face that is `height` high.
void AddGloss(Ref<Node> face, float height, float radius) {
  // Starts inside the outline. The lower inset of 55% of the height confines the sheen to the
  // upper part, and its corners are tighter by the same inset, but never below 8.
  const float inset = kOutline + 7;
  Panel(face, {.place = Placement::Fill(inset, height * 0.55f, inset, inset + 2),
               .color = kWhite.WithAlpha(0.22f),
               .radius = std::max(radius - inset, 8.0f),
               .name = "Gloss"});
}

Ref<Image> AddFace(Ref<Node> body, Color color, float height) {
  // Corners grow with the height between two limits: a height of 150 gives 40.5, while 200 would
  // give 54 and is held at 44.
  const float radius = Clamp(height * 0.27f, 20.0f, 44.0f);
  const Ref<Image> face =
      Panel(body, {.color = color, .radius = radius, .style = PanelStyle::Raised, .name = "Face"});
  AddGloss(face->node, height, radius);
  return face;
}

}  // namespace

Ref<Label> Text(Ref<Node> parent, const TextOptions& options) {
  const Ref<Label> label = AddRect(parent, options.name, options.place)->node->Add<Label>();
  label->text = options.text;
  label->fontSize = options.size;
  label->color = options.color;
  label->align = options.align;
  label->wrap = options.wrap;
  // Set even without an outline, so that one turned on later through the label comes out in ink.
  label->outlineColor = palette::kInk;
  if (options.outlined) {
    label->outline = kTextOutline;
    label->shadow = kTextShadow;
  }
  return label;
}

Ref<Image> Icon(Ref<Node> parent, SpritePtr sprite, const Placement& place) {
  const Ref<Image> image = AddImage(parent, "Icon", place, std::move(sprite));
  image->fit = Image::Fit::Contain;
  return image;
}

Ref<Image> Icon(Ref<Node> parent, std::string_view name, const Placement& place) {
  return Icon(parent, IconSprite(name), place);
}

Ref<Image> Panel(Ref<Node> parent, const PanelOptions& options) {
  if (options.style == PanelStyle::Flat) {
    return AddImage(parent, options.name, options.place, RoundedSprite(options.radius),
                    options.color);
  }
  // The sprite is made from the opaque colour and the image adds only the transparency. Tinting
  // with the colour again would darken it, and leaving the alpha in both would apply it twice.
  return AddImage(parent, options.name, options.place,
                  PanelSprite(options.style, options.color.WithAlpha(1), options.radius),
                  kWhite.WithAlpha(options.color.a));
}

PillParts Pill(Ref<Node> parent, const PillOptions& options) {
  // Read from `sizeDelta`, so a placement that stretches vertically would give a wrong height
  // here, and with it wrong corners, margins and text size.
  const float height = options.place.sizeDelta.y;
  PillParts pill;
  pill.plate = Panel(parent, {options.place, options.color, height / 2, {}, options.name});
  pill.node = pill.plate->node;
  pill.rect = pill.plate->Rect();

  const float margin = height * 0.3f;
  const bool hasIcon = !options.icon.empty();
  // With an icon the text starts one full height in. For a height of 80, the icon is 100 wide and
  // centred 27.2 from the left edge, so it spans -22.8 to 77.2 and just clears the label at 80.
  // Without one, both margins are 24.
  pill.label = Text(pill.node, {.text = options.text,
                                .place = Placement::Fill(hasIcon ? height : margin, 0, margin, 0),
                                .size = options.textSize > 0 ? options.textSize : height * 0.58f});
  if (hasIcon) {
    pill.icon = Icon(pill.node, options.icon,
                     Placement::Around(anchor::kLeft, {height * 0.34f, 0}, Vec2(height * 1.25f)));
  }
  return pill;
}

ButtonParts TapArea(Ref<Node> parent, std::string name, const Placement& place, bool clickSound) {
  return MakeTapArea(parent->AddChild(std::move(name)), place, clickSound);
}

// Adds the rectangle, image and button to `node` itself, so pass a node that has none of them yet.
ButtonParts MakeTapArea(Ref<Node> node, const Placement& place, bool clickSound) {
  ButtonParts parts{.node = node, .rect = node->Add<RectTransform>()};
  parts.rect->Place(place);
  // The outer node takes the pointer, so the target keeps its size while the body shrinks.
  const Ref<Image> area = node->Add<Image>();
  // Invisible, but still an image that the pointer can hit.
  area->color = kClear;
  area->raycastTarget = true;

  parts.body = AddRect(parts.node, "Body")->node;
  parts.button = parts.node->Add<Button>();
  parts.button->pressVisual = parts.body;
  if (clickSound) parts.node->Add<Quorvane::PlaySoundOnButton>();
  return parts;
}

ButtonParts RaisedButton(Ref<Node> parent, std::string name, const ButtonOptions& options) {
  const float height = options.place.sizeDelta.y;
  ButtonParts parts = TapArea(parent, std::move(name), options.place, options.clickSound);
  parts.face = AddFace(parts.body, options.color, height);

  // 18% of the height up to a limit of 28: a height of 150 gives 27.
  const float margin = std::min(height * 0.18f, 28.0f);
  float captionStart = margin;
  if (!options.icon.empty()) {
    // The lip along the lower edge doesn't count as face, so the icon is sized from the rest and
    // raised by half the lip to sit in its middle.
    const float side = (height - kLip) * 0.7f;
    const bool alone = options.caption.empty();
    parts.icon = Icon(parts.body, options.icon,
                      Placement::At(alone ? anchor::kCenter : anchor::kLeft,
                                    {alone ? 0 : margin, kLip / 2}, Vec2(side)));
    captionStart += side + 4;
  }
  // Made even for an empty caption, so `label` is never null and can be given text later.
  parts.label = Text(parts.body, {.text = options.caption,
                                  .place = Placement::Fill(captionStart, kLip + 8, margin, 4),
                                  .size = options.textSize > 0 ? options.textSize : height * 0.4f});
  return parts;
}

ButtonParts IconButton(Ref<Node> parent, std::string name, const IconButtonOptions& options) {
  const Vec2 size = options.place.sizeDelta;
  ButtonParts parts = TapArea(parent, std::move(name), options.place, options.clickSound);
  if (options.shape == ButtonShape::Square) {
    parts.face = AddFace(parts.body, options.color, size.y);
  } else if (options.shape == ButtonShape::Round) {
    // The disc takes the shorter side, so it stays round in an oblong placement.
    parts.face = Icon(parts.body, DiscSprite(options.color, std::min(size.x, size.y)));
  }

  const bool captioned = !options.caption.empty();
  if (!options.icon.empty()) {
    // A bare icon fills the whole button; a disc leaves it less room than a square does. The lift
    // centres it above the lip, and a caption pushes it up by a further 4% of the height.
    const float share = !parts.face ? 1 : options.shape == ButtonShape::Round ? 0.58f : 0.68f;
    const float lift = (parts.face ? kLip / 2 : 0) + (captioned ? size.y * 0.04f : 0);
    parts.icon =
        Icon(parts.body, options.icon, Placement::At(anchor::kCenter, {0, lift}, size * share));
  }
  // For a height of 150 the text is 34.5 and its box 44.85 high, centred 10.35 above the lower
  // edge. It therefore hangs about 12 below the button, and is a fifth wider than it.
  const float textSize = Clamp(size.y * 0.23f, 30.0f, 46.0f);
  parts.label = Text(parts.body, {.text = options.caption,
                                  .place = Placement::Around(anchor::kBottom, {0, textSize * 0.3f},
                                                             {size.x * 1.2f, textSize * 1.3f}),
                                  .size = textSize});
  return parts;
}

ButtonParts TextButton(Ref<Node> parent, std::string name, const TextButtonOptions& options) {
  ButtonParts parts = TapArea(parent, std::move(name), options.place, options.clickSound);
  parts.label =
      Text(parts.body, {.text = options.caption, .size = options.textSize, .color = options.color});
  return parts;
}

Ref<Image> Backdrop(Ref<Node> parent, Color color) {
  const Ref<Image> backdrop = AddImage(parent, "Backdrop", Placement::Fill(), {}, color);
  backdrop->raycastTarget = true;
  return backdrop;
}

Ref<Image> GradientBackdrop(Ref<Node> parent, Color top, Color bottom) {
  const Ref<Image> backdrop = Backdrop(parent, top);
  backdrop->bottomColor = bottom;
  return backdrop;
}

SheetParts Sheet(Ref<Node> parent, const SheetOptions& options) {
  SheetParts sheet{.node = AddRect(parent, options.name)->node};
  sheet.group = sheet.node->Add<CanvasGroup>();
  sheet.backdrop = Backdrop(sheet.node);

  const Ref<Image> frame =
      Panel(sheet.node, {.place = {.sizeDelta = {options.width, options.height}},
                         .color = options.color,
                         .radius = 64,
                         .style = PanelStyle::Raised});
  // Without this, a tap on the sheet would fall through to the backdrop behind it.
  frame->raycastTarget = true;
  sheet.panel = frame->Rect();
  // A strip within the title bar, from 22 to 75 below the frame's top whatever the sheet's height,
  // since the lower inset is measured from the bottom.
  Panel(frame->node, {.place = Placement::Fill(22, options.height - kTitleBar / 2, 22, 22),
                      .color = kWhite.WithAlpha(0.18f),
                      .radius = 40,
                      .name = "Gloss"});
  // The paper begins 138 below the top, 12 above the content, and the content is also 18 further
  // in at the sides.
  Panel(frame->node, {.place = Placement::Fill(kFrame, kFrame + kLip, kFrame, kTitleBar - 12),
                      .radius = 46,
                      .style = PanelStyle::Outlined,
                      .name = "Paper"});
  // Leaves 120 free on each side. The close button on the corner reaches 100 in from the right
  // edge, so a long title's box stays clear of it. The box ends 130 down, just above the paper.
  sheet.title =
      Text(frame->node,
           {.text = options.title,
            .place = Placement::At(anchor::kTop, {0, -14}, {options.width - 240, kTitleBar - 34}),
            .size = 76,
            .name = "Title"});
  const Placement content =
      Placement::Fill(kContentMargin, kContentMargin, kContentMargin, kTitleBar);
  sheet.content = AddRect(frame->node, "Content", content)->node;
  return sheet;
}

Ref<Button> CloseButton(const SheetParts& sheet, std::string name) {
  // The button is 128 across, so it sticks out 28 past the right edge and 32 above the top.
  return CloseButton(sheet.panel->node, std::move(name), anchor::kTopRight, {-36, -32});
}

Ref<Button> CloseButton(Ref<Node> parent, std::string name, Vec2 anchor, Vec2 position) {
  return IconButton(parent, std::move(name),
                    {.place = Placement::Around(anchor, position, Vec2(128)),
                     .icon = "close",
                     .color = palette::kRed,
                     .shape = ButtonShape::Round})
      .button;
}

Ref<Node> NotificationDot(Ref<Node> parent) {
  const Ref<Node> dot =
      Icon(parent, "alert", Placement::Around(anchor::kTopRight, {-12, -12}, Vec2(66)))->node;
  // `Icon` names every node "Icon", so the name is replaced afterwards.
  dot->name = "NotificationDot";
  return dot;
}

ProgressBarParts ProgressBar(Ref<Node> parent, const ProgressBarOptions& options) {
  const float height = options.place.sizeDelta.y;
  // The fill lies inside the track's outline on all sides, so its sprite is made for that smaller
  // height.
  const float inner = height - 2 * kOutline;
  const Ref<Image> track = Panel(
      parent, {options.place, palette::kNavy, height / 2, PanelStyle::Outlined, options.name});
  ProgressBarParts bar{.node = track->node, .rect = track->Rect()};
  bar.fill = AddImage(bar.node, "Fill", Placement::Fill(kOutline), BarSprite(inner), options.color);
  bar.label = Text(bar.node, {.size = height * 0.62f});
  return bar;
}

void Spin(Ref<Node> node, float degreesPerSecond) { node->Add<Spinner>(degreesPerSecond); }

Ref<Image> Sunburst(Ref<Node> parent, const Placement& place, Color color) {
  const Ref<Image> rays = AddImage(parent, "Sunburst", place, RaysSprite(), color);
  // It turns about its centre, whatever pivot it was placed by.
  Placement centred = place;
  centred.pivot = anchor::kCenter;
  // Moving the pivot alone would shift the picture, so the position moves by the same share of the
  // size. With a pivot in the middle of the top edge and a size of 400, the position goes down by
  // 200 and the rays stay where `place` put them. This needs a fixed size, as `sizeDelta` is not
  // the full size of a stretched rectangle.
  centred.position += (centred.pivot - place.pivot) * place.sizeDelta;
  rays->Rect()->Place(centred);
  Spin(rays->node, 16);
  return rays;
}

Ref<RectTransform> Hand(Ref<Node> parent, Vec2 position, float size) {
  // Measured as shares of the square from its lower left corner, so the tip stays on `position` at
  // any size. At 190 it lies 51.3 across and 172.9 up. It has to match the drawing in the "hand"
  // icon.
  constexpr Vec2 kFingertip{0.27f, 0.91f};
  const Placement place{.pivot = kFingertip, .position = position, .sizeDelta = Vec2(size)};
  return AddImage(parent, "Hand", place, IconSprite("hand"))->Rect();
}

}  // namespace content::kit
