/*
 * Paints small canvases into lists of triangles and checks these point by point instead of
 * comparing whole pictures. Tests add graphics, change their fields and look through ColorAt,
 * Shows or PaintedBox, each of which paints again, so a change shows without running a frame.
 * Sizes are given in canvas units but offsets and painted boxes in pixels, with two units to a
 * pixel: an image 800 units wide reaches 200 pixels to each side of its centre.
 */
#include <set>

#include "engine/render/particle_system.h"
#include "engine/storage/data_value.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/world_label.h"
#include "support/canvas_test.h"

using namespace engine;

namespace {

constexpr char kRedDisc[] =
    R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="50" fill="#f00"/></svg>)";

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The colour of the topmost triangle that shows at a pixel.
Color32 ColorAt(Vec2 point) {
  const Overlay& overlay = Canvases::Paint();
  Color32 top{0, 0, 0, 0};
  // Triangles come in drawing order and a later hit replaces an earlier one. Nothing is blended,
  // so a half transparent graphic on top gives its own colour and alpha.
  for (const Overlay::Batch& batch : overlay.batches) {
    for (uint32_t at = batch.firstIndex; at < batch.firstIndex + batch.indexCount; at += 3) {
      const auto& a = overlay.vertices[overlay.indices[at]];
      const auto& b = overlay.vertices[overlay.indices[at + 1]];
      const auto& c = overlay.vertices[overlay.indices[at + 2]];
      const float area = Cross(b.position - a.position, c.position - a.position);
      // u and v are the weights of b and c. As ratios of signed areas they do not depend on the
      // winding.
      const float u = Cross(point - a.position, c.position - a.position) / area;
      const float v = Cross(b.position - a.position, point - a.position) / area;
      // Written as a negation so that a triangle without area, whose weights are NaN or infinite,
      // is skipped as well.
      if (!(u >= 0 && v >= 0 && u + v <= 1 && batch.clip.Contains(point))) continue;

      Color color = ToColor(a.color);
      if (const TexturePtr& texture = batch.texture) {
        const Vec2 uv = a.uv + (b.uv - a.uv) * u + (c.uv - a.uv) * v;
        const IVec2 texel(uv * Vec2(texture->Width(), texture->Height()));
        color = color * ToColor(texture->GetPixel(texel.x, texel.y));
      }
      // A fully transparent texel, as in the corners around a disc, must not hide what an earlier
      // triangle drew.
      if (color.a > 0) top = ToColor32(color);
    }
  }
  return top;
}

// Starts inside out, so the first vertex sets both corners; with nothing painted it stays that
// way. Whole quads count, including transparent margins and parts that a clip cuts off.
Rect PaintedBox() {
  Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const auto& vertex : Canvases::Paint().vertices) {
    box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
  }
  return box;
}

class PaintTest : public CanvasTest {
 protected:
  template <class T>
  Ref<T> Add(Vec2 size) {
    return AddRect(canvas, "Graphic", {.sizeDelta = size})->node->Add<T>();
  }
  static bool Shows(Vec2 offset) { return ColorAt(kScreenCenter + offset).a > 127; }
};

TEST_F(PaintTest, SpritesAreSlicedFittedAndFilled) {
  using enum Image::Fit;
  using enum Image::Fill;
  const SpritePtr disc = Sprite::FromSvg(kRedDisc);
  const SpritePtr sliced = Sprite::FromSvg(kRedDisc, Vec4(49));
  // The two points of a row lie on either side of the edge it checks. A quarter filled from the
  // left ends at -200 + 0.25 * 400 = -100, between -105 and -95. Contain gives the disc a radius
  // of 100, Cover one of 200 that is cut off at the image's edge. Three quarters clockwise from
  // the top leave the upper left bare.
  const struct {
    SpritePtr sprite;
    Image::Fit fit;
    Image::Fill fill;
    float amount;
    Vec2 shown, bare;
  } cases[] = {
      {disc, Stretch, LeftToRight, 1, {190, 0}, {170, 80}},
      {sliced, Stretch, LeftToRight, 1, {170, 95}, {198, 98}},
      {disc, Contain, LeftToRight, 1, {95, 0}, {110, 0}},
      {disc, Cover, LeftToRight, 1, {160, 95}, {0, 105}},
      {sliced, Stretch, LeftToRight, 0.25f, {-105, 95}, {-95, 0}},
      {nullptr, Stretch, BottomToTop, 0.25f, {0, -55}, {0, -45}},
      {disc, Stretch, Clockwise, 0.75f, {-50, -10}, {-50, 10}},
  };
  const auto image = Add<Image>({800, 400});
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    image->sprite = each.sprite;
    image->fit = each.fit;
    image->fill = each.fill;
    image->fillAmount = each.amount;
    EXPECT_TRUE(Shows(each.shown));
    EXPECT_FALSE(Shows(each.bare));
  }
}

TEST_F(PaintTest, SpritesAreUprightAndGreyedAndFadedFromAbove) {
  const auto image = Add<Image>({400, 400});
  // SVG counts y downwards, so a rectangle at y = 0 belongs in the upper half of the screen, where
  // y grows upwards.
  image->sprite = Sprite::FromSvg(
      R"(<svg width="10" height="10"><rect width="10" height="5" fill="#f00"/></svg>)");
  const Vec2 upperHalf = kScreenCenter + Vec2(0, 50);
  EXPECT_EQ(ColorAt(upperHalf), (Color32{255, 0, 0}));
  EXPECT_FALSE(Shows({0, -50}));

  // Greying brings red and green close together, and the group halves the alpha: 255 * 0.5 rounds
  // to 128.
  image->node->Add<Button>()->interactable = false;
  canvas->Add<CanvasGroup>()->alpha = 0.5f;
  const Color32 dimmed = ColorAt(upperHalf);
  EXPECT_NEAR(dimmed.r, dimmed.g, 10);
  EXPECT_EQ(dimmed.a, 128);
}

TEST_F(PaintTest, LikeGraphicsShareABatchUnlessThatWouldChangeWhatIsOnTop) {
  const SpritePtr disc = Sprite::FromSvg(kRedDisc);
  // Rows are 200 pixels apart and images 100 high, so rows do not overlap. Plain images and discs
  // alternate, yet each kind fits one batch as long as the discs are drawn second.
  for (const float y : {-400.0f, 0.0f, 400.0f}) {
    for (const SpritePtr& sprite : {SpritePtr(), disc}) {
      const auto image = Add<Image>({200, 200});
      image->sprite = sprite;
      image->Rect()->SetAnchoredPosition({0, y});
    }
  }
  EXPECT_EQ(Canvases::Paint().batches.size(), 2);
  EXPECT_EQ(ColorAt(kScreenCenter), (Color32{255, 0, 0}));

  // This one lies over the middle disc, so joining the earlier plain batch would put it
  // underneath.
  Add<Image>({50, 50});
  EXPECT_EQ(ColorAt(kScreenCenter), (Color32{255, 255, 255}));
}

TEST_F(PaintTest, OnlyAnOpaqueFullScreenImageHidesWhatLiesUnderIt) {
  Add<Image>({100, 100});
  const auto cover = Add<Image>({1080, 1920});
  EXPECT_TRUE(Canvases::Paint().hidesScene);
  EXPECT_EQ(Canvases::Paint().vertices.size(), 4);

  cover->color.a = 0.9f;
  EXPECT_FALSE(Canvases::Paint().hidesScene);
  cover->color.a = 1;
  // Ten pixels up, the cover leaves a strip of the scene bare at the bottom.
  cover->Rect()->SetAnchoredPosition({0, 20});
  EXPECT_FALSE(Canvases::Paint().hidesScene);
}

TEST_F(PaintTest, TextIsCentredAndStaysInItsBox) {
  const auto label = Add<Label>({400, 200});
  label->fontSize = 100;
  label->text = "H";
  EXPECT_LT(glm::distance(PaintedBox().Center(), kScreenCenter), 1.5f);
  EXPECT_NEAR(PaintedBox().Size().y, 38, 2);

  // The box is 200 by 100 pixels. Without wrapping the line shrinks until its width fits; with
  // wrapping it takes several larger lines, which have to fit the height too.
  label->text = "A rather long line of text that cannot fit";
  EXPECT_NEAR(PaintedBox().Size().x, 200, 4);
  EXPECT_LT(PaintedBox().Size().y, 15);

  label->wrap = true;
  EXPECT_LT(PaintedBox().Size().x, 204);
  EXPECT_NEAR(PaintedBox().Size().y, 80, 21);
}

TEST_F(PaintTest, PairsAreKernedAndBrokenTextIsHarmless) {
  const auto widthOf = [](std::string text) {
    // A centred line starts half its width to the left of zero, so the first pen position times -2
    // is the width.
    return detail::LayOut({.text = std::move(text), .fontSize = 100}).glyphs.at(0).pen.x * -2;
  };
  EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 3);
  // The last two bytes begin a three-byte UTF-8 character that is never completed; together they
  // give one glyph.
  EXPECT_EQ(detail::LayOut({.text = "é×\xe2\x82", .fontSize = 100}).glyphs.size(), 3);

  const auto label = Add<Label>({400, 200});
  label->outline = 0.1f;
  label->wrap = true;
  for (const char* text : {"\xff\x80\xf7\xbf\xbf\xbf", "\n \n\t", "\xf0\x9f\x98\x80 "}) {
    label->text = text;
    Canvases::Paint();
  }
}

TEST_F(PaintTest, VisibleTextsLeaveOutWhatCannotBeSeen) {
  const auto add = [&](const char* text) {
    const auto label = Add<Label>({100, 100});
    label->text = text;
    return label;
  };
  add("shown");
  add("inactive")->node->SetActive(false);
  add("faded")->node->Add<CanvasGroup>()->alpha = 0;
  add("shrunk")->node->SetLocalScale(0);
  add("away")->Rect()->SetAnchoredPosition({0, 2000});
  EXPECT_EQ(Canvases::VisibleTexts(), std::vector<std::string>{"shown"});
}

TEST_F(PaintTest, AScalingSpriteReusesAFewPicturesAndOldPicturesAreFreed) {
  const auto image = Add<Image>({400, 400});
  image->sprite = Sprite::FromSvg(kRedDisc);
  std::set<std::pair<float, float>> pictures;
  for (int frame = 1; frame <= 100; ++frame) {
    image->node->SetLocalScale(float(frame) / 100);
    // The first vertex's uv is the picture's place in the atlas and so tells pictures apart.
    const Vec2 corner = Canvases::Paint().vertices.at(0).uv;
    pictures.emplace(corner.x, corner.y);
  }
  EXPECT_LE(pictures.size(), 10);

  // Held weakly, or the test itself would keep the page alive.
  const std::weak_ptr<Texture> firstPage = Canvases::Paint().batches.at(0).texture;
  image->node->SetLocalScale(5);
  for (int count = 0; count < 10; ++count) {
    // Trailing spaces give each sprite a source text of its own while the disc looks the same.
    image->sprite = Sprite::FromSvg(kRedDisc + std::string(count, ' '));
    EXPECT_TRUE(Shows({}));
  }
  EXPECT_TRUE(firstPage.expired());
}

TEST_F(PaintTest, ParticlesOnACanvasAreSizedInCanvasUnits) {
  Build(canvas, "Spark", [](Ref<Node> spark) {
    spark->SetLocalPosition({200, 0, 0});
    // At speed 0 the particle stays 100 pixels right of the centre. Its radius is 20 pixels, which
    // puts its edge at 120, between the two points checked.
    spark->Add<ParticleSystem>(ParticleSettings{.burst = 1, .speed = {0}, .size = {80}});
    spark->Add<CanvasParticles>();
  });
  RunFrames(2);
  EXPECT_FALSE(canvas->GetInChildren<ParticleSystem>()->drawInWorld);
  EXPECT_TRUE(Shows({115, 0}));
  EXPECT_FALSE(Shows({125, 0}));
}

TEST_F(PaintTest, AWorldLabelIsLetteredOnlyWhenItIsDrawn) {
  const auto label = Scenes::Root()->AddChild("Board")->Add<WorldLabel>(WorldLabel::Style{}, "50m");
  RunFrames(2);
  EXPECT_FALSE(label->Mesh());
  Canvases::Paint();
  const float width = label->Mesh()->Bounds().Size().x;

  label->node->SetActive(false);
  label->SetText("5,000m");
  // Painting while the node is inactive must not use up the text change, which still has to reach
  // the mesh afterwards.
  Canvases::Paint();
  label->node->SetActive(true);
  Canvases::Paint();
  EXPECT_GT(label->Mesh()->Bounds().Size().x, width + 1);
}

TEST_F(PaintTest, ASpriteFileThatIsMissingIsADataError) {
  EXPECT_EQ(Sprite::Load("icons/coin.svg")->Size(), Vec2(128));
  EXPECT_THROW(Sprite::Load("icons/missing.svg"), DataError);
}

}  // namespace
