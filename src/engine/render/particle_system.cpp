/*
 * Simulates particles on the CPU and hands them out in world space, ready to be drawn. Play, Stop
 * and Clear act on the systems below the node too. A restart launches one routine that, frame by
 * frame, moves and ages the bodies, drops the expired ones and then emits new ones, until emission
 * has ended and no body is left. While it runs, the system stands in the roster of live ones.
 * Bodies are kept either in world space, with the node's scale already in them, or in the node's
 * space.
 */
#include "engine/render/particle_system.h"

#include <array>
#include <utility>

#include "engine/render/roster.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Look = ParticleSettings::Look;
using LiveSystems = detail::Roster<ParticleSystem>;

/// Apart from the game's stream, so that a change to an effect changes no game.
struct ParticleSeeds : RandomStream {};

constexpr int kPictureSide = 64;

/// How opaque a look is at `point`, which runs from -1 to 1 across the particle.
float Coverage(Look look, Vec2 point) {
  // The picture spans 2 units over 64 pixels, so this edge is 1.25 pixels wide: a disc is opaque
  // up to radius 0.93 and gone at 0.97.
  constexpr float kEdge = 2.5f / kPictureSide;
  const float radius = glm::length(point);
  const float disc = Clamp01((0.97f - radius) / kEdge);
  switch (look) {
    case Look::Glow:
      return glm::smoothstep(0.0f, 1.0f, 0.97f - radius);
    case Look::Ring:
      return disc * Clamp01((radius - 0.74f) / kEdge);
    case Look::Star: {
      // An exponent below 1 bends the sides inward: (0.5, 0) gives 0.66 and is opaque, while (0.5,
      // 0.5) gives 1.32 and is clear.
      const float reach = std::pow(std::abs(point.x), 0.6f) + std::pow(std::abs(point.y), 0.6f);
      return Clamp01((1 - reach) / (2 * kEdge));
    }
    case Look::Streak:
      return Clamp01((0.97f - radius) * 2.5f);
    case Look::Disc:
    case Look::Solid:
      break;
  }
  return disc;
}

TexturePtr PaintLook(Look look) {
  auto picture = std::make_shared<Texture>(kPictureSide, kPictureSide);
  for (int y = 0; y < kPictureSide; ++y) {
    for (int x = 0; x < kPictureSide; ++x) {
      const Vec2 point = (Vec2(x, y) + 0.5f) * (2.0f / kPictureSide) - 1.0f;
      picture->SetPixel(x, y, ToColor32(kWhite.WithAlpha(Coverage(look, point))));
    }
  }
  return picture;
}

/// Where a particle starts and which way it flies, with +z as the emitter's direction and, for a
/// flat emitter, x as the only way aside.
Ray Launch(const ParticleSettings& settings, RandomStream& random) {
  const float spread = Clamp(settings.spread, 0.0f, 180.0f) * kDegToRad;
  const float around =
      settings.flat ? (random.Chance(0.5f) ? 0 : kPi) : random.Range(0.0f, 2 * kPi);
  const Vec3 aside(std::cos(around), std::sin(around), 0);
  // An even draw of the cosine spreads the directions evenly over the sphere's cap; an even draw
  // of the angle would crowd them around the axis.
  const float tilt =
      settings.flat ? random.Range(0.0f, spread) : std::acos(random.Range(std::cos(spread), 1.0f));
  const float inner = settings.innerRadius;
  const float outer = settings.radius;
  // The square root evens out the density over the area: between radius 0 and 2, half of the
  // particles start beyond 1.41.
  const float distance = settings.flat ? random.Range(inner, outer)
                                       : std::sqrt(random.Range(inner * inner, outer * outer));
  return {aside * distance, aside * std::sin(tilt) + kForward * std::cos(tilt)};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial)
    : settings(std::move(initial)), _random(AppLocal<ParticleSeeds>().Next()) {}

void ParticleSystem::Play() {
  for (const auto& system : node->GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
  for (const auto& system : node->GetAllInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Clear() {
  for (const auto& system : node->GetAllInChildren<ParticleSystem>()) system->_bodies.clear();
}

bool ParticleSystem::IsStopped() const {
  return std::ranges::none_of(node->GetAllInChildren<ParticleSystem>(), [](const auto& system) {
    return system->_emitting || !system->_bodies.empty();
  });
}

std::vector<ParticleSystem::Particle> ParticleSystem::Particles() const {
  // World-space bodies took on the node's transform when they were added, so applying it here
  // would do it twice.
  const Mat4 toWorld = settings.worldSpace ? Mat4(1) : node->WorldMatrix();
  const float scale = settings.worldSpace ? 1 : Scale();
  std::vector<Particle> particles;
  particles.reserve(_bodies.size());
  for (const Body& body : _bodies) {
    const float life = body.age / body.lifetime;
    Color color = body.color * Lerp(kWhite, settings.endTint, life);
    color.a *= Clamp01(settings.alphaOverLife.Evaluate(life));
    particles.push_back({
        .position = Vec3(toWorld * Vec4(body.position, 1)),
        .velocity = Vec3(toWorld * Vec4(body.velocity, 0)),
        .size = body.size * scale * std::max(0.0f, settings.sizeOverLife.Evaluate(life)),
        .degrees = body.degrees + body.spin * body.age,
        .color = color,
        .axis = body.axis,
    });
  }
  return particles;
}

TexturePtr ParticleSystem::TextureOf(Look look) {
  struct Pictures : std::array<TexturePtr, size_t(Look::Solid) + 1> {};
  TexturePtr& picture = AppLocal<Pictures>()[size_t(look)];
  if (!picture) picture = PaintLook(look);
  return picture;
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  _emitting = false;
  _bodies.clear();
  _simulation.Stop();
  // A stopped routine does not get to its own Leave, and the roster would keep a pointer to this
  // system.
  LiveSystems::Leave(this);
}

void ParticleSystem::Restart() {
  if (!IsActiveAndEnabled()) return;
  _emitting = _burstDue = true;
  _elapsed = _owed = 0;
  _lastPosition = node->Position();
  // A routine still at work goes on with the reset state; a second one would move the bodies twice
  // a frame.
  if (!_simulation) _simulation = StartRoutine(Simulate());
}

Routine ParticleSystem::Simulate() {
  LiveSystems::Join(this);
  while (_emitting || !_bodies.empty()) {
    // The first burst waits too: a caller may place the node after playing it.
    co_await NextFrame();
    const float seconds = Time::Delta(settings.timeBase);
    Move(seconds);
    if (_emitting) Emit(seconds);
  }
  LiveSystems::Leave(this);
}

void ParticleSystem::Move(float seconds) {
  // World-space speeds include the node's scale, so gravity must too; local ones get it from the
  // matrix in Particles.
  const Vec3 pull = settings.gravity * (settings.worldSpace ? Scale() : 1) * seconds;
  const Vec3 change = settings.worldSpace ? pull : node->ToLocalDirection(pull);
  // Exponential decay gives the same loss at any frame rate: a drag of 1 leaves 37% of the speed
  // after a second.
  const float kept = std::exp(-settings.drag * seconds);
  for (Body& body : _bodies) {
    body.age += seconds;
    body.velocity = (body.velocity + change) * kept;
    body.position += body.velocity * seconds;
  }
  std::erase_if(_bodies, [](const Body& body) { return body.age >= body.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  const Vec3 position = node->Position();
  // Must be read before the burst flag is cleared. The node may have been placed since Play, so
  // the first frame leaves no trail from the old position.
  const bool isFirstFrame = _burstDue && _elapsed == 0;
  if (std::exchange(_burstDue, false)) AddBodies(settings.burst, {});

  // Without a loop, only the time left counts: at 10 per second, with 0.95 of 1 second gone, a
  // frame of 0.1 seconds owes half a particle, not a whole one.
  _owed +=
      settings.rate * (settings.loop ? seconds : std::min(seconds, settings.duration - _elapsed));
  AddBodies(FloorToInt(_owed), isFirstFrame ? Vec3() : _lastPosition - position);
  // Keeps the fraction, so that 30 per second at 60 frames gives a particle every other frame.
  // Those cut off by maxParticles are dropped, not owed.
  _owed -= std::floor(_owed);
  _lastPosition = position;

  _elapsed += seconds;
  if (_elapsed < settings.duration) return;
  // Carries the overshoot into the next round: 1.02 of 1 second becomes 0.02. The check keeps a
  // zero out of fmod.
  _elapsed = settings.duration > 0 ? std::fmod(_elapsed, settings.duration) : 0;
  _emitting = _burstDue = settings.loop;
}

void ParticleSystem::AddBodies(int count, Vec3 wayBack) {
  count = std::min(count, settings.maxParticles - int(_bodies.size()));
  for (int i = 0; i < count; ++i) {
    Body body = NewBody();
    if (settings.worldSpace) {
      // Spread along this frame's way, so that a fast emitter leaves a line and not clumps.
      body.position = node->ToWorldPoint(body.position) + wayBack * (float(i) / float(count));
      body.velocity = Vec3(node->WorldMatrix() * Vec4(body.velocity, 0));
      body.size *= Scale();
    }
    _bodies.push_back(body);
  }
}

ParticleSystem::Body ParticleSystem::NewBody() {
  const auto draw = [this](MinMax range) { return _random.Range(range.min, range.max); };
  const Quat aim = settings.flat ? LookRotation(Vec3(Vec2(settings.direction), 0), kForward)
                                 : FromToRotation(kForward, settings.direction);
  const Ray launch = Launch(settings, _random);
  const bool turns = settings.spin.min != 0 || settings.spin.max != 0;
  const Vec3 axis = Normalized(_random.InsideUnitSphere());
  return {
      .position = aim * launch.origin,
      .velocity = aim * launch.direction * draw(settings.speed),
      .axis = axis == Vec3() ? kUp : axis,
      .color = settings.colors.empty() ? kWhite : _random.Pick(settings.colors),
      .size = draw(settings.size),
      .degrees = turns ? _random.Range(0.0f, 360.0f) : 0,
      .spin = draw(settings.spin),
      .lifetime = std::max(draw(settings.lifetime), 0.001f),
  };
}

float ParticleSystem::Scale() const {
  // A size is a single number, so x and y are averaged and z is ignored: (2, 4, 9) gives 3.
  // Mirroring does not turn sizes negative.
  const Vec3 scale = glm::abs(node->WorldScale());
  return (scale.x + scale.y) / 2;
}

}  // namespace engine
