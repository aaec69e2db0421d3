/*
 * Asks for a star rating and leads the player to the in-app review, or to the store page when that
 * fails. Show records that the popup was shown, presets the stars and activates it; the rate
 * button then runs the review and hides the popup. The number of stars does not affect which way
 * the review goes.
 */
#include "game/progression/rating/ui_rate_game.h"

#include "engine/core/enum_names.h"
#include "engine/core/environment.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/foundation/levels/level_helper.h"
#include "services/registry.h"
#include "services/review.h"

namespace Kelvro::Merge {

using engine::Log;
using engine::Prefs;
using services::Review;

namespace {

constexpr int kFullRating = 5;
constexpr const char* kStorePage = "market://details?id=com.kx.quorvane";

bool Succeeded(const char* step, Review::Error error) {
  if (error == Review::Error::NoError) return true;
  Log::Warning("[UiRateGame] {} failed: {} — fallback store.", step, engine::EnumName(error));
  return false;
}

/// False when the store page has to stand in.
engine::Task<bool> TryInAppReview() {
  Review& review = services::Get<Review>();

  // The completions turn the service's callbacks into results that can be awaited. The steps
  // cannot be swapped, as the launch needs the info from the request.
  const engine::Completion<std::pair<Review::Error, Review::Info>> request;
  review.RequestReviewFlow([request](auto error, auto info) { request.Set({error, info}); });
  const auto answer = co_await request.Result();
  if (!Succeeded("RequestReviewFlow", answer.first)) co_return false;

  const engine::Completion<Review::Error> launch;
  review.LaunchReviewFlow(answer.second, [launch](auto error) { launch.Set(error); });
  const Review::Error outcome = co_await launch.Result();
  if (!Succeeded("LaunchReviewFlow", outcome)) co_return false;

  // Success means that the flow ended, not that a dialog appeared or a review was written.
  Log::Info("[UiRateGame] In-app review flow completed (dialog may be hidden by Google quota).");
  co_return true;
}

}  // namespace

void StarRateGame::Initialize(int index, engine::Ref<UiRateGame> owner) {
  _index = index;
  _owner = owner;
  if (!button) button = node->Get<engine::Button>();
  if (button) button->onClick.Add(this, &StarRateGame::OnClicked);
}

void StarRateGame::SetOn(bool isOn) {
  engine::SetActiveIfSet(onObject, isOn);
  engine::SetActiveIfSet(offObject, !isOn);
}

void StarRateGame::OnClicked() {
  // Star indices start at 0 and ratings at 1, so the third star, index 2, selects 3.
  if (_owner) _owner->SelectRating(_index + 1);
}

bool UiRateGame::HasShown() { return Prefs::GetInt(PrefsKeyShown) == 1; }

void UiRateGame::SetHasShown(bool shown) {
  Prefs::SetInt(PrefsKeyShown, shown ? 1 : 0);
  Prefs::Save();
}

bool UiRateGame::TryShowAfterFirstLevelPass() {
  // A level reach above 0 stands for a first level passed.
  if (HasShown() || Quorvane::LevelHelper::GetMaxLevelReach() <= 0) return false;
  Show();
  return true;
}

void UiRateGame::Show() {
  // The new number makes the callback of an earlier Hide harmless: it compares its own copy and
  // leaves the reopened popup active.
  ++_showGeneration;
  KillCloseTween();
  // Opening the popup is what counts, so a player who closes it without rating is not asked again
  // by TryShowAfterFirstLevelPass.
  SetHasShown(true);
  SelectRating(kFullRating);
  ActivateForShow();
}

void UiRateGame::Hide() {
  CloseWithAnimation([this, generation = _showGeneration] {
    if (_showGeneration == generation) node->SetActive(false);
  });
}

void UiRateGame::SelectRating(int rating) {
  const int count = static_cast<int>(stars.size());
  // The upper bound stays at least 1 so that the range is valid without stars. With 3 stars, the
  // preset of 5 becomes 3 and indices 0 to 2 light up.
  _selectedRating = engine::Clamp(rating, 1, std::max(1, count));
  for (int index = 0; index < count; ++index) {
    if (stars[index]) stars[index]->SetOn(index < _selectedRating);
  }
}

void UiRateGame::Awake() {
  for (int index = 0; index < std::ssize(stars); ++index) {
    if (stars[index]) stars[index]->Initialize(index, this);
  }
  if (buttonRate) buttonRate->onClick.Add(this, &UiRateGame::OnRateClicked);
  if (buttonClose) buttonClose->onClick.Add(this, &UiRateGame::Hide);
}

void UiRateGame::OnDisable() {
  UiPopup::OnDisable();
  // A running review has ended with the node.
  SetReviewInProgress(false);
}

void UiRateGame::OnRateClicked() {
  // The flag keeps a second review from starting while one is running.
  if (!_isReviewInProgress) StartRoutine(RunReview());
}

engine::Routine UiRateGame::RunReview() {
  SetReviewInProgress(true);
  const bool reviewed = co_await TryInAppReview();
  if (!reviewed) engine::OpenUrl(kStorePage);
  // The button is released before the popup closes, so it works when the popup is shown again.
  SetReviewInProgress(false);
  Hide();
}

void UiRateGame::SetReviewInProgress(bool inProgress) {
  _isReviewInProgress = inProgress;
  if (buttonRate) buttonRate->interactable = !inProgress;
}

}  // namespace Kelvro::Merge
