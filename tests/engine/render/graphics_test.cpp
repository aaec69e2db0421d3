/*
 * Renders frames into an offscreen display and compares single pixels with expected colours. A
 * test places meshes, lights or an overlay, then asks for the colour at a world point. The point
 * is projected through the same camera that draws, a new frame is drawn, and the pixel is read
 * back. Since each such question draws a frame, lazily made textures and frame statistics depend
 * on how many were asked before.
 */
#include "engine/render/graphics.h"

#include "content/kit/shapes.h"
#include "engine/host/display.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/still_life.h"
#include "support/engine_test.h"

using namespace engine;
using content::kit::Model;

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGrey{0.4f, 0.4f, 0.4f};

// Compares the largest gap of the three channels, so 0.03 allows about 7 steps of 255 in each.
// Alpha is ignored.
testing::AssertionResult Looks(Color seen, Color expected) {
  const Color gap = seen - expected;
  if (std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b)}) < 0.03f) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "it is " << seen.r << ", " << seen.g << ", " << seen.b;
}

// A base class rather than a member: bases are built in the order listed, so the display exists
// before EngineTest is constructed and outlives it.
struct OffscreenDisplay {
  Display display{{.kind = Display::Kind::Offscreen, .size = IVec2(540, 960)}};
};

/// A camera 10 above the origin, looking down the track, in white ambient light and blue fog.
class GraphicsTest : private OffscreenDisplay, public EngineTest {
 protected:
  GraphicsTest() {
    camera->node->SetPose({0, 10, 0}, Euler(20, 0, 0));
    // Equal white light from above and below leaves a surface its own colour whichever way it
    // faces. Nearer than 50 no fog is mixed in.
    Atmosphere::Current() = {.fogColor = kBlue,
                             .fogStart = 50,
                             .fogEnd = 150,
                             .ambientSky = kWhite,
                             .ambientGround = kWhite};
  }

  static Ref<MeshRenderer> Place(const Model& model, Vec3 at = {}) {
    return Scenes::Root()->AddChild("Mesh", at)->Add<MeshRenderer>(model.Build());
  }
  static Ref<MeshRenderer> Cube(Vec3 at, Color color) {
    return Place(Model().Box(Vec3(2), color), at);
  }
  static void Ground() { Place(Model().Quad({1000, 1000}, kGrey)); }

  Color AtPixel(Vec2 pixel) const {
    Graphics::DrawFrame(overlay);
    // Row 0 is the bottom row, as in screen coordinates, and fractions are cut off. A y beyond the
    // picture throws, but an x beyond 539 would read from the next row.
    return ToColor(Graphics::ReadPixels().at(size_t(pixel.y) * 540 + size_t(pixel.x)));
  }
  Color At(Vec3 point) const { return AtPixel(Vec2(camera->WorldToScreen(point))); }

  /// Covers the bottom left 100 by 100 pixels.
  void ShowInCorner(TexturePtr texture, Rect clip = {{}, Vec2(2000)}) {
    // Assigning a new overlay also empties the vertices, so repeated calls do not pile up. The two
    // triangles share the edge between corners 1 and 2, and the default clip is larger than the
    // screen.
    overlay = {.indices = {0, 1, 2, 2, 1, 3}, .batches = {{std::move(texture), clip, 0, 6}}};
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
      overlay.vertices.push_back({uv * 100.0f, uv});
    }
  }

  Ref<Camera> camera = Make<Camera>();
  Overlay overlay;
};

TEST_F(GraphicsTest, DrawsTheFrontsOfMeshesWhereTheCameraSaysTheyAre) {
  // Faces the camera, which looks along +z. The mirrored copy has its winding reversed and must
  // still count as a front, while the copy turned by 180 degrees shows its back and leaves the
  // blue behind it.
  const Model wall = Model().Quad({2, 2}, kRed, {.axis = content::kit::Axis::MinusZ});
  Place(wall, {4, 2, 20});
  Place(wall, {0, 2, 20})->node->SetLocalScale({-1, 1, 1});
  Place(wall, {-4, 2, 20})->node->SetLocalRotation(Euler(0, 180, 0));
  for (const bool smooth : {false, true}) {
    Graphics::SetSmoothEdges(smooth);
    EXPECT_TRUE(Looks(At({4, 2, 20}), kRed));
    EXPECT_TRUE(Looks(At({0, 2, 20}), kRed));
    EXPECT_TRUE(Looks(At({-4, 2, 20}), kBlue));
  }
}

TEST_F(GraphicsTest, OneHugeFaceFogsByDepth) {
  Ground();
  EXPECT_TRUE(Looks(At({0, 0, 30}), kGrey));
  const Vec3 far(0, 0, 100);
  // The depth is 100 * cos 20 + 10 * sin 20, about 97.4, so the haze is about 0.47. Fog worked out
  // at the corners of this 1000 wide face and interpolated would miss that.
  const float haze = InverseLerp(50, 150, camera->WorldToScreen(far).z);
  EXPECT_TRUE(Looks(At(far), Lerp(kGrey, kBlue, haze)));
}

TEST_F(GraphicsTest, ShadowsFallAwayFromTheSunAndDoNotAddUp) {
  Ground();
  // With intensity 0 the sun adds no light and only its shadow shows. It shines towards +x, 45
  // degrees down, so the cube at (-20, 20, 20) shades (0, 0, 20).
  Make<Light>([](Light& sun) {
    sun.intensity = 0;
    sun.shadowStrength = 1;
    sun.node->SetLocalRotation(Euler(45, 90, 0));
  });
  Cube({-20, 20, 20}, kRed);  // Out of view itself.
  const Color shadow = At({0, 0, 20});
  EXPECT_LT(shadow.r, 0.3f);
  EXPECT_TRUE(Looks(At({-4, 0, 20}), kGrey));
  // Lies on the same sun ray as the first cube, so the spot is now shaded twice and must not get
  // darker.
  Cube({-4, 4, 20}, kRed);
  EXPECT_TRUE(Looks(At({0, 0, 20}), shadow));
}

TEST_F(GraphicsTest, ASpotLightMakesAPoolOnTheGroundAndLightsWhatStandsInIt) {
  Ground();
  Cube({0, 1, 22}, kGrey);
  Make<Light>([](Light& spot) {
    spot.kind = Light::Kind::Spot;
    spot.intensity = 5;
    spot.range = 50;
    spot.node->SetLocalPose({0, 10, 20}, Euler(90, 0, 0));
  });
  // The lamp hangs at height 10 over (0, 20). This point is about 13 degrees off its axis and the
  // top of the cube about 14, but the last point is about 29 degrees off and keeps the plain grey.
  EXPECT_GT(At({-2, 0, 19}).r, 0.7f);
  EXPECT_GT(At({0, 2, 22}).r, 0.47f);
  EXPECT_TRUE(Looks(At({-5.5f, 0, 20}), kGrey));
}

TEST_F(GraphicsTest, LikeMeshesShareACallAndOnlyThoseInSightAreDrawn) {
  const MeshPtr mesh = Model().Box(Vec3(2), kWhite).Build();
  std::vector<Ref<MeshRenderer>> row;
  for (int z = -1000; z < 1000; z += 50) {
    row.push_back(Scenes::Root()->AddChild("Box", {0, 1, z + 25})->Add<MeshRenderer>(mesh));
  }
  row[20]->properties.SetColor("_Color", kGreen);
  EXPECT_TRUE(Looks(At({0, 1, 25}), kGreen));
  EXPECT_EQ(Graphics::LastFrameStats().drawCalls, 1);
  // The boxes at z 25, 75 and 125 count. Those behind the camera do not, nor do those from 175 on,
  // past the end of the fog at 150. A colour of its own does not cost the green box a separate
  // call.
  EXPECT_EQ(Graphics::LastFrameStats().triangles, 3 * 12);

  row[21]->drawDistance = 60;
  row[22]->node->layer = 3;
  camera->layers = LayerMask::All().Without(3);
  DestroyNow(row[20]->node);
  // The box at 75 is now beyond its draw distance, the one at 125 is on a hidden layer and the
  // green one is gone. Only this box, brought from far behind the camera, is left to draw.
  row[0]->node->SetPosition({0, 1, 25});
  EXPECT_TRUE(Looks(At({0, 1, 25}), kWhite));
  EXPECT_EQ(Graphics::LastFrameStats().triangles, 12);
}

TEST_F(GraphicsTest, TheSkyIsTintedAndMeltsIntoTheFog) {
  Atmosphere::Current().sky = std::make_shared<Material>(Material{
      .color = {1, 1, 0}, .texture = std::make_shared<Texture>(2, 2, Color32{0, 255, 255})});
  // Yellow times cyan leaves green. The next point is level with the camera, on the horizon, where
  // the fog takes over.
  EXPECT_TRUE(Looks(At({0, 25, 100}), kGreen));
  EXPECT_TRUE(Looks(At({0, 10, 100}), kBlue));
}

TEST_F(GraphicsTest, ParticlesCoverOrAddToWhatIsBehindThem) {
  const auto system = Make<ParticleSystem>([](ParticleSystem& s) {
    s.settings = {.burst = 1, .speed = {0}, .size = {2}, .colors = {kRed}};
    s.node->SetLocalPosition({0, 2, 20});
  });
  RunFrames();
  EXPECT_TRUE(Looks(At({0, 2, 20}), kRed));
  system->settings.blend = Blend::Additive;
  EXPECT_TRUE(Looks(At({0, 2, 20}), kRed + kBlue));
  // The blend is still additive here, so a solid look has to override it. Neither change needs a
  // new particle.
  system->settings.look = ParticleSettings::Look::Solid;
  EXPECT_TRUE(Looks(At({0, 2, 20}), kRed));
}

TEST_F(GraphicsTest, TheOverlayIsClippedAndShowsUploadedChanges) {
  const auto texture = std::make_shared<Texture>(4, 4, ToColor32(kRed.WithAlpha(0.5f)));
  texture->filter = Texture::Filter::Nearest;
  ShowInCorner(texture, {{}, {50, 100}});
  EXPECT_TRUE(Looks(AtPixel({10, 60}), {0.5f, 0, 0.5f}));
  EXPECT_TRUE(Looks(AtPixel({60, 60}), kBlue));

  // Pixel (10, 60) is at uv (0.1, 0.6), which falls on texel (0, 2) of the 4 by 4 texture.
  texture->SetPixel(0, 2, ToColor32(kGreen));
  texture->Upload();
  EXPECT_TRUE(Looks(AtPixel({10, 60}), kGreen));
}

TEST_F(GraphicsTest, AMipmappedTextureAveragesWhatIsTooFineToShow) {
  const auto stripes = std::make_shared<Texture>(803, 803, ToColor32(kRed));
  stripes->filter = Texture::Filter::Mipmapped;
  ShowInCorner(stripes);
  EXPECT_TRUE(Looks(AtPixel({50, 90}), kRed));

  // Each screen pixel covers about 8 texel rows. One row in four turns green from 701 up, so pixel
  // row 90 averages to a quarter green, while row 80, near texel 645, must stay red.
  for (int y = 701; y < 803; y += 4) {
    for (int x = 0; x < 803; ++x) stripes->SetPixel(x, y, ToColor32(kGreen));
  }
  stripes->Upload();
  EXPECT_TRUE(Looks(AtPixel({50, 90}), {0.75f, 0.25f, 0}));
  EXPECT_TRUE(Looks(AtPixel({50, 80}), kRed));
}

TEST_F(GraphicsTest, ACameraWithATargetDrawsIntoItOverItsBackground) {
  Place(Model().Box(Vec3(2), kRed, {.glow = 1}), {0, 0, -20});
  const auto preview = Make<Camera>([](Camera& c) {
    c.target = Texture::RenderTarget(64, 64);
    c.background = kGreen;
    c.node->SetLocalPosition({0, 0, -26});
  });
  // Only one frame is drawn per reading, so the preview has to be rendered before the overlay that
  // shows it.
  ShowInCorner(preview->target);
  EXPECT_TRUE(Looks(AtPixel({50, 50}), kRed));
  EXPECT_TRUE(Looks(AtPixel({5, 5}), kGreen));
}

TEST_F(GraphicsTest, APhotographIsTakenOnceWhenFirstShown) {
  int taken = 0;
  const TexturePtr photo = Photograph({64, 64}, [&] {
    ++taken;
    return StillLife{.items = {{Model().Box(Vec3(1), kRed, {.glow = 1}).Build()}}};
  });
  EXPECT_EQ(taken, 0);
  ShowInCorner(photo);
  EXPECT_TRUE(Looks(AtPixel({50, 50}), kRed));
  EXPECT_TRUE(Looks(AtPixel({3, 3}), kBlue));
  EXPECT_EQ(taken, 1);
}

TEST_F(GraphicsTest, NewPicturesArriveAFewAtATimeAndIdleOnesArePaintedAgain) {
  int painted = 0;
  const auto picture = [&painted](Color color) {
    return Texture::Deferred(1024, 1024, [&painted, color] {
      ++painted;
      return std::vector(size_t{1024} * 1024, ToColor32(color));
    });
  };
  const TexturePtr red = picture(kRed);
  const TexturePtr green = picture(kGreen);
  ShowInCorner(red);
  overlay.batches.push_back({green, {{}, Vec2(50)}, 0, 6});
  // Green lies on top, but only red arrives in the first frame. Green follows in the second and
  // both stay, so nothing is painted twice.
  for (const Color shown : {kRed, kGreen, kGreen}) {
    Graphics::DrawFrame(overlay, Graphics::Pictures::AFewAtATime);
    EXPECT_TRUE(Looks(ToColor(Graphics::ReadPixels().at(0)), shown));
  }
  EXPECT_EQ(painted, 2) << "what is on the screen must stay, however much it takes";

  ShowInCorner(green);
  // Two frames without red let it go, so showing it again paints a third time.
  EXPECT_TRUE(Looks(AtPixel({10, 10}), kGreen));
  EXPECT_TRUE(Looks(AtPixel({10, 10}), kGreen));
  ShowInCorner(red);
  EXPECT_TRUE(Looks(AtPixel({10, 10}), kRed));
  EXPECT_EQ(painted, 3);
}

TEST_F(GraphicsTest, SavingAPictureReportsFailure) {
  Graphics::DrawFrame({});
  Graphics::SavePng(dataFolder.Path() / "shot.png");
  EXPECT_GT(std::filesystem::file_size(dataFolder.Path() / "shot.png"), 0u);
  EXPECT_THROW(Graphics::SavePng(dataFolder.Path() / "missing/shot.png"), std::runtime_error);
}

}  // namespace
