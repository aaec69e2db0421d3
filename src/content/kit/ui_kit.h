#pragma once

#include <string>
#include <string_view>

#include "content/kit/palette.h"
#include "content/kit/ui_sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

/// The pieces that every screen is made of. Each adds one child to `parent`, and lengths are canvas
/// units. Only buttons, backdrops and sheets stop the pointer.
namespace content::kit {

struct TextOptions {
  std::string text = {};
  engine::Placement place = engine::Placement::Fill();
  float size = 48;
  engine::Color color = engine::kWhite;
  engine::TextAlign align = engine::TextAlign::Center;
  bool outlined = true;  ///< Clear it for dark type on a light panel.
  bool wrap = false;
  std::string name = "Text";
};
engine::Ref<engine::Label> Text(engine::Ref<engine::Node> parent, const TextOptions& options);

/// A picture in its own proportions. A null sprite is for a picture that is set later.
engine::Ref<engine::Image> Icon(engine::Ref<engine::Node> parent, engine::SpritePtr sprite,
                                const engine::Placement& place = engine::Placement::Fill());
engine::Ref<engine::Image> Icon(engine::Ref<engine::Node> parent, std::string_view name,
                                const engine::Placement& place = engine::Placement::Fill());

struct PanelOptions {
  engine::Placement place = engine::Placement::Fill();
  engine::Color color = palette::kPaper;
  float radius = 36;
  PanelStyle style = PanelStyle::Flat;
  std::string name = "Panel";
};
/// A flat panel takes its colour from the image's; the others have it in their sprite.
engine::Ref<engine::Image> Panel(engine::Ref<engine::Node> parent, const PanelOptions& options);

struct PillOptions {
  engine::Placement place;  ///< Of a fixed height.
  std::string text = {};
  std::string icon = {};  ///< Overlaps the left end.
  engine::Color color = palette::kShade;
  float textSize = 0;  ///< 0 suits the height.
  std::string name = "Pill";
};
struct PillParts {
  engine::Ref<engine::Node> node;
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::Image> plate;
  engine::Ref<engine::Label> label;
  engine::Ref<engine::Image> icon;  ///< Null without one.
};
/// A round-ended plate for an amount or a short caption.
PillParts Pill(engine::Ref<engine::Node> parent, const PillOptions& options);

struct ButtonParts {
  engine::Ref<engine::Node> node;  ///< Carries the name, the button and the rectangle.
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Node> body;   ///< Shrinks under a press; further decoration goes here.
  engine::Ref<engine::Image> face;  ///< Null for a text button or a bare icon.
  engine::Ref<engine::Label> label;
  engine::Ref<engine::Image> icon;  ///< Null without one.
};

struct ButtonOptions {
  engine::Placement place = {.sizeDelta = {480, 150}};  ///< Of a fixed height.
  std::string caption = {};
  std::string icon = {};  ///< Left of the caption, or centred when the caption is empty.
  engine::Color color = palette::kGreen;
  float textSize = 0;  ///< 0 suits the height.
  bool clickSound = true;
};
/// A raised, glossy button.
ButtonParts RaisedButton(engine::Ref<engine::Node> parent, std::string name,
                         const ButtonOptions& options);

enum class ButtonShape { Square, Round, Bare };
struct IconButtonOptions {
  engine::Placement place = {.sizeDelta = {150, 150}};  ///< Of a fixed size.
  std::string icon = {};
  std::string caption = {};  ///< Across the lower edge.
  engine::Color color = palette::kBlue;
  ButtonShape shape = ButtonShape::Square;
  bool clickSound = true;
};
ButtonParts IconButton(engine::Ref<engine::Node> parent, std::string name,
                       const IconButtonOptions& options);

struct TextButtonOptions {
  engine::Placement place = {.sizeDelta = {480, 120}};
  std::string caption = {};
  float textSize = 54;
  engine::Color color = engine::kWhite;
  bool clickSound = true;
};
/// A caption with no face, for the lesser choice.
ButtonParts TextButton(engine::Ref<engine::Node> parent, std::string name,
                       const TextButtonOptions& options);

/// An invisible button, for a tap area or for a card that draws itself in `body`.
ButtonParts TapArea(engine::Ref<engine::Node> parent, std::string name,
                    const engine::Placement& place = engine::Placement::Fill(),
                    bool clickSound = true);
/// The same out of `node` itself, for the root of a template.
ButtonParts MakeTapArea(engine::Ref<engine::Node> node, const engine::Placement& place,
                        bool clickSound = true);

/// Fills the parent with one colour and stops the pointer.
engine::Ref<engine::Image> Backdrop(engine::Ref<engine::Node> parent,
                                    engine::Color color = palette::kBackdrop);
/// An opaque backdrop that shades from `top` to `bottom`.
engine::Ref<engine::Image> GradientBackdrop(engine::Ref<engine::Node> parent, engine::Color top,
                                            engine::Color bottom);

struct SheetOptions {
  std::string title = {};
  float width = 900;
  float height = 900;
  engine::Color color = palette::kBlue;  ///< Of the frame and the title bar.
  std::string name = "Sheet";
};
struct SheetParts {
  engine::Ref<engine::Node> node;  ///< Fills the parent; the popup's component goes here.
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::Image> backdrop;
  engine::Ref<engine::RectTransform> panel;  ///< The frame with all that is in it.
  engine::Ref<engine::Label> title;
  /// The paper under the title: 80 narrower and 190 lower than the panel.
  engine::Ref<engine::Node> content;
};
/// A modal dialog in the middle of a dimmed screen. It starts active.
SheetParts Sheet(engine::Ref<engine::Node> parent, const SheetOptions& options);

/// A red cross on the sheet's top right corner.
engine::Ref<engine::Button> CloseButton(const SheetParts& sheet, std::string name);
/// The same cross with its centre at `position` from `anchor`.
engine::Ref<engine::Button> CloseButton(engine::Ref<engine::Node> parent, std::string name,
                                        engine::Vec2 anchor, engine::Vec2 position);

/// A red "!" on the parent's top right corner.
engine::Ref<engine::Node> NotificationDot(engine::Ref<engine::Node> parent);

struct ProgressBarOptions {
  engine::Placement place = {.sizeDelta = {600, 56}};  ///< Of a fixed height.
  engine::Color color = palette::kGreen;
  std::string name = "ProgressBar";
};
struct ProgressBarParts {
  engine::Ref<engine::Node> node;
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::Image> fill;   ///< Its `fillAmount` is the progress; it starts full.
  engine::Ref<engine::Label> label;  ///< Over the bar; it starts empty.
};
ProgressBarParts ProgressBar(engine::Ref<engine::Node> parent, const ProgressBarOptions& options);

/// Keeps `node` turning clockwise, in real time.
void Spin(engine::Ref<engine::Node> node, float degreesPerSecond);

/// Slowly turning rays to put behind a prize.
engine::Ref<engine::Image> Sunburst(engine::Ref<engine::Node> parent,
                                    const engine::Placement& place,
                                    engine::Color color = palette::kYellow);

/// A pointing hand whose pivot is its fingertip, at `position` from the parent's centre.
engine::Ref<engine::RectTransform> Hand(engine::Ref<engine::Node> parent,
                                        engine::Vec2 position = {}, float size = 190);

}  // namespace content::kit
