// Hook order, activation, look-ups, destruction and copying of objects.
#include <gtest/gtest.h>

#include "CoreTestComponents.h"
#include "testkit/Testkit.h"

namespace tarvolo::test {
namespace {

// Drives a headless engine one frame at a time and checks which hooks ran, in what order and on
// which objects. Recorder components append "label:hook" lines to the journal through a static
// pointer that the fixture sets and clears. Tests alternate between an action and take(), so each
// expectation covers only what happened since the previous take(). The Transform test at the end
// needs no journal and checks pose arithmetic on its own engine.
class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { TestRecorder::journal = &journal; }
  // The engine goes first, while the journal is still attached, because recorders freed with it
  // may still report hooks. Clearing the pointer afterwards keeps any later recorder from writing
  // into this fixture's dead vector.
  void TearDown() override {
    engine.reset();
    TestRecorder::journal = nullptr;
  }
  // On an active object the first two hooks are logged as "rec", before the label is set. Under an
  // inactive parent they come later and carry the given label.
  TestRecorder* addRecorder(GameObject* o, const std::string& label) {
    auto* r = o->addComponent<TestRecorder>();
    r->label = label;  // awake already ran with the default label
    return r;
  }
  // Hands over the lines logged so far and leaves the journal empty for the next check.
  std::vector<std::string> take() { return std::exchange(journal, {}); }
  std::vector<std::string> journal;
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
};

TEST_F(Lifecycle, HooksRunInFrameOrder) {
  GameObject* o = engine->createObject("A");
  o->addComponent<TestRecorder>();
  // Both hooks run inside addComponent, before any frame, while start waits for the next step.
  EXPECT_EQ(take(), (std::vector<std::string>{"rec:awake", "rec:onEnable"}));

  // 1/60 s of game time owes no fixed step yet (0.02 s), the second frame does.
  engine->step(1.0f / 60.0f);
  EXPECT_EQ(take(), (std::vector<std::string>{"rec:start", "rec:update", "rec:lateUpdate"}));
  // Game time is now 0.033 s, which covers one fixed step of 0.02 s and carries 0.013 s over to
  // the next frame.
  engine->step(1.0f / 60.0f);
  EXPECT_EQ(take(), (std::vector<std::string>{"rec:fixedUpdate", "rec:update", "rec:lateUpdate"}));

  engine->destroy(o);
  EXPECT_NE(engine->find("A"), nullptr) << "destroy takes effect at the end of the frame";
  engine->step(1.0f / 60.0f);
  // The doomed object still gets a full round of hooks in this frame, and only then is it disabled
  // and destroyed.
  EXPECT_EQ(take(), (std::vector<std::string>{"rec:fixedUpdate", "rec:update", "rec:lateUpdate", "rec:onDisable", "rec:onDestroy"}));
  EXPECT_EQ(engine->find("A"), nullptr);
}

TEST_F(Lifecycle, RoutinesResumeBetweenUpdateAndLateUpdate) {
  GameObject* o = engine->createObject("A");
  auto* r = addRecorder(o, "r");
  // This frame gets start out of the way and leaves 1/60 s towards the next fixed step, so the
  // frame checked below contains exactly one.
  engine->step(1.0f / 60.0f);
  r->startRoutine(r->eachFrame());
  take();
  engine->step(1.0f / 60.0f);
  EXPECT_EQ(take(), (std::vector<std::string>{"r:fixedUpdate", "r:update", "r:routine", "r:lateUpdate"}));
}

TEST_F(Lifecycle, FixedStepsFollowGameTimeAndAreCapped) {
  GameObject* o = engine->createObject("A");
  addRecorder(o, "r");
  engine->step(0.1f);  // five fixed steps of 0.02 s
  auto hooks = take();
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "r:fixedUpdate"), 5);

  // At scale 0 no game time builds up, so no fixed step ever falls due.
  engine->time().setTimeScale(0);
  engine->runFrames(10);
  hooks = take();
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "r:fixedUpdate"), 0);
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "r:update"), 10) << "update still runs while paused";

  engine->time().setTimeScale(1);
  // Raised above the 5 s step, so that the frame's delta is not cut down first and the limit on
  // fixed steps is what the count shows.
  engine->time().setMaximumDeltaTime(10.0f);
  engine->step(5.0f);  // 250 steps owed, at most 8 run
  hooks = take();
  EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "r:fixedUpdate"), 8);
}

TEST_F(Lifecycle, InactiveObjectsWaitForActivation) {
  GameObject* parent = engine->createObject("Parent");
  parent->setActive(false);
  // The child itself is never switched off in this test; it is held back only by its parent.
  GameObject* child = engine->createObject("Child", &parent->transform());
  addRecorder(child, "child");
  EXPECT_TRUE(take().empty()) << "no awake under an inactive parent";
  engine->runFrames(2);
  EXPECT_TRUE(take().empty());

  // Activation runs the postponed hooks before setActive returns, so no step is needed before the
  // check.
  parent->setActive(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"child:awake", "child:onEnable"}));
  engine->step(1.0f / 60.0f);
  // start comes ahead of everything else in the component's first frame.
  EXPECT_EQ(take().front(), "child:start");

  parent->setActive(false);
  EXPECT_EQ(take(), (std::vector<std::string>{"child:onDisable"}));
  parent->setActive(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"child:onEnable"})) << "awake and start run only once";
}

TEST_F(Lifecycle, LookUpsFindOnlyActiveObjects) {
  GameObject* a = engine->createObject("Thing");
  a->setTag("Enemy");
  a->addComponent<TestFields>();
  GameObject* holder = engine->createObject("Holder");
  GameObject* child = engine->createObject("Child", &holder->transform());
  // Gives one tagged root and one tagged child, so the tag search has to reach below the top
  // level.
  child->setTag("Enemy");

  EXPECT_EQ(engine->find("Thing"), a);
  EXPECT_EQ(engine->find("Holder/Child"), child);
  EXPECT_EQ(engine->findGameObjectsWithTag("Enemy").size(), 2u);
  EXPECT_NE(engine->findObjectOfType<TestFields>(), nullptr);

  a->setActive(false);
  holder->setActive(false);
  EXPECT_EQ(engine->find("Thing"), nullptr);
  EXPECT_EQ(engine->find("Holder/Child"), nullptr) << "a child of an inactive parent is inactive";
  EXPECT_EQ(engine->findWithTag("Enemy"), nullptr);
  EXPECT_EQ(engine->findObjectOfType<TestFields>(), nullptr);
  EXPECT_EQ(holder->transform().find("Child"), &child->transform()) << "walking the hierarchy still sees it";

  // Only this object is switched back on, so the tag search has a single possible answer.
  a->setActive(true);
  EXPECT_EQ(engine->findWithTag("Enemy"), a);
}

TEST_F(Lifecycle, InstantiateCopiesHierarchyWithFreshIdsAndRemappedReferences) {
  GameObject* outside = engine->createObject("Outside");
  GameObject* original = engine->createObject("Crate");
  original->setTag("Crate");
  GameObject* lid = engine->createObject("Lid", &original->transform());
  lid->transform().setLocalPosition({0, 0.5f});
  auto* fields = original->addComponent<TestFields>();
  fields->whole = 42;
  fields->list = {1, 2};
  fields->target = lid;        // inside the copied hierarchy
  fields->prefab = outside;    // outside it
  auto* rec = addRecorder(lid, "lid");
  fields->recorder = rec;
  // Drops what adding the recorder logged, leaving the journal to the copy alone.
  take();

  // The position and the angle in degrees apply to the root of the copy; children keep their local
  // pose and follow it.
  GameObject* copy = engine->instantiate(*original, {10, 3}, 45);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->instanceId(), original->instanceId());
  EXPECT_EQ(copy->tag(), "Crate");
  EXPECT_EQ(copy->transform().position(), (Vec2{10, 3}));
  EXPECT_FLOAT_EQ(copy->transform().rotation(), 45);
  ASSERT_EQ(copy->transform().childCount(), 1u);
  GameObject& copiedLid = copy->transform().child(0)->gameObject();
  EXPECT_NE(copiedLid.instanceId(), lid->instanceId());
  // The lid sits at local (0, 0.5). Turned by 45 degrees, that offset moves it 0.354 to the left,
  // so x is about 9.646.
  EXPECT_NEAR(copiedLid.transform().position().x, 10 - 0.5f * std::sin(45 * kDeg2Rad), 1e-5);

  auto* copiedFields = copy->getComponent<TestFields>();
  ASSERT_NE(copiedFields, nullptr);
  EXPECT_EQ(copiedFields->whole, 42);
  EXPECT_EQ(copiedFields->list, (std::vector<int>{1, 2}));
  EXPECT_EQ(copiedFields->target.get(), &copiedLid) << "inner reference points into the copy";
  EXPECT_EQ(copiedFields->prefab.get(), outside) << "outer reference is kept";
  // A component reference is remapped as well, to the matching component on the copied lid.
  EXPECT_EQ(copiedFields->recorder.get(), copiedLid.getComponent<TestRecorder>());
  EXPECT_EQ(copiedLid.getComponent<TestRecorder>()->label, "lid");
  // The hooks already carry the label "lid" rather than "rec", which shows that field values are
  // copied before awake runs.
  EXPECT_EQ(take(), (std::vector<std::string>{"lid:awake", "lid:onEnable"}));
}

TEST_F(Lifecycle, StaleReferencesReadAsEmpty) {
  GameObject* o = engine->createObject("Gone");
  Ref<GameObject> ref(o);
  Ref<TestRecorder> comp(addRecorder(o, "gone"));
  // Half a second is 30 frames at 60 a second, so the object is still there after 20 frames and
  // gone after 40.
  engine->destroy(o, 0.5f);
  engine->runFrames(20);
  EXPECT_TRUE(ref);
  engine->runFrames(20);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref.isStale());
  EXPECT_EQ(comp.get(), nullptr);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
  GameObject* o = engine->createObject("A");
  auto* r = addRecorder(o, "r");
  o->addComponent<TestFields>();
  engine->step(1.0f / 60.0f);
  take();
  engine->destroy(r);
  // The component, like a whole object, is freed during the next step, not inside destroy.
  engine->step(1.0f / 60.0f);
  auto hooks = take();
  EXPECT_EQ(hooks.back(), "r:onDestroy");
  EXPECT_EQ(o->getComponent<TestRecorder>(), nullptr);
  EXPECT_NE(o->getComponent<TestFields>(), nullptr);
}

TEST_F(Lifecycle, SendMessageCallsRegisteredOperations) {
  GameObject* o = engine->createObject("A");
  addRecorder(o, "r");
  take();
  log::LogCapture logs;
  // An operation can be addressed with its component type in front or by its bare name, as in the
  // next line; both reach the same method.
  EXPECT_TRUE(o->sendMessage("TestRecorder.ping"));
  EXPECT_TRUE(o->sendMessage("ping"));
  EXPECT_FALSE(o->sendMessage("TestRecorder.nothing"));
  EXPECT_EQ(take(), (std::vector<std::string>{"r:ping", "r:ping"}));
  EXPECT_TRUE(logs.contains("has the operation 'TestRecorder.nothing'"));
}

TEST(Transform, WorldAndLocalSpaceAgree) {
  auto engine = testkit::makeHeadlessEngine();
  GameObject* parent = engine->createObject("P");
  parent->transform().setPosition({2, 1});
  parent->transform().setRotation(90);
  parent->transform().setLocalScale({2, 2});
  GameObject* child = engine->createObject("C", &parent->transform());
  child->transform().setLocalPosition({1, 0});
  // Local (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then moved by (2, 1), which
  // gives (2, 3).
  EXPECT_NEAR(child->transform().position().x, 2, 1e-5);
  EXPECT_NEAR(child->transform().position().y, 3, 1e-5);

  // World (0, 0) becomes local (-0.5, 1) under this parent, and transformPoint has to lead back to
  // the origin.
  child->transform().setPosition({0, 0});
  Vec2 back = parent->transform().transformPoint(child->transform().localPosition());
  EXPECT_NEAR(back.x, 0, 1e-5);
  EXPECT_NEAR(back.y, 0, 1e-5);

  // Re-parenting keeps the world pose by default.
  child->transform().setPosition({5, 5});
  child->transform().setParent(nullptr);
  EXPECT_NEAR(child->transform().position().x, 5, 1e-5);
  // The scale of 2 came from the parent, so after detaching the child must carry it itself.
  EXPECT_NEAR(child->transform().lossyScale().x, 2, 1e-5);
  // A parent cannot become its own descendant's child.
  GameObject* grandchild = engine->createObject("G", &child->transform());
  // The request is refused and leaves the child as it was, a root, instead of closing a loop in
  // the hierarchy.
  child->transform().setParent(&grandchild->transform());
  EXPECT_EQ(child->transform().parent(), nullptr);
}

}  // namespace
}  // namespace tarvolo::test
