#include "services/sandbox/test_sheets.h"

#include <fmt/core.h>

#include "engine/core/app_local.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tween.h"

namespace services::sandbox {

namespace {

using namespace engine;

// Stays below kFirstSheetOrder, so that sheets and full-screen ads cover banners and rectangles.
constexpr int kViewOrder = 900;
constexpr int kFirstSheetOrder = 1000;

constexpr Color kNight = Rgb(0x171b2e);
constexpr Color kSlate = Rgb(0x5b6380);
constexpr Color kMist = Rgb(0xe9edf7);
constexpr Color kAccent = Rgb(0x3d6bf5);
constexpr Color kReward = Rgb(0x1fae5b);
constexpr Color kCaution = Rgb(0xffc933);

struct Shared {
  SpritePtr small = Rounded(22);
  SpritePtr large = Rounded(56);
  int nextSheetOrder = kFirstSheetOrder;  ///< The newest sheet lies on top.

  // White, so that the image's color tints it. Radius 22 gives a square 48 wide with borders of
  // 23, which leaves a middle 2 wide to stretch while the corners keep their shape.
  static SpritePtr Rounded(int radius) {
    return Sprite::FromSvg(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
                    R"(<rect width="{0}" height="{0}" rx="{1}" fill="#fff"/></svg>)",
                    2 * radius + 4, radius),
        Vec4(float(radius + 1)));
  }
};

// Without a shape this is a plain rectangle. It does not ask for input: callers that must catch
// taps set raycastTarget themselves.
Ref<Image> Plate(Ref<Node> parent, const Placement& place, Color color, SpritePtr shape = {}) {
  const auto image = AddRect(parent, "Plate", place)->node->Add<Image>();
  image->color = color;
  image->sprite = std::move(shape);
  return image;
}

Ref<Label> Text(Ref<Node> parent, const Placement& place, std::string text, float size, Color color,
                FontWeight weight = FontWeight::Bold) {
  const auto label = AddRect(parent, "Text", place)->node->Add<Label>();
  label->text = std::move(text);
  label->fontSize = size;
  label->color = color;
  label->weight = weight;
  return label;
}

// The white tint keeps the file's own colours, and Contain keeps its proportions within the place.
// The name comes without folder or extension: "ad" loads sandbox/ad.svg.
Ref<Image> Picture(Ref<Node> parent, const Placement& place, const std::string& name) {
  const auto image = Plate(parent, place, kWhite, Sprite::Load("sandbox/" + name + ".svg"));
  image->fit = Image::Fit::Contain;
  return image;
}

void TestMark(Ref<Node> parent, const Placement& place, std::string text) {
  const auto plate = Plate(parent, place, kCaution, AppLocal<Shared>().small);
  Text(plate->node, Placement::Fill(6), std::move(text), 32, kNight, FontWeight::Black);
}

// Turns an existing plate or picture into a button. Plate gives all its nodes the same name, so
// the name set here is what tells the buttons apart.
Ref<Button> MakeButton(Ref<Image> face, std::string name) {
  face->node->name = std::move(name);
  face->raycastTarget = true;
  return face->node->Add<Button>();
}

Ref<Button> WideButton(Ref<Node> parent, std::string name, float y, std::string caption, Color fill,
                       Color ink) {
  const auto face = Plate(parent, Placement::At(anchor::kBottom, {0, y}, {860, 132}), fill,
                          AppLocal<Shared>().large);
  Text(face->node, Placement::Fill(20), std::move(caption), 50, ink);
  return MakeButton(face, std::move(name));
}

/// A canvas above the game's own, which survives scene changes.
Ref<Node> OverlayCanvas(const std::string& name, int order, const Builder& fill) {
  // The canvas has to be a direct child of the root, because Modal::Close destroys the canvas's
  // parent.
  const auto root =
      Build({}, name, [&](Ref<Node> node) { fill(AddCanvas(node, "Canvas", order)->node); });
  Scenes::KeepAcrossScenes(root);
  return root;
}

/// The root of a sheet or a full-screen ad.
class Modal : public Component {
 public:
  std::function<void(bool)> onClosed;

  // May be called only while the sheet is open, as it destroys this component along with the whole
  // overlay.
  void Close(bool result) {
    // Copied first, since onClosed dies with this component. After DestroyNow no member may be
    // touched.
    const auto callback = onClosed;
    DestroyNow(node->Parent());
    // Comes last, so the callback finds the sheet gone and can show another one.
    CallIfSet(callback, result);
  }

 private:
  // Close has no call to release the hold: it is tied to this component and ends with it.
  void Awake() override { Time::HoldGame(this); }
};

template <class Fill>
void ShowModal(const std::string& name, Color backdrop, Fill fill) {
  // The counter only rises: the first sheet gets 1000, the next 1001, even if the first has been
  // closed by then.
  OverlayCanvas(name, AppLocal<Shared>().nextSheetOrder++, [&](Ref<Node> canvas) {
    // Added before the contents, so it lies beneath them and catches the taps that miss them.
    Plate(canvas, Placement::Fill(), backdrop)->raycastTarget = true;
    fill(canvas, canvas->Add<Modal>());
  });
}

// Both the display of the waiting time and the judge of whether the ad was watched to the end.
// Refresh uses bar and label unchecked, so they must be set before Awake runs; ShowTestAd does so
// while the overlay is still being built.
class Countdown : public Component {
 public:
  Ref<Image> bar;
  Ref<Label> label;
  std::string waitText;             ///< Followed by the seconds left.
  std::vector<Ref<Node>> revealed;  ///< Shown when the time is up.

  bool IsOver() const { return _elapsed >= kTestAdSeconds; }

 private:
  void Awake() override { Refresh(); }
  void Update() override {
    // Host time, because the Modal on the same canvas holds the game and game time would not
    // advance.
    _elapsed += Time::Delta(TimeBase::Host);
    Refresh();
  }
  // After 1.2 of the 3 seconds the bar is 0.4 full and the label says 2, as 1.8 is rounded up. The
  // label is hidden once the time is up, so no zero or negative number shows. The time keeps
  // running after that, hence the clamp. The call from Awake hides the revealed nodes from the
  // start.
  void Refresh() {
    bar->fillAmount = Clamp01(_elapsed / kTestAdSeconds);
    label->text = fmt::format("{} {}", waitText, CeilToInt(kTestAdSeconds - _elapsed));
    label->node->SetActive(!IsOver());
    for (const auto& part : revealed) part->SetActive(IsOver());
  }

  float _elapsed = 0;
};

void AddCreative(Ref<Node> canvas, const TestAd& ad) {
  const auto card = Plate(canvas, Placement::Around(anchor::kCenter, {0, 90}, {900, 1120}), kWhite,
                          AppLocal<Shared>().large);
  const auto picture =
      Picture(card->node, Placement::Around(anchor::kTop, {0, -390}, {620, 620}), "ad");
  // Runs on host time for the same reason as the countdown: it has to move while the game is held.
  tween::Scale(picture->node, 1.06f, 0.6f)
      .SetEase(Ease::InOutSine)
      .SetLoops(kForever, LoopType::Yoyo)
      .SetTimeBase(TimeBase::Host);
  Text(card->node, Placement::At(anchor::kBottom, {0, 250}, {800, 110}), ad.title, 80, kNight,
       FontWeight::Black);
  const auto remark = Text(card->node, Placement::At(anchor::kBottom, {0, 165}, {800, 70}),
                           "A real ad would play here.", 44, kSlate, FontWeight::Medium);
  Text(card->node, Placement::At(anchor::kBottom, {0, 50}, {800, 50}), ad.source, 30,
       kSlate.WithAlpha(0.7f), FontWeight::Medium);
  // The whole card is the button. A tap changes the remark and reports the click, but leaves the
  // ad open. The action is copied into the handler, because the ad is only borrowed for the
  // duration of ShowTestAd.
  MakeButton(card, "Sandbox.Ad")->onClick.Add(card, [remark, onClicked = ad.onClicked] {
    remark->text = "Your click was counted.";
    CallIfSet(onClicked);
  });
}

Ref<Button> CrossButton(Ref<Node> canvas) {
  return MakeButton(
      Picture(canvas, Placement::At(anchor::kTopRight, {-40, -40}, {124, 124}), "close"),
      "Sandbox.Close");
}

}  // namespace

void ShowTestSheet(const TestSheet& sheet) {
  ShowModal("TestSheet", kBlack.WithAlpha(0.6f), [&](Ref<Node> canvas, Ref<Modal> modal) {
    modal->onClosed = sheet.onClosed;
    // Its lower corners lie below the screen's edge.
    const auto card = Plate(canvas, Placement::At(anchor::kBottom, {0, -60}, {1020, 1110}), kWhite,
                            AppLocal<Shared>().large)
                          ->node;
    TestMark(card, Placement::At(anchor::kTopLeft, {44, -44}, {230, 60}), "TEST MODE");
    Picture(card, Placement::At(anchor::kTop, {0, -60}, {240, 240}), sheet.picture);
    Text(card, Placement::At(anchor::kTop, {0, -320}, {880, 90}), sheet.title, 68, kNight,
         FontWeight::Black);
    Text(card, Placement::At(anchor::kTop, {0, -425}, {860, 230}), sheet.body, 42, kSlate,
         FontWeight::Medium)
        ->wrap = true;
    // The two buttons differ only in the answer they pass on: true here, false for the other.
    WideButton(card, "Sandbox.Accept", 280, sheet.acceptCaption, kAccent, kWhite)
        ->onClick.Add(modal, [modal] { modal->Close(true); });
    WideButton(card, "Sandbox.Close", 120, sheet.closeCaption, kMist, kNight)
        ->onClick.Add(modal, [modal] { modal->Close(false); });
  });
}

// Canvas, countdown and buttons are wired within one callback. The countdown decides when the
// buttons appear and what result they report.
void ShowTestAd(const TestAd& ad) {
  ShowModal("TestAd", kNight, [&](Ref<Node> canvas, Ref<Modal> modal) {
    modal->onClosed = ad.onClosed;
    const Color color = ad.rewarded ? kReward : kAccent;
    TestMark(canvas, Placement::At(anchor::kTopLeft, {44, -70}, {190, 64}), "TEST AD");
    AddCreative(canvas, ad);

    const auto countdown = canvas->Add<Countdown>();
    const auto track = Plate(canvas, Placement::Around(anchor::kCenter, {0, -540}, {860, 16}),
                             kWhite.WithAlpha(0.15f));
    countdown->bar = Plate(track->node, Placement::Fill(), color);
    // Has the same place and size as the proceed button below, which takes over its spot when the
    // time is up.
    countdown->label =
        Text(canvas, Placement::At(anchor::kBottom, {0, 200}, {860, 132}), {}, 50, kMist);
    countdown->waitText = ad.rewarded ? "Reward in" : "Back to the game in";

    const auto proceed = WideButton(canvas, "Sandbox.Accept", 200,
                                    ad.rewarded ? "Collect reward" : "Continue", color, kWhite);
    const auto cross = CrossButton(canvas);
    countdown->revealed = {proceed->node};
    // In a rewarded ad the cross is left out of this list and so can be tapped from the start. In
    // other ads both ways out stay hidden until the countdown ends.
    if (!ad.rewarded) countdown->revealed.push_back(cross->node);
    for (const auto& button : {proceed, cross}) {
      // The result depends on the time and not on the button. The cross of a rewarded ad gives
      // false after one second and true after four.
      button->onClick.Add(modal, [modal, countdown] { modal->Close(countdown->IsOver()); });
    }
  });
}

Ref<Node> ShowTestBanner(const std::string& source, Color background) {
  return OverlayCanvas("TestBanner", kViewOrder, [&](Ref<Node> canvas) {
    // Anchored to both bottom corners, so a width delta of 0 means the full width of the canvas.
    const auto strip = Plate(canvas,
                             {.anchorMin = anchor::kBottomLeft,
                              .anchorMax = anchor::kBottomRight,
                              .pivot = anchor::kBottom,
                              .sizeDelta = {0, kTestBannerHeight}},
                             background);
    // Keeps taps on the strip from reaching what lies under it.
    strip->raycastTarget = true;
    const auto card =
        Plate(strip->node, {.sizeDelta = {1040, 138}}, Rgb(0x272d4a), AppLocal<Shared>().small)
            ->node;
    Picture(card, Placement::At(anchor::kLeft, {20, 0}, {112, 112}), "ad");
    Text(card, Placement::At(anchor::kLeft, {156, 22}, {640, 56}), "Your banner here", 42, kMist)
        ->align = TextAlign::Left;
    Text(card, Placement::At(anchor::kLeft, {156, -28}, {640, 44}), source, 30,
         kMist.WithAlpha(0.55f), FontWeight::Medium)
        ->align = TextAlign::Left;
    TestMark(card, Placement::At(anchor::kRight, {-30, 0}, {180, 58}), "TEST AD");
  });
}

Ref<Node> ShowTestRectangle(Vec2 topLeft, Vec2 size) {
  return OverlayCanvas("TestRectangle", kViewOrder, [&](Ref<Node> canvas) {
    // Turns pixels into canvas units and flips y, which points down in the argument but up on the
    // canvas. At a scale of 2, topLeft (100, 60) with size (600, 500) becomes (50, -30) with size
    // (300, 250). The scale is read once, so a later change of it does not move the rectangle.
    const float scale = Canvas::ScaleFactor();
    const auto card = Plate(
        canvas, Placement::At(anchor::kTopLeft, Vec2(topLeft.x, -topLeft.y) / scale, size / scale),
        kNight);
    card->raycastTarget = true;
    Picture(card->node, Placement::Fill(90), "ad");
    TestMark(card->node, Placement::At(anchor::kTopLeft, {20, -20}, {180, 58}), "TEST AD");
  });
}

}  // namespace services::sandbox
