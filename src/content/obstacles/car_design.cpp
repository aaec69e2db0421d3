/*
 * Builds the models of a car from a side profile, a shape and a paint colour, with x across, y up
 * from the road and z towards the front. The CarDesign constructor picks profile and paint, then
 * runs a Coachbuilder, which sorts the geometry in two: the fixed body goes into the shell, and
 * the separate pieces go into parts, as models around their own origin plus a place on the car.
 * Intact joins shell and parts again, Wreck starts from the shell alone, and Silhouette reads just
 * the profile and the paint.
 */
#include "content/obstacles/car_design.h"

#include <array>

namespace content {

using namespace engine;

namespace {

using kit::Axis;
using kit::Model;
using Corners = std::array<Vec3, 4>;

constexpr Color kGlass = Rgb(0x9fe2ff);
constexpr Color kTrim = Rgb(0x2c3148);
constexpr Color kChrome = Rgb(0xdde3f0);
constexpr Color kCream = Rgb(0xfffaf0);
constexpr Color kHeadlight = Rgb(0xfff3b0);
constexpr Color kTailLight = Rgb(0xff3030);
constexpr Color kTaxiYellow = Rgb(0xffc61f);
constexpr Color kPoliceBlue = Rgb(0x24356e);
constexpr Color kSoot = Rgb(0x23232b);

/// Sets a car off against the road, above all at night.
constexpr float kPaintGlow = 0.2f;
constexpr float kGroundClearance = 0.3f;
/// How far a decal stands off its surface.
constexpr float kLift = 0.02f;

// Taxi and police cars have a fixed colour, so the chosen one is dropped for them.
Color PaintOf(CarShape shape, Color chosen) {
  if (shape == CarShape::Taxi) return kTaxiYellow;
  return shape == CarShape::Police ? kPoliceBlue : chosen;
}

/// How far each axle is from the middle.
float Axle(const CarProfile& car) { return car.length / 2 - car.wheelRadius - 0.35f; }

/// A face of the cabin: its bottom corners, then the top ones the other way, facing outward.
struct CabinFace {
  // Seen from outside: bottom left, bottom right, top right, top left. Window takes its outward
  // direction from this order, so a face listed the other way round would push its windows into
  // the cabin.
  Corners corners;

  Vec3 At(float along, float up) const {
    // The top edge is stored right to left, so it is read from corner 3 to corner 2 to run the
    // same way as the bottom one.
    return Lerp(Lerp(corners[0], corners[1], along), Lerp(corners[3], corners[2], along), up);
  }
  /// The window between two shares of its length, `lift` off the face.
  Corners Window(float from, float to, float lift) const {
    const Vec3 out =
        Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0])) * lift;
    return {At(from, 0.1f) + out, At(to, 0.1f) + out, At(to, 0.86f) + out, At(from, 0.86f) + out};
  }
};

/// Draws a car piece by piece into a design.
class Coachbuilder {
 public:
  // Keeps references into the design, so the design has to outlive the builder and have its
  // profile, paint and shell constructed before Build runs.
  Coachbuilder(CarDesign& design, CarShape shape)
      : _design(design), _shell(design.shell), _shape(shape), _car(design.profile) {}

  void Build() {
    AddBody();
    if (_shape == CarShape::Convertible) {
      AddOpenCockpit();
    } else {
      AddCabin();
    }
    for (const float side : {-1.0f, 1.0f}) AddSide(side);
    AddEnd(1, kHeadlight);
    AddEnd(-1, kTailLight);
    AddExtras();
  }

 private:
  float Nose() const { return _car.length / 2; }
  float Flank() const { return _car.width / 2; }
  bool HasWhiteTop() const {
    return _shape == CarShape::Police || _shape == CarShape::Bus || _shape == CarShape::Van;
  }

  void AddPart(TypePartCar kind, Vec3 at, const Model& model) {
    _design.parts.push_back({kind, at, model});
  }

  void AddBody() {
    const float belt = _car.belt;
    // The outline is given as (z, y) and drawn out along x. It runs forward along the underside,
    // climbs the nose and returns along the belt. On the sedan the front drops from 1.05 at the
    // cabin to 0.99 and then 0.87 at the nose.
    _shell.Extrude({{-Nose(), kGroundClearance},
                    {Nose(), kGroundClearance},
                    {Nose(), belt - 0.18f},
                    {Nose() - 0.2f, belt - 0.06f},
                    {_car.cabin.y, belt},
                    {0.08f - Nose(), belt},
                    {-Nose(), belt - 0.1f}},
                   _car.width, _design.paint, {.axis = Axis::X});
    _shell.Quad({_car.width * 0.4f, 0.22f}, kTrim,
                {.at = {0, belt - 0.32f, Nose() + kLift}, .axis = Axis::Z});
    _shell.Quad({0.5f, 0.2f}, kCream,
                {.at = {0, belt - 0.3f, -Nose() - kLift}, .axis = Axis::MinusZ});
  }

  /// Front, right, back and left.
  std::array<CabinFace, 4> CabinFaces() const {
    const auto ring = [](float x, float y, Vec2 z) {
      return Corners{{{-x, y, z.y}, {x, y, z.y}, {x, y, z.x}, {-x, y, z.x}}};
    };
    const Corners low = ring(Flank() - 0.06f, _car.belt, _car.cabin);
    const Corners high = ring(Flank() - 0.22f, _car.roof, _car.cabinTop);
    std::array<CabinFace, 4> faces;
    for (size_t i = 0; i < 4; ++i) {
      // Face i spans corners i and i + 1 of both rings. The remainder closes the loop, so face 3
      // runs from corner 3 back to corner 0.
      faces[i] = {{low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i]}};
    }
    return faces;
  }

  static void AddFace(Model& model, const Corners& corners, Color color, float glow = 0) {
    model.Face({corners.begin(), corners.end()}, color, {.glow = glow});
  }

  void AddCabin() {
    const Color color = HasWhiteTop() ? kCream : _design.paint;
    const auto faces = CabinFaces();
    Corners roof;
    for (size_t i = 0; i < 4; ++i) {
      AddFace(_shell, faces[i].corners, color);
      roof[i] = faces[i].corners[3];
    }
    AddFace(_shell, roof, color);

    for (const CabinFace& end : {faces[0], faces[2]}) {
      // The dark backing belongs to the shell and stays there when the pane is gone. The pane sits
      // at twice the lift to clear it, and is narrower, so the backing also shows as a frame at
      // the sides.
      AddFace(_shell, end.Window(0.05f, 0.95f, kLift), kTrim);
      AddPane(end.Window(0.08f, 0.92f, 2 * kLift));
    }
    // The windows share 0.94 of the face, and 7% of a slot stays free at either end as a pillar.
    // With two windows a slot is 0.47 long, and the glass runs from about 0.063 to 0.467 and from
    // 0.533 to 0.937.
    const float share = 0.94f / static_cast<float>(_car.sideWindows);
    for (const CabinFace& side : {faces[1], faces[3]}) {
      for (int i = 0; i < _car.sideWindows; ++i) {
        const float from = 0.03f + share * static_cast<float>(i);
        // Side glass goes into the shell, so it has no shards, and Wreck later finds it there by
        // its colour.
        AddFace(_shell, side.Window(from + share * 0.07f, from + share * 0.93f, kLift), kGlass,
                0.55f);
      }
    }
  }

  void AddOpenCockpit() {
    const Vec3 seat = _car.Seat();
    // The front face of the cabin serves as the windscreen although no cabin is built. With no
    // body behind it, it needs no lift but a second face for the view from the back.
    AddPane(CabinFaces()[0].Window(0.02f, 0.98f, 0), true);
    _shell.Quad({_car.width - 0.3f, 1.7f}, kTrim, {.at = {0, _car.belt + kLift, seat.z + 0.1f}});
    _shell.AddPair(Model().TaperedBox({0.62f, 0.4f, 0.22f}, {.size = {0.45f, 0.16f}}, kCream,
                                      {.bottom = false}),
                   {.at = {seat.x, _car.belt + 0.2f, seat.z - 0.45f}});
  }

  // Adds a window as a part of its own. The corners are made relative to their average, which
  // becomes the part's place, so the pane and its shards share an origin in the middle of the
  // glass.
  void AddPane(Corners corners, bool freeStanding = false) {
    const Vec3 middle = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f;
    for (Vec3& corner : corners) corner -= middle;
    CarDesign::Part pane{TypePartCar::Glass, middle};
    AddFace(pane.model, corners, kGlass, 0.2f);
    if (freeStanding) {
      AddFace(pane.model, {corners[3], corners[2], corners[1], corners[0]}, kGlass, 0.2f);
    }
    // The cracks meet 30% of the way from the middle to the first corner. The four triangles from
    // there to the edges are unequal in size, yet cover the pane without gaps.
    const Vec3 crack = corners[0] * 0.3f;
    for (size_t i = 0; i < 4; ++i) {
      const Vec3 from = corners[i];
      const Vec3 to = corners[(i + 1) % 4];
      pane.shards.push_back(Model()
                                .Face({crack, from, to}, kGlass, {.glow = 0.6f})
                                .Face({to, from, crack}, kGlass, {.glow = 0.6f}));
    }
    _design.parts.push_back(std::move(pane));
  }

  void AddSide(float side) {
    const Axis outward = side > 0 ? Axis::X : Axis::MinusX;
    const float radius = _car.wheelRadius;
    const float axle = Axle(_car);
    const Model wheel =
        Model()
            .Cylinder(radius, 0.4f, kTrim, {.axis = outward})
            .Disc(radius * 0.55f, kChrome,
                  {.at = {side * (0.2f + kLift), 0, 0}, .axis = outward, .sides = 6});
    for (const float z : {-axle, axle}) {
      // The centre is one radius above the road, so the wheel just touches it. Being 0.4 wide and
      // set in by 0.08, it stands out 0.12 past the body.
      AddPart(TypePartCar::Wheel, {side * (Flank() - 0.08f), radius, z}, wheel);
    }

    // The height leaves 0.08 free above and below the door. Its front edge ends 0.15 behind the
    // front wheel: on the sedan the axle is at 1.2 and the wheel begins at 0.75, so the door spans
    // -0.6 to 0.6.
    const Vec3 door(0.08f, _car.belt - kGroundClearance - 0.16f, 1.2f);
    const Color doorColor = _shape == CarShape::Police ? kCream : _design.paint.Shaded(0.88f);
    AddPart(
        TypePartCar::Door,
        {side * Flank(), (_car.belt + kGroundClearance) / 2, axle - radius - 0.75f},
        Model()
            .Box(door, doorColor)
            .Quad({0.26f, 0.08f}, kChrome, {.at = {side * 0.06f, 0.17f, -0.35f}, .axis = outward}));
    AddPart(TypePartCar::Mirror, {side * (Flank() + 0.08f), _car.belt + 0.12f, _car.cabin.y - 0.2f},
            Model().Box({0.3f, 0.2f, 0.12f}, _design.paint));
  }

  void AddEnd(float end, Color lightColor) {
    for (const float side : {-1.0f, 1.0f}) {
      AddPart(TypePartCar::Light, {side * (Flank() - 0.3f), _car.belt - 0.31f, end * Nose()},
              Model().Box({0.42f, 0.24f, 0.12f}, lightColor, {.glow = 0.9f}));
    }
    AddPart(TypePartCar::BreakFly, {0, kGroundClearance + 0.12f, end * Nose()},
            Model().Box({_car.width + 0.1f, 0.26f, 0.34f}, kChrome));
  }

  void AddExtras() {
    const Vec3 onRoof(0, _car.roof + 0.12f, (_car.cabinTop.x + _car.cabinTop.y) / 2);
    switch (_shape) {
      case CarShape::Taxi:
        return AddPart(
            TypePartCar::BreakFly, onRoof,
            Model()
                .TaperedBox({0.9f, 0.3f, 0.36f}, {.size = {0.7f, 0.2f}}, kCream, {.glow = 0.8f})
                .Box({0.5f, 0.1f, 0.36f}, kTrim));
      case CarShape::Police:
        return AddPart(
            TypePartCar::Light, onRoof,
            Model()
                .Box({0.55f, 0.24f, 0.3f}, kTailLight, {.at = {-0.28f, 0, 0}, .glow = 1})
                .Box({0.55f, 0.24f, 0.3f}, Rgb(0x2f7bff), {.at = {0.28f, 0, 0}, .glow = 1}));
      case CarShape::Pickup:
        return AddCargoBed();
      case CarShape::Van:
      case CarShape::Bus:
        return AddPart(
            TypePartCar::BreakFly, onRoof,
            Model().TaperedBox({1.1f, 0.26f, 1.7f}, {.size = {0.9f, 1.3f}}, _design.paint));
      case CarShape::Convertible:
        return AddPart(
            TypePartCar::BreakFly, {0, _car.belt + 0.12f, 0.25f - Nose()},
            Model().TaperedBox({1.2f, 0.24f, 0.15f}, {.size = {_car.width, 0.45f}}, kTrim));
      case CarShape::Sedan:
        return;
    }
  }

  void AddCargoBed() {
    // The bed runs from the back of the cabin to 0.1 short of the tail. On the pickup the length
    // is -0.5 + 2.2 - 0.1 = 1.6, which covers z from -2.1 to -0.5.
    const float length = _car.cabin.x + Nose() - 0.1f;
    const Vec3 floor(0, _car.belt + kLift, _car.cabin.x - length / 2);
    _shell.Quad({_car.width - 0.2f, length}, kTrim, {.at = floor})
        .AddPair(Model().Box({0.14f, 0.26f, length}, _design.paint, {.bottom = false}),
                 {.at = floor + Vec3(Flank() - 0.07f, 0.11f, 0)});
    AddPart(TypePartCar::Door, floor + Vec3(0, 0.11f, 0.07f - length / 2),
            Model().Box({_car.width - 0.28f, 0.26f, 0.14f}, _design.paint));
    AddPart(TypePartCar::BreakFly, floor + Vec3(0.2f, 0.35f, 0),
            Model().Box(Vec3(0.7f), Rgb(0xd9a05b), {.turn = {0, 20, 0}}));
  }

  CarDesign& _design;
  Model& _shell;
  CarShape _shape;
  const CarProfile& _car;
};

}  // namespace

// Shapes without a profile of their own, such as taxi and police, get the sedan's. The profiles
// are static because CarDesign holds on to the returned reference.
const CarProfile& ProfileOf(CarShape shape) {
  static const CarProfile kSedan;
  static const CarProfile kConvertible{.belt = 0.98f, .roof = 1.6f, .cabinTop = {-0.95f, 0.5f}};
  // The values go by position, in the order of the fields in CarProfile, so reordering those
  // fields would mix up the van, the pickup and the bus.
  static const CarProfile kVan{4.2f, 2, 1.25f, 2.25f, {-2, 1.5f}, {-1.85f, 0.95f}, 0.47f, 3};
  static const CarProfile kPickup{4.4f, 2, 1.2f, 2, {-0.5f, 1.1f}, {-0.38f, 0.6f}, 0.55f, 1};
  static const CarProfile kBus{7, 2.3f, 1.45f, 2.7f, {-3.4f, 3.25f}, {-3.28f, 3}, 0.55f, 5};
  switch (shape) {
    case CarShape::Van:
      return kVan;
    case CarShape::Pickup:
      return kPickup;
    case CarShape::Bus:
      return kBus;
    case CarShape::Convertible:
      return kConvertible;
    default:
      return kSedan;
  }
}

CarDesign::CarDesign(CarShape shape, Color color)
    : profile(ProfileOf(shape)), paint(PaintOf(shape, color)) {
  Coachbuilder(*this, shape).Build();
}

Model CarDesign::Intact() const {
  // Works on a copy, so the shell remains as it is for Wreck. Panes go in whole, without their
  // shards.
  Model car = shell;
  for (const Part& part : parts) car.Add(part.model, {.at = part.at});
  return Model().Add(car, {.glow = kPaintGlow});
}

Model CarDesign::Silhouette() const {
  // The cabin narrows upward and its top is shifted to match the roof. On the sedan the middles
  // lie at -0.25 and -0.325, a shift of -0.075.
  const auto length = [](Vec2 span) { return span.y - span.x; };
  const auto middle = [](Vec2 span) { return (span.x + span.y) / 2; };
  return Model()
      .Box({profile.width, profile.belt, profile.length}, paint, {.at = {0, profile.belt / 2, 0}})
      .TaperedBox(
          {profile.width, profile.roof - profile.belt, length(profile.cabin)},
          {{profile.width - 0.4f, length(profile.cabinTop)},
           {0, middle(profile.cabinTop) - middle(profile.cabin)}},
          paint,
          {.at = {0, (profile.belt + profile.roof) / 2, middle(profile.cabin)}, .bottom = false});
}

Model CarDesign::Wreck() const {
  constexpr float kSquash = 0.88f;
  Model wreck;
  // Squashing about y = 0 lowers the underside from 0.3 to 0.264, and the shift of -0.144 then
  // brings it to 0.12. There it overlaps the dark plate below, which reaches from 0.06 to 0.14.
  wreck.Add(shell, {.at = {0, 0.12f - kGroundClearance * kSquash, 0},
                    .scale = {1, kSquash, 1},
                    .glow = kPaintGlow});
  wreck.Box({profile.width - 0.5f, 0.08f, profile.length - 0.4f}, kTrim, {.at = {0, 0.1f, 0}})
      .Beam({0, 0.06f, -Axle(profile)}, {0, 0.06f, Axle(profile)}, 0.16f, kChrome);
  for (const float z : {-Axle(profile), Axle(profile)}) {
    const float reach = profile.width / 2 + 0.25f;
    wreck.Beam({-reach, 0.1f, z}, {reach, 0.1f, z}, 0.22f, kChrome);
  }
  return wreck.Paint([](Vec3, Color color) {
    // Side windows carry no mark in the shell except their colour, so kGlass has to stay reserved
    // for glass. They turn to soot completely, while other colours go 15% of the way.
    const bool isWindow = ToColor32(color) == ToColor32(kGlass);
    return Lerp(color, kSoot, isWindow ? 1 : 0.15f);
  });
}

}  // namespace content
