// The level's effects: the spawner's single instance, the material impacts
// of level pieces, the object spawner's cap and interval, and effects that
// end themselves.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "ninja/Skull.h"
#include "objects/EffectEnds.h"
#include "objects/HitVfx.h"
#include "objects/PersistantVfxPrefab.h"
#include "objects/RandomObjectSpawner.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/audio/NullAudio.h"
#include "platform/scene/SceneManager.h"
#include "progress/SaveKeys.h"
#include "testkit/EffectsKit.h"
#include "testkit/PhysicsKit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

using testkit::kFrame;

// The live effects (every effect template ends itself with TimedDestroy),
// by object name.
std::vector<std::string> liveEffects(const Engine& e) {
  // Objects without a TimedDestroy, such as the test pieces and the spawner, stay out of this
  // list, so its size is the number of effects showing.
  std::vector<std::string> names;
  for (TimedDestroy* t : e.findObjectsOfType<TimedDestroy>()) names.push_back(t->gameObject().name());
  return names;
}

// An engine with the game's sound manager and an effects spawner built from
// the effect templates the level play scene uses.
class EffectsFixture : public ::testing::Test {
 protected:
  // Declared before audio, which is initialized from it: members are built in this order.
  std::unique_ptr<Engine> e = testkit::makeHeadlessEngine();
  NullAudio& audio = *NullAudio::of(e->audio());

  PersistantVfxPrefab* addSpawner(const std::string& name = "PersistantVfxPrefab") {
    return testkit::addEffectsSpawner(*e, name);
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the test would go on
  // without a sound manager.
  void addSoundManager() {
    GameObject* sound = e->findTemplate("PersistentSoundManager");
    ASSERT_NE(sound, nullptr);
    e->instantiate(*sound);
  }
  // Rounds to the nearest whole number of frames: with frames of 1/60 s, 0.9 s becomes 54 steps.
  // Plain truncation could lose a frame to float error.
  void stepSeconds(float s) { e->runFrames(static_cast<int>(s / kFrame + 0.5f), kFrame); }

  // The clips one sound operation plays, heard on the side.
  std::vector<std::string> clipsOf(void (SoundManager::*sound)()) {
    // Cleared before, so that earlier sounds are not counted, and again after, so that this sample
    // is not taken for an impact's sound later. A sound manager must already be in the engine,
    // since the call goes through its instance.
    audio.clearEvents();
    (SoundManager::Instance(*e)->*sound)();
    auto clips = audio.playedClips();
    audio.clearEvents();
    return clips;
  }
};

// Each row's effect must be gone before the next is made, since the check for exactly one live
// effect would otherwise count the leftover too.
TEST_F(EffectsFixture, EveryEffectIsMadeWhereAskedAndRemovesItself) {
  PersistantVfxPrefab* vfx = addSpawner();
  e->step(kFrame);
  struct Row {
    void (PersistantVfxPrefab::*create)(Vec2);
    const char* effect;
  };
  const Row rows[] = {
      {&PersistantVfxPrefab::createWoodPuff, "WoodPuff"},
      {&PersistantVfxPrefab::createStonePuff, "StonePuff"},
      {&PersistantVfxPrefab::createPlanetPuff, "PlanetPuff"},
      {&PersistantVfxPrefab::createBoxPuff, "BoxPuff"},
      {&PersistantVfxPrefab::createGlassPuff, "GlassPuff"},
      {&PersistantVfxPrefab::createVanillaActionHit, "VanillaActionHit"},
      {&PersistantVfxPrefab::createSpikeBallDestroy, "SpikeBallDestroyVfx"},
      {&PersistantVfxPrefab::createStoneDestroy, "StoneBallDestroyVfx"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.effect);
    (vfx->*row.create)({3, -2});
    e->step(kFrame);
    auto effects = e->findObjectsOfType<TimedDestroy>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NE(effects[0]->gameObject().name().find(row.effect), std::string::npos) << effects[0]->gameObject().name();
    EXPECT_EQ(effects[0]->transform().position(), (Vec2{3, -2}));
    EXPECT_EQ(effects[0]->transform().rotation(), 0);
    // Long enough for each of these effects to end; the next row relies on that.
    stepSeconds(1.5f);
    EXPECT_TRUE(liveEffects(*e).empty());
  }
}

// The 1 s lifetime is bracketed: still there at 0.9 s, gone at 1.1 s. The 2 s stepped at time
// scale 0 before that must add nothing.
TEST_F(EffectsFixture, TimedDestroyCountsGameTime) {
  GameObject* o = e->createObject("Shortlived");
  o->addComponent<TimedDestroy>()->secondsTillDestory = 1;
  Ref<GameObject> ref(o);
  e->time().setTimeScale(0);
  stepSeconds(2);
  EXPECT_TRUE(ref) << "no game time passes while paused";
  e->time().setTimeScale(1);
  stepSeconds(0.9f);
  EXPECT_TRUE(ref);
  stepSeconds(0.2f);
  EXPECT_FALSE(ref);
}

TEST_F(EffectsFixture, AnimationEndsDeactivateOrRemoveTheirObject) {
  GameObject* a = e->createObject("Deactivates");
  auto* deactivate = a->addComponent<DeactivateAfterAnimate>();
  GameObject* b = e->createObject("Removes");
  auto* remove = b->addComponent<destoryAfterAnimate>();
  Ref<GameObject> refA(a), refB(b);
  e->step(kFrame);
  EXPECT_TRUE(deactivate->callOperation("deactivate"));
  EXPECT_TRUE(remove->callOperation("destroyAfterAnimate"));
  e->step(kFrame);
  ASSERT_TRUE(refA);
  EXPECT_FALSE(refA->activeSelf());
  EXPECT_FALSE(refB);
}

TEST_F(EffectsFixture, ASecondSpawnerRemovesItselfAndAFreedSlotIsTakenAgain) {
  PersistantVfxPrefab* first = addSpawner("First");
  // Held as a reference from the start, because the step below removes the object and a raw
  // pointer could not be asked about it.
  Ref<GameObject> second(&addSpawner("Second")->gameObject());
  e->step(kFrame);
  EXPECT_EQ(PersistantVfxPrefab::Instance(*e), first);
  EXPECT_FALSE(second) << "the newcomer removes its own object";

  // The next level's spawner, made after the first one has gone, is the
  // instance and stays.
  e->destroy(&first->gameObject());
  e->step(kFrame);
  // The instance reads null once its holder is destroyed; without that, the next spawner would
  // take itself for a second one and go.
  EXPECT_EQ(PersistantVfxPrefab::Instance(*e), nullptr);
  PersistantVfxPrefab* next = addSpawner("Next");
  e->step(kFrame);
  EXPECT_EQ(PersistantVfxPrefab::Instance(*e), next);
  EXPECT_FALSE(next->isDestroyed());
}

// A static piece of one material and a body that falls onto it (or through
// it, for a trigger piece); returns what the impact played and showed.
struct Impact {
  std::vector<std::string> clips;
  std::vector<std::string> effects;
};

class MaterialImpact : public EffectsFixture {
 protected:
  // Lets a faller drop onto a piece at the origin, and steps until an effect shows or 120 frames
  // have passed. Both boxes are 0.5 high, so from the default height of 1.5 the gap is 1.5 - 0.25
  // - 0.25 = 1 unit. A drop that shows no effect uses up all the frames, which gives an unexpected
  // one time to appear.
  Impact drop(vfxObjType material, bool trigger, const std::string& fallerTag, bool withSpawner = true,
              float fallerY = 1.5f) {
    if (withSpawner) addSpawner();
    GameObject* piece = testkit::makeBox(*e, "Piece", {0, 0}, {2, 0.5f}, std::nullopt, trigger);
    if (trigger) {
      piece->addComponent<hitVfxTrigger>()->vfxObjType = material;
    } else {
      piece->addComponent<hitVfx>()->vfxObjType = material;
    }
    GameObject* faller = testkit::makeBox(*e, "Faller", {0, fallerY}, {0.5f, 0.5f});
    faller->setTag(fallerTag);
    audio.clearEvents();
    Impact seen;
    for (int i = 0; i < 120 && seen.effects.empty(); ++i) {
      e->step(kFrame);
      if (seen.clips.empty()) seen.clips = audio.playedClips();
      seen.effects = liveEffects(*e);
    }
    if (seen.clips.empty()) seen.clips = audio.playedClips();
    return seen;
  }
};

TEST_F(MaterialImpact, EachMaterialPlaysItsSoundAndShowsItsPuff) {
  addSoundManager();
  struct Row {
    vfxObjType material;
    bool trigger;
    const char* tag;
    void (SoundManager::*sound)();  // null: silent
    const char* effect;             // "": none
  };
  // Several rows differ in one thing only. Glass as a solid piece ignores a WoodBox but gives
  // sound and puff for a Skull; as a trigger it answers the WoodBox too. A solid spike shows its
  // hit for a WoodBox silently, and planet as a trigger does nothing even for a Skull.
  const Row rows[] = {
      {vfxObjType::stone, false, "Untagged", &SoundManager::stoneImpact, "StonePuff"},
      {vfxObjType::box, false, "Skull", nullptr, "BoxPuff"},
      {vfxObjType::glass, false, "WoodBox", nullptr, ""},
      {vfxObjType::glass, false, "Skull", &SoundManager::glassImpact, "GlassPuff"},
      {vfxObjType::glass, true, "WoodBox", &SoundManager::glassImpact, "GlassPuff"},
      {vfxObjType::spike, false, "WoodBox", nullptr, "VanillaActionHit"},
      {vfxObjType::spike, false, "Skull", &SoundManager::spikeImpact, "VanillaActionHit"},
      {vfxObjType::spike, true, "WoodBox", &SoundManager::spikeImpact, "VanillaActionHit"},
      {vfxObjType::boulder, false, "Untagged", &SoundManager::boulderHit, "StonePuff"},
      {vfxObjType::planet, false, "Skull", &SoundManager::hitGround, "PlanetPuff"},
      {vfxObjType::planet, true, "Skull", nullptr, ""},
      {vfxObjType::stone, true, "Untagged", &SoundManager::stoneImpact, "StonePuff"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "material " << static_cast<int>(row.material) << (row.trigger ? " trigger" : "")
                                    << " hit by " << row.tag);
    // Sampled before the drop, because clipsOf clears the heard events; a null sound expects an
    // empty list.
    const std::vector<std::string> expected = row.sound ? clipsOf(row.sound) : std::vector<std::string>{};
    const Impact seen = drop(row.material, row.trigger, row.tag);
    EXPECT_EQ(seen.clips, expected);
    if (*row.effect) {
      ASSERT_EQ(seen.effects.size(), 1u);
      EXPECT_NE(seen.effects[0].find(row.effect), std::string::npos) << seen.effects[0];
    } else {
      EXPECT_TRUE(seen.effects.empty());
    }
    // The spawner has to go as well: drop adds a new one for each row, and with the old one still
    // there the newcomer would remove itself.
    for (const char* name : {"Piece", "Faller", "PersistantVfxPrefab"}) {
      if (GameObject* o = e->find(name)) e->destroy(o);
    }
    // Lets the row's effect run out. One still alive would end the next drop's loop at its first
    // frame and be taken for that row's effect.
    stepSeconds(1.5f);
  }
}

TEST_F(MaterialImpact, WithoutASpawnerOnlyTheSoundPlays) {
  addSoundManager();
  const auto expected = clipsOf(&SoundManager::stoneImpact);
  const Impact seen = drop(vfxObjType::stone, false, "Skull", /*withSpawner=*/false);
  EXPECT_EQ(seen.clips, expected);
  EXPECT_TRUE(seen.effects.empty());
}

// The faller's centre starts at 0.515, a gap of 0.015 instead of 1 unit, so it meets the piece
// with hardly any speed and must cause neither sound nor puff.
TEST_F(MaterialImpact, ABodySettlingOntoAPieceIsNoImpact) {
  addSoundManager();
  // Resting a hair above the piece, as level pieces are placed.
  const Impact seen = drop(vfxObjType::stone, false, "Skull", true, 0.25f + 0.25f + 0.015f);
  EXPECT_TRUE(seen.clips.empty());
  EXPECT_TRUE(seen.effects.empty());
}

// The spawner is there, yet no puff shows either: for this piece the effect depends on the sound
// manager being present.
TEST_F(MaterialImpact, WithoutASoundManagerNothingHappens) {
  const Impact seen = drop(vfxObjType::stone, false, "Skull");
  EXPECT_TRUE(seen.clips.empty());
  EXPECT_TRUE(seen.effects.empty());
}

TEST_F(EffectsFixture, ABrokenPieceShowsItsBreakEffect) {
  addSpawner();
  GameObject* ball = e->createObject("SpikeBall");
  auto* material = ball->addComponent<hitVfx>();
  e->step(kFrame);
  // Looked up by its base type, which must yield the hitVfx itself; the break effects are then
  // asked for through that base.
  BreakEffectSpawner* asNinjaSeesIt = ball->getComponent<BreakEffectSpawner>();
  ASSERT_EQ(asNinjaSeesIt, material);
  asNinjaSeesIt->destroySpikeBall({1, 1});
  asNinjaSeesIt->destroyStone({2, 1});
  e->step(kFrame);
  auto effects = liveEffects(*e);
  // The order of the search is not relied on: sorted, Spike comes before Stone because p precedes
  // t.
  std::sort(effects.begin(), effects.end());
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_NE(effects[0].find("SpikeBallDestroyVfx"), std::string::npos);
  EXPECT_NE(effects[1].find("StoneBallDestroyVfx"), std::string::npos);
}

TEST_F(EffectsFixture, SpawnerKeepsItsCapAndRefillsAtTheNextInterval) {
  GameObject* original = e->createObject("Original");
  original->transform().setPosition({100, 100});
  // Filled in while inactive, as the scene loader fills a spawner in.
  GameObject* at = e->createObject("Spawner");
  at->setActive(false);
  at->transform().setPosition({2, 3});
  auto* spawner = at->addComponent<RandomObjectSpawner>();
  spawner->spawnAtStart = true;
  spawner->objToSpawn = original;
  spawner->spawnRotation = 30;
  EXPECT_EQ(spawner->maxObjsSpawned, 3);
  EXPECT_EQ(spawner->spawnInterval, 4);
  at->setActive(true);

  // The spawner's copies that are still in the scene.
  auto copies = [&] {
    // Skips emptied references, destroyed objects and the template itself, so the list's own size
    // is not what the test counts.
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& c : spawner->objsSpawned) {
      if (c && !c->isDestroyed() && c.get() != original) out.push_back(c.get());
    }
    return out;
  };
  e->step(kFrame);
  ASSERT_EQ(copies().size(), 1u) << "one at once";
  EXPECT_EQ(copies()[0]->transform().position(), (Vec2{2, 3}));
  EXPECT_NEAR(copies()[0]->transform().rotation(), 30, 1e-4);
  stepSeconds(3.9f);
  EXPECT_EQ(copies().size(), 1u);
  stepSeconds(0.2f);
  EXPECT_EQ(copies().size(), 2u);
  stepSeconds(4);
  EXPECT_EQ(copies().size(), 3u);
  stepSeconds(8);
  EXPECT_EQ(copies().size(), 3u) << "the cap holds";

  // A removed copy frees its place at the next interval, not at once.
  e->destroy(copies()[0]);
  // The copy goes at about 16.1 s. At 17.1 s no interval has ended yet, and 20.6 s is past the one
  // at 20 s, which fills the place.
  stepSeconds(1);
  EXPECT_EQ(copies().size(), 2u);
  stepSeconds(3.5f);
  EXPECT_EQ(copies().size(), 3u);
}

TEST_F(EffectsFixture, SpawnerWithoutATemplateMakesNothing) {
  auto* spawner = e->createObject("Spawner")->addComponent<RandomObjectSpawner>();
  spawner->spawnAtStart = true;
  stepSeconds(9);
  EXPECT_TRUE(spawner->objsSpawned.empty());
}

// In the level play scene a launched ninja landing on level 1's ground
// raises its dust; a restart's new scene has a spawner of its own again.
TEST(LevelEffects, TheNinjaLandingInLevelOneRaisesGroundDustAndARestartKeepsTheSpawner) {
  auto engine = testkit::makeHeadlessEngine();
  // Set before the load, so that the scene finds level 1 chosen when it starts.
  engine->prefs().setInt(keys::CurrentLvl, 1);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
  engine->runFrames(60 * 8);  // the mission card and the pan
  PersistantVfxPrefab* vfx = PersistantVfxPrefab::Instance(*engine);
  ASSERT_NE(vfx, nullptr);
  for (const char* field : {"stonePuff", "woodPuff", "boxPuff", "glassPuff", "planetPuff", "spikeBallDestroyVfx",
                            "stoneBallDestroyVfx", "vanillaActionHit"}) {
    EXPECT_NE(vfx->referencedObject(field), nullptr) << field;
  }
  GameController* gc = GameController::Instance(*engine);
  Skull* ninja = gc ? dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get()) : nullptr;
  ASSERT_NE(ninja, nullptr);
  const Vec2 anchor = ninja->center;
  testkit::Pointer(*engine).drag(anchor, anchor + Vec2{-2.2f, -1.0f});
  ASSERT_TRUE(ninja->isBallThrown);
  bool dust = false;
  // Stops at the first dust; effects end themselves, so looking only after the flight could miss
  // it.
  for (int i = 0; i < 240 && !dust; ++i) {
    engine->step(kFrame);
    for (const std::string& name : liveEffects(*engine)) dust = dust || name.find("PlanetPuff") != std::string::npos;
  }
  EXPECT_TRUE(dust);

  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
  engine->runFrames(2);
  // Asked for anew: vfx belonged to the scene just replaced.
  PersistantVfxPrefab* again = PersistantVfxPrefab::Instance(*engine);
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->isDestroyed());
}

}  // namespace
}  // namespace tarvolo
