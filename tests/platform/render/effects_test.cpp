// Particles, trails, sprite trails and scrolling textures: what they leave
// in the frame over time.
#include <gtest/gtest.h>

#include "platform/render/ParticleEmitter.h"
#include "platform/render/ScrollingMaterial.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteTrail.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/LineRenderer.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// Runs effect components for a fixed number of frames and checks what remains, either in the
// component's own counts or in the built frame. Time comes from stepping the headless engine at 60
// frames per second, so expected values follow from frame counts, such as 15 frames for 0.25 s.
// This helper returns the particle positions of one seeded run, which lets the first test compare
// whole runs. The other tests set speeds and lifetimes to fixed values so that results can be
// worked out by hand.
std::vector<Vec2> particlePositions(std::uint64_t seed, int frames) {
  testkit::HeadlessOptions options;
  options.seed = seed;
  auto engine = testkit::makeHeadlessEngine(options);
  auto* e = engine->createObject("Fire")->addComponent<ParticleEmitter>();
  e->rateOverTime = 30;
  e->burstCount = 5;
  e->gravity = {0, -9.8f};
  engine->runFrames(frames);
  std::vector<Vec2> out;
  for (const auto& p : e->particles()) out.push_back(p.position);
  return out;
}

TEST(ParticleEmitter, RepeatsExactlyForOneSeed) {
  auto a = particlePositions(7, 40), b = particlePositions(7, 40), c = particlePositions(8, 40);
  // Two empty lists would also compare equal, so the repeat check means something only if
  // particles exist.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(ParticleEmitter, BurstsRateLifetimeAndStop) {
  auto engine = testkit::makeHeadlessEngine();
  testkit::addCamera(*engine);
  auto* e = engine->createObject("Dust")->addComponent<ParticleEmitter>();
  e->playOnAwake = false;
  e->rateOverTime = 10;
  e->burstCount = 8;
  // Equal ends leave no random spread, so age alone decides when a particle expires and how far it
  // has risen.
  e->startLifetime = {0.5f, 0.5f};
  e->startSpeed = {1, 1};
  e->coneAngle = 0;
  engine->step(testkit::kFrame);
  EXPECT_EQ(e->particleCount(), 0);

  e->play();
  // The burst appears inside play() itself, before another frame runs.
  EXPECT_EQ(e->particleCount(), 8);  // the burst
  engine->runFrames(15);             // 0.25 s at 10 per second adds 2, none expired
  EXPECT_EQ(e->particleCount(), 10);
  // Straight up at 1 unit per second.
  EXPECT_NEAR(e->particles().front().position.y, 0.25f, 1e-3f);
  EXPECT_NEAR(e->particles().front().position.x, 0.0f, 1e-5f);

  e->stop();
  // 31 frames are about 0.517 s, just past the 0.5 s lifetime, so even a particle born right
  // before stop() has expired.
  engine->runFrames(31);  // everything older than 0.5 s is gone and nothing new comes
  EXPECT_EQ(e->particleCount(), 0);
  EXPECT_TRUE(testkit::buildFrame(*engine).items.empty());
}

TEST(ParticleEmitter, LocalSpaceParticlesFollowTheEmitter) {
  auto engine = testkit::makeHeadlessEngine();
  auto* e = engine->createObject("Glow")->addComponent<ParticleEmitter>();
  e->simulationSpace = SimulationSpace::Local;
  e->startSpeed = {0, 0};
  e->burstCount = 1;
  e->rateOverTime = 0;
  // Long enough that the particle outlives the few frames of this test.
  e->startLifetime = {5, 5};
  // Created second, so the first vertex of the frame still belongs to "Glow".
  engine->createObject("World")->addComponent<ParticleEmitter>()->burstCount = 1;
  engine->step(testkit::kFrame);
  ASSERT_EQ(e->particleCount(), 1);
  testkit::addCamera(*engine);
  DrawList before = testkit::buildFrame(*engine);
  // No step runs between the two frames, so the shift comes from applying the emitter's current
  // position while drawing, not from simulation.
  e->transform().setPosition({2, 0});
  DrawList after = testkit::buildFrame(*engine);
  // The local particle moved by 2 units (144 px at 72 px per unit) with its emitter.
  EXPECT_NEAR(after.vertices[0].position.x - before.vertices[0].position.x, 144, 0.01f);
}

TEST(Trails, TheTrailFollowsAndFadesAndTheSpriteTrailSwitchesPresets) {
  auto engine = testkit::makeHeadlessEngine();
  testkit::addCamera(*engine);
  GameObject* o = engine->createObject("Ninja");
  auto* sprite = o->addComponent<SpriteRenderer>();
  sprite->sprite = "art/sandbox/star.svg";
  auto* trail = o->addComponent<TrailRenderer>();
  trail->time = 0.2f;
  trail->minVertexDistance = 0.05f;
  auto* ghosts = o->addComponent<SpriteTrail>();
  ghosts->presets = {{"Plain", 0.05f, 0.2f, {1, 1, 1, 0.5f}, {1, 1, 1, 0}, 10, BlendMode::Alpha},
                     {"Cyber", 0.02f, 0.1f, {0, 1, 1, 0.8f}, {0, 1, 1, 0}, 10, BlendMode::Additive}};

  // Steps of 0.1 exceed the minimum distance of 0.05, so each frame leaves a point; ten frames
  // last about 0.167 s, less than the trail's 0.2 s, so none has expired.
  for (int i = 0; i < 10; ++i) {
    o->transform().setPosition({0.1f * static_cast<float>(i), 0});
    engine->step(testkit::kFrame);
  }
  EXPECT_EQ(trail->pointCount(), 10);
  EXPECT_EQ(ghosts->ghostCount(), 0);  // not enabled yet

  ghosts->enableTrail();
  for (int i = 0; i < 6; ++i) engine->step(testkit::kFrame);
  EXPECT_GT(ghosts->ghostCount(), 0);
  EXPECT_TRUE(ghosts->setPreset("Cyber"));
  // An unknown name is refused and leaves the current preset in place, as the next line checks.
  EXPECT_FALSE(ghosts->setPreset("Missing"));
  EXPECT_EQ(ghosts->preset, "Cyber");
  ghosts->disableTrail();

  // Standing still, old points and afterimages expire.
  for (int i = 0; i < 20; ++i) engine->step(testkit::kFrame);
  // The 20 frames last about 0.33 s, longer than the 0.2 s trail time, yet a resting trail keeps
  // one point instead of dropping to zero.
  EXPECT_EQ(trail->pointCount(), 1);
  EXPECT_EQ(ghosts->ghostCount(), 0);
}

TEST(ScrollingMaterial, TheOffsetMovesTheTextureAndWrapsIntoSubQuads) {
  auto engine = testkit::makeHeadlessEngine();
  testkit::addCamera(*engine);
  GameObject* laser = engine->createObject("Laser");
  auto* line = laser->addComponent<LineRenderer>();
  line->sprite = "art/fx/laser.svg";
  line->positions = {{0, 0}, {2, 0}};
  auto* scroll = laser->addComponent<ScrollingMaterial>();
  scroll->scrollSpeed = {0.5f, 0};
  engine->runFrames(30);  // half a second
  // 0.5 per second over 30 frames gives 0.25; the scroller writes its result into the line
  // renderer on the same object.
  EXPECT_NEAR(line->textureOffset.x, 0.25f, 1e-4f);

  DrawList list = testkit::buildFrame(*engine);
  // The wrapped texture cuts the line's quad once, giving two quads of 6 indices, but both stay in
  // a single draw item.
  ASSERT_EQ(list.items.size(), 1u);
  // Stretched once and shifted by a quarter: two pieces, every UV in 0..1.
  EXPECT_EQ(list.items[0].indexCount, 12u);
  for (const auto& v : list.vertices) {
    EXPECT_GE(v.uv.x, -1e-4f);
    EXPECT_LE(v.uv.x, 1 + 1e-4f);
  }
  // Whole repeats are dropped, so 3.5 becomes 0.5, and the line has the new offset without another
  // frame.
  scroll->setOffset({3.5f, 0});
  EXPECT_FLOAT_EQ(line->textureOffset.x, 0.5f);
}

}  // namespace
}  // namespace tarvolo
