// Scenes and templates from data: fields, references, loading modes, errors.
#include <gtest/gtest.h>

#include "CoreTestComponents.h"
#include "testkit/Testkit.h"

namespace tarvolo::test {
namespace {

// Loads scenes and templates from the test asset folder and compares the resulting objects with
// what the data should produce. loadSceneNow finishes within the call, while loadSceneAsync
// returns an operation that completes as frames are stepped, so those tests step the engine before
// reading the result. Recorders report to the fixture's journal through a static pointer, which is
// why the engine is torn down before that pointer is cleared. The tests cover field values,
// template overrides, replacing and additive loads, and files that must be refused.
struct SceneFixture : ::testing::Test {
  void SetUp() override { TestRecorder::journal = &journal; }
  void TearDown() override {
    engine.reset();
    TestRecorder::journal = nullptr;
  }
  std::vector<std::string> journal;
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine({.assetRoot = testAssetRoot()});
};

TEST_F(SceneFixture, FieldsAndReferencesComeFromTheFile) {
  ASSERT_TRUE(engine->scenes().loadSceneNow("CoreA"));
  GameObject* holder = engine->find("Holder");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->transform().position(), (Vec2{1, 2}));
  EXPECT_FLOAT_EQ(holder->transform().rotation(), 90);
  auto* f = holder->getComponent<TestFields>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->whole, 7);
  EXPECT_FLOAT_EQ(f->number, 2.5f);
  EXPECT_TRUE(f->flag);
  EXPECT_EQ(f->text, "hello");
  EXPECT_EQ(f->mode, TestMode::Run);
  EXPECT_EQ(f->point, (Vec2{3, -4}));
  EXPECT_EQ(f->tint.toHex(), "#FF8000FF");
  EXPECT_EQ(f->list, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(f->entries.size(), 2u);
  EXPECT_EQ(f->entries[0].id, "a");
  EXPECT_EQ(f->entries[0].count, 2);
  EXPECT_EQ(f->entries[1].count, 0);
  // Asserted rather than expected, because the next lines dereference the reference.
  ASSERT_TRUE(f->target);
  EXPECT_EQ(f->target->name(), "Hand");
  EXPECT_FALSE(f->target->activeSelf()) << "references may point at inactive objects";
  EXPECT_EQ(f->recorder->label, "arm");
  ASSERT_TRUE(f->prefab);
  // The field refers to the template itself, not to an instance made from it.
  EXPECT_TRUE(f->prefab->isTemplate());
  // The arm's child position is local to the rotated, scaled parent.
  EXPECT_NEAR(engine->find("Holder/Arm")->transform().position().x, 1, 1e-5);
  // The holder is at (1, 2) and turned by 90 degrees, so an offset along its own x axis shows up
  // as 2 units upwards in the world: y = 2 + 2 = 4.
  EXPECT_NEAR(engine->find("Holder/Arm")->transform().position().y, 4, 1e-5);
}

TEST_F(SceneFixture, TemplateInstancesOverrideOnlyWhatDiffers) {
  ASSERT_TRUE(engine->scenes().loadSceneNow("CoreA"));
  GameObject* crate = engine->find("CrateA");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->tag(), "Crate") << "kept from the template";
  EXPECT_EQ(crate->transform().position(), (Vec2{5, 0}));
  ASSERT_EQ(crate->getComponents<TestRecorder>().size(), 1u) << "a listed component merges into the template's";
  // The label comes from the scene's override; the template's own value is "crate", as the end of
  // this test shows.
  EXPECT_EQ(crate->getComponent<TestRecorder>()->label, "crateA");
  auto* fields = crate->getComponent<TestFields>();
  EXPECT_EQ(fields->whole, 1);
  GameObject* lid = engine->find("CrateA/Lid");
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(lid->tag(), "OpenLid");
  // Had the reference not been remapped, it would lead to the lid of the template instead of the
  // lid of this crate.
  EXPECT_EQ(fields->target.get(), lid) << "the template's inner reference points into the instance";
  EXPECT_EQ(fields->recorder.get(), crate->getComponent<TestRecorder>());

  // Instantiating the template at run time copies the prototype, untouched by the override.
  GameObject* proto = engine->findTemplate("Crate");
  ASSERT_NE(proto, nullptr);
  GameObject* fresh = engine->instantiate(*proto, {0, 0}, 0);
  EXPECT_EQ(fresh->getComponent<TestRecorder>()->label, "crate");
  // The new instance takes over the template's name unchanged. The template carries the same name,
  // so this lookup also proves that it is skipped.
  EXPECT_EQ(engine->find("Crate"), fresh) << "templates themselves are never found";
}

TEST_F(SceneFixture, SingleLoadReplacesScenesButKeepsSurvivors) {
  // Provides both kinds of object: OnlyInB, which goes away with its scene, and Keeper, which
  // outlives a replacing load.
  ASSERT_TRUE(engine->scenes().loadSceneNow("CoreB"));
  GameObject* keeper = engine->find("Keeper");
  ASSERT_NE(keeper, nullptr);
  engine->runFrames(2);
  // Limits the search for "keeper:onDestroy" at the end to what the load itself causes.
  journal.clear();

  // With no mode given, the load replaces the open scenes.
  auto op = engine->scenes().loadSceneAsync("CoreA");
  EXPECT_FALSE(op->isDone());
  engine->step(1.0f / 60.0f);
  EXPECT_FALSE(op->isDone()) << "the load spreads over frames";
  // The old scene stays usable until the new one is ready; the swap happens in the second frame.
  EXPECT_NE(engine->find("OnlyInB"), nullptr);
  engine->step(1.0f / 60.0f);
  EXPECT_TRUE(op->succeeded());
  EXPECT_EQ(engine->find("OnlyInB"), nullptr);
  // The same pointer is expected, so the survivor was carried over and not built again.
  EXPECT_EQ(engine->find("Keeper"), keeper);
  EXPECT_NE(engine->find("Holder"), nullptr);
  EXPECT_EQ(engine->scenes().activeScene()->name, "CoreA");
  EXPECT_EQ(engine->scenes().openScenes().size(), 1u);
  EXPECT_TRUE(std::find(journal.begin(), journal.end(), "keeper:onDestroy") == journal.end());
}

TEST_F(SceneFixture, AdditiveLoadJoinsAndNotifies) {
  ASSERT_TRUE(engine->scenes().loadSceneNow("CoreB"));
  std::vector<std::string> loaded;
  // The suffix records the mode passed to the listener, "+" for additive and "!" for anything
  // else. The returned id is needed to remove the listener later.
  int id = engine->scenes().onSceneLoaded([&](Scene& s, LoadSceneMode m) {
    loaded.push_back(s.name + (m == LoadSceneMode::Additive ? "+" : "!"));
  });
  auto op = engine->scenes().loadSceneAsync("CoreAdd", LoadSceneMode::Additive);
  engine->runFrames(2);
  ASSERT_TRUE(op->succeeded());
  EXPECT_EQ(loaded, (std::vector<std::string>{"CoreAdd+"}));
  EXPECT_NE(engine->find("OnlyInB"), nullptr);
  EXPECT_NE(engine->findWithTag("Added"), nullptr);
  EXPECT_EQ(engine->scenes().activeScene()->name, "CoreB") << "an additive load does not change the active scene";
  EXPECT_EQ(engine->scenes().openScenes().size(), 2u);

  // Removed before the unload, so the final size check also shows that nothing reaches the
  // listener after this point.
  engine->scenes().removeListener(id);
  EXPECT_TRUE(engine->scenes().unloadScene("CoreAdd"));
  // The unloaded scene's objects are looked for only after a full frame.
  engine->step(1.0f / 60.0f);
  EXPECT_EQ(engine->findWithTag("Added"), nullptr);
  EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(SceneFixture, BrokenFilesNameFileObjectAndFieldAndLeaveTheGameRunning) {
  ASSERT_TRUE(engine->scenes().loadSceneNow("CoreB"));
  // Every fragment of a row has to occur in the operation's error text, in any order and with
  // other words around it.
  struct Case { const char* scene; std::vector<std::string> fragments; };
  const Case cases[] = {
      {"Broken-bad-json", {"Broken-bad-json.json", "not valid JSON"}},
      {"Broken-huge-number", {"Broken-huge-number.json", "not valid JSON", "number overflow"}},
      {"Broken-unknown-component", {"Broken-unknown-component.json", "object 'Thing'", "component 'NoSuchThing'", "unknown component type"}},
      {"Broken-unknown-field", {"object 'Thing'", "component 'TestFields'", "field 'wholee'", "unknown field"}},
      {"Broken-wrong-type", {"object 'Root/Thing'", "field 'whole'", "expected a whole number"}},
      {"Broken-dangling", {"field 'target'", "no object at 'Nowhere/Else'"}},
      {"Broken-bad-enum", {"field 'mode'", "'Swim' is not one of Walk, Run, Fly"}},
      {"Broken-bad-version", {"version 7 is not supported"}},
      {"Broken-missing-template", {"object 'Thing'", "template 'NotThere' does not exist"}},
      {"NoSuchScene", {"scene 'NoSuchScene' does not exist"}},
      {"../escape", {"not a valid scene name"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Created anew for each case, so that the count of exactly one failure line belongs to this
    // load alone.
    log::LogCapture logs;
    // Taken before the load, so that objects half built from a refused file would show up as a
    // difference.
    size_t before = engine->objectCount();
    auto op = engine->scenes().loadSceneAsync(c.scene);
    // One frame more than the two a successful load takes in the tests above.
    engine->runFrames(3);
    // Must hold before the result and the error text are read, as both belong to a finished
    // operation.
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->succeeded());
    for (const auto& f : c.fragments) EXPECT_NE(op->error().find(f), std::string::npos) << op->error();
    EXPECT_EQ(logs.count("did not load"), 1u);
    EXPECT_EQ(engine->objectCount(), before) << "nothing of the broken file is left behind";
    EXPECT_NE(engine->find("OnlyInB"), nullptr) << "the open scene is untouched";
  }
}

}  // namespace
}  // namespace tarvolo::test
