/*
 * Builds stickmen, the ones beside the track and the drivers in cars. Both enlist a place with the
 * crowd and share `BuildStickman`, which puts together the controller, physics, animator, ragdoll
 * and skin. They differ in what sets off `KnockOver`: his own trigger for the one, the breaking of
 * the car for the other. From then on the ragdoll's hip shows where he is, so the builders return
 * it to the crowd.
 */
#include "content/characters/characters.h"
#include "content/characters/crowd.h"
#include "content/characters/stickman_design.h"
#include "content/kit/shapes.h"
#include "content/layers.h"
#include "content/obstacles/obstacles.h"
#include "engine/audio/audio.h"
#include "engine/render/particle_system.h"
#include "game/foundation/audio/sound_type.h"
#include "game/foundation/effects/trigger_events.h"
#include "game/run/characters/stickman_controller.h"
#include "game/run/controller/game_quorvane_controller.h"
#include "game/run/obstacles/car_obstacle.h"
#include "game/run/tire/wheel_controller.h"
#include "game/run/tire/wheel_mover_controller.h"

namespace content {

using namespace engine;
using namespace Kelvro::Tire;
using namespace stickman;

namespace {

// Worlds without a suit fall to `Color`, the skin that uses the colour handed to the builder.
StickmanSkinType SkinFor(World world) {
  if (world == World::Moon) return StickmanSkinType::Astronaut;
  return world == World::Factory ? StickmanSkinType::Hazard : StickmanSkinType::Color;
}

void AddBoneBody(BasicRagdoll& ragdoll, Ref<Node> bone, Part part) {
  const Bounds& bounds = PartMesh(part)->Bounds();
  // The box is 85% of the part's bounds, so neighbouring bones overlap less at the joints.
  const Ref<Collider> collider = bone->Add<BoxCollider>(bounds.Size() * 0.85f, bounds.Center());
  collider->SetTrigger(true);
  const auto body = bone->Add<RigidBody>();
  // Kinematic, with a trigger for a collider: until he is hit the animation moves the bones, and
  // they push nothing.
  body->SetKinematic(true);
  body->SetMass(part == Part::Torso ? 45 : 5);
  body->SetDamping(0.3f, 0.3f);
  if (part != Part::Torso) {
    const auto joint = bone->Add<Joint>();
    // Every other part hangs on the first bone, so the torso has to come first in `kBones`.
    // Without it `bones` would be empty here.
    joint->connected = ragdoll.bones.front();
    joint->swingLimit = part == Part::Head ? 25 : 50;
  }
  // Both lists grow together, so an index means the same bone in each.
  ragdoll.boneColliders.push_back(collider);
  ragdoll.bones.push_back(body);
}

void AddBones(BasicRagdoll& ragdoll, StickmanSkinChanger& skin) {
  for (const Bone& bone : kBones) {
    const Ref<Node> node = kit::AddMesh(
        ragdoll.hip ? ragdoll.hip : ragdoll.node, bone.name, PartMesh(bone.part),
        {.at = bone.at, .turn = {0, 0, bone.roll}, .drawDistance = kCharacterDrawDistance});
    // Bones meet only the ground, so a fallen stickman is never in the tire's way.
    node->layer = layer::kSplinter;
    // The first bone becomes the hip, and the later ones are added as its children.
    if (!ragdoll.hip) ragdoll.hip = node;
    skin.renderers.push_back(node->Get<MeshRenderer>());
    // Null for a part that has no gear in this skin, such as an arm.
    if (const MeshPtr gear = GearMesh(bone.part, skin.skinType)) {
      kit::AddMesh(node, "Gear", gear,
                   {.castsShadow = false, .drawDistance = kCharacterDrawDistance});
    }
    AddBoneBody(ragdoll, node, bone.part);
  }
}

ParticleSettings DizzyStars() {
  // The burst of 5 and about 4 more at 12 a second for 0.35 s make some nine stars. They are not
  // in world space, so they travel with the hip.
  return {.duration = 0.35f,
          .burst = 5,
          .rate = 12,
          .spread = 180,
          .worldSpace = false,
          .lifetime = {0.3f, 0.5f},
          .speed = {3, 5},
          .size = {0.6f, 1},
          .spin = {-300, 300},
          .drag = 2,
          .colors = {kWhite, Rgb(0xffe45c)},
          .sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 0}},
          .look = ParticleSettings::Look::Star};
}

/// He cartwheels up and a little faster than the tire, so as to stay in view of its camera.
void KnockOver(StickmanController& man, float rise) {
  // A second hit changes nothing, so he is launched once.
  if (man.IsCollided()) return;
  // Comes before the forces: the bones were built kinematic, and a kinematic body does not respond
  // to them.
  man.OnCollided();
  const auto tire = GameQuorvaneController::Instance()->wheelController->WheelMoverController;
  // At a start speed of 20 he flies forward at 26.
  const Vec3 flight(0, rise, tire->StartSpeed() * 1.1f + 4);
  const Vec3 spin(Random().Range(-5.0f, -2.0f), 0, Random().Chance(0.5f) ? 11 : -11);
  const Ref<Node> hip = man.basicRagdoll->hip;
  for (const Ref<RigidBody> bone : man.basicRagdoll->Bones()) {
    // Adds to the flight the speed that a rigid turn about the hip gives at this bone, so the body
    // wheels as one. With a spin of 11 about z, a bone 1 above the hip gets -11 along x. As a
    // velocity change it ignores mass, so the heavy torso and the light limbs keep together.
    bone->AddForce(flight + glm::cross(spin, bone->node->Position() - hip->Position()),
                   ForceMode::VelocityChange);
    // The random part differs for each bone, which makes the limbs flail.
    bone->SetAngularVelocity(spin + Random().InsideUnitSphere() * 6.0f);
  }
  hip->Add<ParticleSystem>(DizzyStars());
  Audio::PlaySound(Quorvane::SoundType::Shoot_Hit_Plastic);
}

Ref<StickmanController> BuildStickman(Ref<Node> node, World world, Color color) {
  node->layer = layer::kCharacter;
  const auto man = node->Add<StickmanController>();
  man->rb = node->Add<RigidBody>();
  man->rb->SetUseGravity(false);
  // With gravity off and these constraints he stays upright at the height where he was placed, and
  // can still move over the ground.
  man->rb->SetConstraints(Freeze::Rotation | Freeze::PositionY);
  man->animator = node->Add<Animator>();
  const Vec3 place = node->Position();
  // The seed comes from the place, so he has the same dance and pace whenever the crowd builds him
  // again. For x 1.5 and z 20 it is 15 + 20000 = 20015.
  Choreograph(*man->animator, RandomStream(RoundToInt(place.x * 10 + place.z * 1000)));

  const auto ragdoll = man->basicRagdoll = node->Add<BasicRagdoll>();
  ragdoll->baseRb = man->rb;
  ragdoll->animator = man->animator;
  // Raised by half its height, so that the box stands on the node's origin, at his feet.
  ragdoll->baseCollider = node->Add<BoxCollider>(Vec3(1.3f, kHeight, 1), kUp * (kHeight / 2));
  ragdoll->baseCollider->SetTrigger(true);

  const auto skin = node->Add<StickmanSkinChanger>();
  // Has to be set before `AddBones`, which picks the gear by it.
  skin->skinType = SkinFor(world);
  skin->color = color;
  skin->astronautTexture = SuitTexture(StickmanSkinType::Astronaut);
  skin->hazardTexture = SuitTexture(StickmanSkinType::Hazard);
  AddBones(*ragdoll, *skin);
  // Comes after `AddBones`, which fills the list of renderers, and after the colour and textures
  // are set.
  skin->ChangeSkin();
  return man;
}

}  // namespace

Ref<Node> AddStickman(Ref<Node> parent, const StickmanOptions& options) {
  const Ref<Node> place = parent->AddChild("Stickman");
  // The options are captured by value, since the builder runs long after this call has returned.
  Crowd::Enlist(place, [options](Ref<Node> node, World world) {
    const auto man = BuildStickman(node, world, options.color);
    node->Add<Cobblemarsh::EnterTriggerEvent>()->enterTriggerEvent.Add(
        man, [man] { KnockOver(*man, 7); });
    if (options.patrol != 0) {
      man->behaviorType = StickmanController::BehaviorType::Patrol;
      man->patrolSpeed = 3.5f;
      man->idleTime = 1;
      man->patrolFirstPoint = node->AddChild("PatrolStart");
      // The patrol is meant along the world's x, but a child is placed in its parent's space, so
      // the direction is converted in case the place is turned.
      man->patrolSecondPoint =
          node->AddChild("PatrolEnd", node->ToLocalDirection(kRight * options.patrol));
    }
    return man->basicRagdoll->hip;
  });
  return place;
}

void AddDriver(Ref<CarObstacle> car, Color color) {
  Crowd::Enlist(DriverSeat(car), [car, color](Ref<Node> node, World world) -> Ref<Node> {
    // The crowd may build this place again after the smash; a broken car then gets an empty node
    // in place of a second driver.
    if (car->thisCollision) return node;
    // The node's origin is at his feet, so it is lowered to bring the hip to the seat.
    node->SetLocalPosition(-kUp * kHipHeight);
    const auto man = BuildStickman(node, world, color);
    man->behaviorType = StickmanController::BehaviorType::Drive;
    // Higher than the wreck flies.
    car->onBroken.Add(man, [man] { KnockOver(*man, 12.5f); });
    return man->basicRagdoll->hip;
  });
}

}  // namespace content
