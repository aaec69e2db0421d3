#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

/// What the local services draw over the game, marked as tests. Sheets and full-screen ads take
/// all input and hold the game until Sandbox.Accept or Sandbox.Close is tapped.
namespace services::sandbox {

inline constexpr float kTestAdSeconds = 3;
inline constexpr float kTestBannerHeight = 170;  ///< Canvas units.

struct TestSheet {
  std::string picture;  ///< The name of a file in data/sandbox, without ".svg".
  std::string title;
  std::string body;
  std::string acceptCaption;
  std::string closeCaption;
  std::function<void(bool accepted)> onClosed;
};
/// A question at the bottom of the dimmed screen.
void ShowTestSheet(const TestSheet& sheet);

struct TestAd {
  std::string title;
  std::string source;     ///< The small print: who served it, and for which placement.
  bool rewarded = false;  ///< Only a rewarded ad can be left early.
  engine::Action onClicked = {};
  std::function<void(bool watchedToTheEnd)> onClosed = {};
};
void ShowTestAd(const TestAd& ad);

/// A strip along the bottom, which lasts until the node is destroyed.
engine::Ref<engine::Node> ShowTestBanner(const std::string& source,
                                         engine::Color background = engine::kBlack);
/// A rectangle of `size` pixels, `topLeft` pixels from the screen's top left.
engine::Ref<engine::Node> ShowTestRectangle(engine::Vec2 topLeft, engine::Vec2 size);

}  // namespace services::sandbox
