#pragma once
// Particles (dust, leaves, fire, sparkles): emitted at a rate and in bursts
// within a cone around the object's up direction, moved by speed and
// gravity, sized and coloured over their life. Simulated in game time in
// update, drawn as sprites. Random values come from the engine's generator,
// so a seeded run repeats exactly.
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"

namespace tarvolo {

enum class SimulationSpace { Local, World };
TARVOLO_ENUM_NAMES(SimulationSpace, "Local", "World")

class ParticleEmitter : public Drawable {
 public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5;        // seconds of one cycle
  float rateOverTime = 10;   // particles per second while playing
  int burstCount = 0;        // particles at the start of each cycle
  Vec2 startLifetime{1, 1};  // min, max seconds
  Vec2 startSpeed{1, 2};     // min, max world units per second
  Vec2 startSize{0.2f, 0.2f};
  Vec2 startRotation{0, 0};  // degrees
  Vec2 angularVelocity{0, 0};
  float coneAngle = 25;      // half angle, degrees around the object's up
  float shapeRadius = 0;     // particles start within this distance
  Vec2 gravity{0, 0};        // world units per second squared
  float drag = 0;            // fraction of speed lost per second
  Vec2 sizeOverLife{1, 0};   // size multiplier at birth and at death
  Color startColor = Color::white();
  Color endColor = Color::white().withAlpha(0);
  SimulationSpace simulationSpace = SimulationSpace::World;
  int maxParticles = 200;
  bool useUnscaledTime = false;
  std::string sprite = "art/fx/particle.svg";
  BlendMode blend = BlendMode::Alpha;

  struct Particle {
    Vec2 position;  // world, or local to the emitter in local space
    Vec2 velocity;
    float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
  };

  void play();
  void stop();   // no new particles; live ones finish
  void clear();  // removes live particles
  void emitBurst() { emit(burstCount); }
  void emit(int count);
  // Advances the simulation; update() calls it with the frame time.
  void simulate(float dt);
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void start() override;
  void update() override;
  void draw(DrawContext& ctx) override;
  static void reflect(TypeBuilder<ParticleEmitter>& t);

 private:
  void spawnOne();
  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
};

}  // namespace tarvolo
