/*
 * Checks when the rating popup offers itself, how its stars light and how it handles a review
 * request. RatingTest registers HeldReview as the review service and replaces openUrl with a
 * counter before it builds the popup. The tests then raise clicks and answer held requests by
 * hand.
 */
#include "engine/core/environment.h"
#include "game/foundation/levels/level_helper.h"
#include "game/progression/rating/ui_rate_game.h"
#include "services/registry.h"
#include "services/review.h"
#include "support/canvas_test.h"

namespace {

using namespace engine;
using namespace Kelvro::Merge;

/// Leaves the answers to the test.
struct HeldReview : services::Review {
  // Keeps the callback unanswered, so the request stays pending until a test calls it; the
  // vector's size also counts the requests.
  void RequestReviewFlow(std::function<void(Error, Info)> done) override {
    requests.push_back(done);
  }
  void LaunchReviewFlow(Info, std::function<void(Error)>) override {}

  std::vector<std::function<void(Error, Info)>> requests;
};

class RatingTest : public CanvasTest {
 protected:
  RatingTest() {
    services::Provide<services::Review>(review);
    Env().openUrl = [this](const std::string&) { ++pagesOpened; };
    popup = Make<UiRateGame>([](UiRateGame& p) {
      p.rootCanvasGroup = p.node->Add<CanvasGroup>();
      p.buttonRate = p.node->AddChild("Rate")->Add<Button>();
      for (int i = 0; i < 3; ++i) {
        const auto star = p.stars.emplace_back(p.node->AddChild("Star")->Add<StarRateGame>());
        star->node->Add<Button>();
        star->onObject = star->node->AddChild("On");
      }
      p.node->SetActive(false);
    });
  }

  std::string Stars() const {
    std::string row;
    for (const auto& star : popup->stars) row += star->onObject->ActiveSelf() ? '*' : '.';
    return row;
  }

  // Created by its initialiser, so it already exists when the constructor body registers it.
  std::shared_ptr<HeldReview> review = std::make_shared<HeldReview>();
  Ref<UiRateGame> popup;
  int pagesOpened = 0;
};

TEST_F(RatingTest, ShowsOnceAfterAPassAndOutlastsTheHideBeforeIt) {
  EXPECT_FALSE(popup->TryShowAfterFirstLevelPass());
  Quorvane::LevelHelper::SetMaxLevelReach(1);
  // This hide is still running when the popup is shown; the full second afterwards would let it
  // switch the popup off.
  popup->SetVisible(false);
  RunSeconds(0.1f);
  EXPECT_TRUE(popup->TryShowAfterFirstLevelPass());
  RunSeconds(1);
  EXPECT_TRUE(popup->node->ActiveSelf());
  EXPECT_EQ(popup->rootCanvasGroup->alpha, 1);
  EXPECT_TRUE(popup->buttonRate->IsInteractable());
  EXPECT_FALSE(popup->TryShowAfterFirstLevelPass());
}

TEST_F(RatingTest, StarsLightUpToTheOneTapped) {
  popup->Show();
  EXPECT_EQ(Stars(), "***");
  // Stars count from zero, so tapping index 1 lights two.
  popup->stars[1]->button->onClick.Raise();
  EXPECT_EQ(Stars(), "**.");
  popup->SelectRating(0);
  EXPECT_EQ(Stars(), "*..");
}

TEST_F(RatingTest, OneReviewRunsAtATimeAndEndsWithThePopup) {
  popup->Show();
  popup->buttonRate->onClick.Raise();
  popup->buttonRate->onClick.Raise();
  ASSERT_EQ(review->requests.size(), 1);
  EXPECT_FALSE(popup->buttonRate->interactable);

  popup->Hide();
  RunSeconds(1);
  // The failure arrives after the popup has closed, so it must open no page and must leave the
  // button usable.
  review->requests[0](services::Review::Error::ErrorRequestingFlow, {});
  RunSeconds(1);
  EXPECT_EQ(pagesOpened, 0);
  EXPECT_TRUE(popup->buttonRate->interactable);
}

}  // namespace
