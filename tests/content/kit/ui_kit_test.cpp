/*
 * Tests ready-made UI parts on a test canvas: a sheet must hide the buttons under it from input
 * until it is closed, and each icon file must yield a picture.
 */
#include "content/kit/ui_kit.h"

#include "engine/audio/audio.h"
#include "engine/core/environment.h"
#include "engine/ui/atlas.h"
#include "support/canvas_test.h"

using namespace engine;
using namespace content;

namespace {

using UiKitTest = CanvasTest;

TEST_F(UiKitTest, ASheetBlocksTheScreenUnderItAndItsCloseButtonSoundsEachTime) {
  kit::RaisedButton(canvas, "Under", {.place = Placement::At(anchor::kTop, {}, {480, 150})});
  const kit::SheetParts sheet = kit::Sheet(canvas, {.title = "Title"});
  kit::CloseButton(sheet, "Close")->onClick.Add(canvas, [&] { sheet.node->SetActive(false); });

  // The second round shows that a sheet which was closed once blocks, closes and sounds again.
  for (int opening = 0; opening < 2; ++opening) {
    sheet.node->SetActive(true);
    const auto targets = Canvases::Targets();
    // Only the close button can be reached; "Under" is covered although it is still active.
    ASSERT_EQ(targets.size(), 1);
    Tap(targets[0].point);
    EXPECT_EQ(Canvases::Targets().at(0).node->name, "Under");
  }
  EXPECT_EQ(sounds, std::vector<std::string>(2, "ClickButton"));
}

TEST_F(UiKitTest, EveryShippedIconDrawsSomething) {
  // Walks the folder, so a newly added icon is tested without a change here.
  for (const auto& file : std::filesystem::directory_iterator(Env().assetFolder / "icons")) {
    const SpritePtr icon = kit::IconSprite(file.path().stem().string());
    const detail::Patch& patch = icon->Rasterised(0.25f, false);
    EXPECT_TRUE(patch.texture && !patch.middle) << file.path();
  }
}

}  // namespace
