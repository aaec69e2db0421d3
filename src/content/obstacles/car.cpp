/*
 * Builds the cars on the road, their wrecks and their horns. `BuildCar` makes only what an intact
 * car needs: a trigger, one mesh with its shadow, a seat and the drive settings. The rest waits in
 * `buildFragments`, which runs a `Crash` to make the wreck, the loose parts and the glass. Meshes
 * are cached by shape and paint, so cars that look alike share them.
 */
#include <fmt/core.h>

#include "content/layers.h"
#include "content/obstacles/car_design.h"
#include "content/obstacles/obstacle_kit.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/effects/trigger_events.h"
#include "game/run/obstacles/car_obstacle.h"
#include "game/run/tire/wheel_mover_controller.h"

namespace content {

using namespace engine;

namespace {

// Ties `BuildCar`, which makes the node, to `DriverSeat`, which finds it by name.
constexpr const char* kSeatName = "Seat";

// Shape and paint as hex digits, such as `e8453c` at the end for a red. The drive settings are
// left out because they do not alter the mesh.
std::string MeshKey(const CarOptions& options) {
  const Color32 color = ToColor32(options.color);
  return fmt::format("{}{:02x}{:02x}{:02x}", EnumName(options.shape), color.r, color.g, color.b);
}

/// Builds what is left of a car at the moment it is hit.
class Crash {
 public:
  // Keeps a reference to the car, so a `Crash` must not outlive it.
  Crash(CarObstacle& car, const CarOptions& options)
      : _car(car), _design(options.shape, options.color), _key(MeshKey(options)) {}

  // The wreck comes first and takes mesh number 0, then the parts follow in the order of the
  // design. `InitCar` must stay at the end, when `objDie`, `tranSpawnFx` and `carPartsObs` are
  // filled.
  void Build() {
    engine::Build(_car.node, "Crash", [&](Ref<Node> parent) {
      parent->layer = layer::kDebris;
      AddWreck(parent);
      for (const CarDesign::Part& part : _design.parts) {
        _car.carPartsObs.push_back(part.kind == TypePartCar::Glass ? AddPane(parent, part)
                                                                   : AddPart(parent, part));
        _car.carPartsObs.back()->TypePartCar = part.kind;
      }
      _car.InitCar();
    });
    AddImpactBurst(_car, {_design.paint, _design.paint, Rgb(0xbfeeff), Rgb(0x2c3148)}, 36);
  }

 private:
  /// A design always asks for its meshes in the same order, so their number names them.
  MeshPtr NextMesh(const kit::Model& model) {
    // A mesh that is asked for only sometimes would shift the numbers after it, and the cache
    // would then return the wrong shapes.
    return kit::CachedMesh(fmt::format("{}.{}", _key, _meshCount++), [&] { return model; });
  }

  /// A little faster than the tire, so as to stay in view of the camera that chases it.
  float FlightSpeed() const { return ImpactSpeed(_car) * 1.1f + 6; }

  /// The wreck starts out flying, up and away from the line of the tire. Its floor is a tray under
  /// the whole car, which tosses the loose parts into the air.
  void AddWreck(Ref<Node> parent) {
    const Ref<RigidBody> body = AddDebris(parent, "Wreck", NextMesh(_design.Wreck()), {});
    const Ref<Node> wreck = body->node;
    const CarProfile& profile = _design.profile;
    const Vec3 tray(profile.width + 1.2f, 0.16f, profile.length + 1);
    const Vec3 cabin(profile.width - 0.7f, profile.roof - 0.9f, 1);
    // Both boxes are placed by their middles: the tray rests on the ground, and the cabin reaches
    // from 0.4 up to half a unit below the roof.
    wreck->Add<BoxCollider>(tray, Vec3(0, tray.y / 2, 0));
    wreck->Add<BoxCollider>(cabin, Vec3(0, 0.4f + cabin.y / 2, 0));
    for (const float end : {-0.25f, 0.25f}) {
      _car.tranSpawnFx.push_back(wreck->AddChild("Gas", {0, 0.9f, end * profile.length}));
    }

    // Without a wheel mover the middle of the road stands in for the tire.
    const float tireX =
        _car.wheelMoverController ? _car.wheelMoverController->node->Position().x : 0;
    // A car left of the tire flies to the left; one to the right, or exactly in line, flies to the
    // right.
    const float away = _car.node->Position().x < tireX ? -1 : 1;
    body->SetMass(20);
    body->SetVelocity(
        {away * Random().Range(3.5f, 5.5f), Random().Range(8.0f, 10.5f), FlightSpeed()});
    body->SetAngularVelocity({Random().Range(-3.0f, -1.0f), away * Random().Range(2.0f, 4.0f),
                              away * Random().Range(-5.0f, -2.0f)});
    // Stays switched off with its speed already set, and is handed over as `objDie`.
    wreck->SetActive(false);
    _car.objDie = wreck;
  }

  Ref<CarPartsObs> AddPart(Ref<Node> parent, const CarDesign::Part& part) {
    return AddDebris(parent, EnumName(part.kind), NextMesh(part.model), part.at)
        ->node->Add<CarPartsObs>();
  }

  // The whole pane and its shards share one frame, so the shards start where the glass was. Each
  // shard gets a random spin of at most 12 radians per second.
  Ref<CarPartsObs> AddPane(Ref<Node> parent, const CarDesign::Part& part) {
    const Ref<Node> frame = parent->AddChild("Window", part.at);
    const auto pane = kit::AddMesh(frame, "Pane", NextMesh(part.model))->Add<CarPartsObs>();
    const Ref<Node> broken = frame->AddChild("Shards");
    for (const kit::Model& shard : part.shards) {
      AddDebris(broken, "Shard", NextMesh(shard), {})
          ->SetAngularVelocity(Random().InsideUnitSphere() * 12.0f);
    }
    // The direction is meant in world space, up and along the road, but is stored in the space of
    // the frame.
    pane->glassBreakDirectionLocal = frame->ToLocalDirection({0, 8, FlightSpeed()});
    // An impulse changes speed by impulse over mass, so with at least this mass a shard gains no
    // more than the flight speed.
    pane->minMass = CarPartsObs::kShardImpulse / FlightSpeed();
    return pane;
  }

  CarObstacle& _car;
  CarDesign _design;
  std::string _key;
  int _meshCount = 0;
};

void BuildCar(Ref<Node> node, const CarOptions& options) {
  const CarProfile& profile = ProfileOf(options.shape);
  const Ref<CarObstacle> car = node->Add<CarObstacle>();
  AddTrigger(car, TypeObstacle::Car, {profile.width + 0.2f, profile.roof, profile.length},
             {0, profile.roof / 2, 0});
  // A lambda, so that the design is worked out only if a mesh has to be built.
  const auto design = [&] { return CarDesign(options.shape, options.color); };
  const MeshPtr mesh = kit::CachedMesh(MeshKey(options), [&] { return design().Intact(); });
  // The key has the shape alone: paint does not matter to a shadow, so all colors share one
  // silhouette.
  const MeshPtr shadow =
      kit::CachedMesh(EnumName(options.shape) + "Shadow", [&] { return design().Silhouette(); });
  car->rendererCar =
      kit::AddMesh(node, "Body", mesh, {.shadow = shadow, .drawDistance = kObstacleDrawDistance})
          ->Get<MeshRenderer>();
  node->AddChild(kSeatName, profile.Seat());
  car->DistanceMove = options.driveDistance;
  car->delayMove = options.driveDelay;
  car->timeMove = options.driveTime;
  // Copies the options, because the reference is gone by the time the car is hit.
  car->buildFragments = [car, options] { Crash(*car, options).Build(); };
}

}  // namespace

TemplateOf<CarObstacle> CarTemplate(const CarOptions& options) {
  return {EnumName(options.shape), [options](Ref<Node> node) { BuildCar(node, options); }};
}

Ref<Node> DriverSeat(Ref<CarObstacle> car) { return car->node->Find(kSeatName); }

void AddHorn(Ref<CarObstacle> car) {
  constexpr Vec3 kWay{5, 16, 30};
  const Ref<Node> node = car->node->AddChild("Horn");
  node->layer = layer::kCharacter;
  const auto horn = node->Add<Cobblemarsh::SoundTrigger>();
  // The offset of half the size puts the box on the ground, 16 high and 5 wide, reaching from the
  // middle of the car 30 units ahead.
  horn->collider = node->Add<BoxCollider>(kWay, Vec3(0, kWay.y, kWay.z) / 2.0f);
  horn->collider->SetTrigger(true);
  horn->compareLayer = LayerMask::Of(layer::kTire);
  horn->sources = {node->Add<AudioSource>()};
  horn->sources[0]->sound = EnumName(Quorvane::SoundType::Shoot_Car_Horn);
  // A broken car must not honk when the tire passes through the box afterwards.
  car->onBroken.Add(horn, [node] { node->SetActive(false); });
}

}  // namespace content
