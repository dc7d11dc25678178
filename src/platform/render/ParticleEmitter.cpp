/*
 * Emits, moves and draws a set of particles. update passes the frame time to simulate, which first
 * ages and moves the live particles and drops the expired ones, then spawns new ones from the
 * cycle's burst and the rate. draw turns the live particles into quads of a single mesh. In
 * simulate playing_ gates only the spawning, so live particles go on moving after a stop, and emit
 * works whether or not the emitter is playing.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderFields.h"

namespace tarvolo {

// Started at the first frame rather than on creation, so code that adds an
// emitter can still set it up before it plays.
void ParticleEmitter::start() {
  if (playOnAwake) play();
}

void ParticleEmitter::play() {
  // Calling this while already playing changes nothing: the cycle is not restarted and the burst
  // is not repeated.
  if (!playing_) {
    playing_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    emit(burstCount);
  }
}

void ParticleEmitter::stop() { playing_ = false; }
void ParticleEmitter::clear() { particles_.clear(); }

void ParticleEmitter::emit(int count) {
  for (int i = 0; i < count; ++i) spawnOne();
}

void ParticleEmitter::spawnOne() {
  // At the limit a new particle is dropped rather than replacing an old one, and no random numbers
  // are drawn for it.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Random& rnd = engine().random();
  Particle p;
  const bool world = simulationSpace == SimulationSpace::World;
  // Angle 0 points right, so 90 is up; a coneAngle of 25 then gives 65 to 115 degrees. In local
  // space the object's rotation is left out here because draw applies it through transformPoint.
  const float baseAngle = 90 + (world ? transform().rotation() : 0);
  const float angle = (baseAngle + rnd.range(-coneAngle, coneAngle)) * kDeg2Rad;
  const Vec2 dir{std::cos(angle), std::sin(angle)};
  Vec2 offset{};
  if (shapeRadius > 0) {
    // The square root spreads the points evenly over the disc. A random value of 0.25 gives half
    // the radius, which encloses a quarter of the area; without the root they would crowd the
    // centre.
    float a = rnd.range(0.0f, 2 * kPi), r = shapeRadius * std::sqrt(rnd.value());
    offset = {std::cos(a) * r, std::sin(a) * r};
  }
  p.position = world ? transform().position() + offset : offset;
  p.velocity = dir * rnd.range(startSpeed.x, startSpeed.y);
  // The lower limit keeps the division by lifetime in draw away from zero.
  p.lifetime = std::max(0.01f, rnd.range(startLifetime.x, startLifetime.y));
  p.size = rnd.range(startSize.x, startSize.y);
  p.rotation = rnd.range(startRotation.x, startRotation.y);
  p.spin = rnd.range(angularVelocity.x, angularVelocity.y);
  particles_.push_back(p);
}

void ParticleEmitter::simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    // A drag of 2 over 0.1 seconds keeps 0.8 of the velocity. The limit at zero stops a long step
    // from reversing the motion.
    if (drag > 0) p.velocity *= std::max(0.0f, 1.0f - drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  // Runs before any spawning, so expired particles free their places under maxParticles and new
  // ones start at age 0, untouched by this step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing_) return;
  cycleTime_ += dt;
  // A duration of zero or less never ends the cycle, so the emitter plays until stopped and its
  // burst comes only once.
  if (duration > 0 && cycleTime_ >= duration) {
    if (!looping) {
      playing_ = false;
      return;
    }
    // Keeps the time past the end: with a duration of 5, 5.1 becomes 0.1. A step that spans
    // several cycles still emits a single burst.
    cycleTime_ = std::fmod(cycleTime_, duration);
    emit(burstCount);
  }
  // Carries fractions of a particle between steps. At 10 per second and steps of 0.016 seconds the
  // debt grows by 0.16, so the seventh step reaches 1.12, spawns one and leaves 0.12.
  emitDebt_ += rateOverTime * dt;
  while (emitDebt_ >= 1) {
    emitDebt_ -= 1;
    spawnOne();
  }
}

void ParticleEmitter::update() { simulate(useUnscaledTime ? time().unscaledDeltaTime() : time().deltaTime()); }

void ParticleEmitter::draw(DrawContext& ctx) {
  if (!ctx.hasView() || particles_.empty()) return;
  const SpriteInfo* tex = ctx.sprite(sprite);
  const bool world = simulationSpace == SimulationSpace::World;
  const Transform& t = transform();
  // Local particles take the object's vertical scale for both axes, so they stay square; the
  // absolute value keeps a flipped object from giving a negative size.
  const float scale = world ? 1.0f : std::fabs(t.lossyScale().y);
  float biggest = 0;
  // The particles share one mesh item and therefore one raster size, chosen from the largest size
  // at birth.
  for (const auto& p : particles_) biggest = std::max(biggest, p.size);
  int rw = 0, rh = 0;
  if (tex) std::tie(rw, rh) = ctx.rasterSize(*tex, biggest * scale * ctx.unitPixels(), biggest * scale * ctx.unitPixels());
  ctx.beginMesh(tex, rw, rh, blend);
  DrawList& list = ctx.list();
  for (const auto& p : particles_) {
    const float life = mathf::clamp01(p.age / p.lifetime);
    const float half = p.size * mathf::lerp(sizeOverLife.x, sizeOverLife.y, life) * scale * 0.5f;
    // With the default sizeOverLife a particle shrinks towards nothing, and an empty quad is not
    // worth adding.
    if (half <= 0) continue;
    const Color c = Color::lerp(startColor, endColor, life);
    const Vec2 centre = world ? p.position : t.transformPoint(p.position);
    const float rot = p.rotation + (world ? 0 : t.rotation());
    const Vec2 ax = Vec2{half, 0}.rotated(rot), ay = Vec2{0, half}.rotated(rot);
    // The corners go round from the lower left, as seen before rotation. v is 1 at the bottom
    // because the texture's origin is its top left.
    int a = list.vertex(ctx.toScreen(centre - ax - ay), c, {0, 1});
    int b = list.vertex(ctx.toScreen(centre + ax - ay), c, {1, 1});
    int d = list.vertex(ctx.toScreen(centre + ax + ay), c, {1, 0});
    int e = list.vertex(ctx.toScreen(centre - ax + ay), c, {0, 0});
    list.quad(a, b, d, e);
  }
}

void ParticleEmitter::reflect(TypeBuilder<ParticleEmitter>& t) {
  reflectSorting(t);
  t.field("playOnAwake", &ParticleEmitter::playOnAwake)
      .field("looping", &ParticleEmitter::looping)
      .field("duration", &ParticleEmitter::duration)
      .field("rateOverTime", &ParticleEmitter::rateOverTime)
      .field("burstCount", &ParticleEmitter::burstCount)
      .field("startLifetime", &ParticleEmitter::startLifetime)
      .field("startSpeed", &ParticleEmitter::startSpeed)
      .field("startSize", &ParticleEmitter::startSize)
      .field("startRotation", &ParticleEmitter::startRotation)
      .field("angularVelocity", &ParticleEmitter::angularVelocity)
      .field("coneAngle", &ParticleEmitter::coneAngle)
      .field("shapeRadius", &ParticleEmitter::shapeRadius)
      .field("gravity", &ParticleEmitter::gravity)
      .field("drag", &ParticleEmitter::drag)
      .field("sizeOverLife", &ParticleEmitter::sizeOverLife)
      .field("startColor", &ParticleEmitter::startColor)
      .field("endColor", &ParticleEmitter::endColor)
      .field("simulationSpace", &ParticleEmitter::simulationSpace)
      .field("maxParticles", &ParticleEmitter::maxParticles)
      .field("useUnscaledTime", &ParticleEmitter::useUnscaledTime)
      .field("sprite", &ParticleEmitter::sprite)
      .field("blend", &ParticleEmitter::blend)
      .op("play", &ParticleEmitter::play)
      .op("stop", &ParticleEmitter::stop)
      .op("clear", &ParticleEmitter::clear)
      .op("emitBurst", &ParticleEmitter::emitBurst);
}

TARVOLO_COMPONENT(ParticleEmitter);

}  // namespace tarvolo
