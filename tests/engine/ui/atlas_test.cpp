/*
 * Each frame trims a texture atlas to a budget of two pages and then asks it for plain pictures,
 * while a counter in the callback that makes them tells a kept picture from one made anew.
 */
#include "engine/ui/atlas.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class AtlasTest : public testing::Test {
 protected:
  static constexpr int kSide = 120;  ///< 32 fill a page.
  static constexpr int64_t kTwoPages =
      int64_t{2} * detail::Atlas::kPageSize.x * detail::Atlas::kPageSize.y;

  /// One frame that shows the pictures from `first` on, and checks their pixels.
  void Show(int first, int count) {
    atlas.Trim(kTwoPages);
    for (int picture = first; picture < first + count; ++picture) {
      const Color32 color{uint8_t(picture), 0, 0, 255};
      const detail::Patch& patch = atlas.Get({uint64_t(picture)}, [&] {
        ++made;
        return detail::Bitmap{IVec2(kSide), std::vector(size_t{kSide} * kSide, color)};
      });
      for (const Vec2& uv : {patch.uv.min, patch.uv.max}) {
        const IVec2 texel(uv * Vec2(patch.texture->Width(), patch.texture->Height()));
        ASSERT_EQ(patch.texture->GetPixel(texel.x, texel.y), color);
      }
    }
  }

  detail::Atlas atlas;
  int made = 0;
};

// The budget holds 64 pictures, so 90 to 99 are still there at the end while 0 has to be made
// again.
TEST_F(AtlasTest, ForgetsWhatHasBeenIdleLongest) {
  for (int picture = 0; picture < 100; ++picture) Show(picture, 1);
  Show(90, 10);
  EXPECT_EQ(made, 100);
  Show(0, 1);
  EXPECT_EQ(made, 101);
}

// A hundred pictures need four pages, twice the budget, yet trimming must spare what the previous
// frame showed.
TEST_F(AtlasTest, KeepsAllThatACrowdedScreenShows) {
  for (int frame = 0; frame < 5; ++frame) Show(0, 100);
  EXPECT_EQ(made, 100);
}

}  // namespace
