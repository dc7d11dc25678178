// Animators driven through engine frames at a fixed frame time: triggers,
// bools, numbers and exit times moving between states, keyframes sampled
// onto transforms, children and registered fields, events called at their
// exact frames, and clear messages for broken controller files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/Animator.h"
#include "platform/Assets.h"
#include "testkit/Testkit.h"

namespace tarvolo {

// Receives animation events and animated fields.
class AnimProbe : public Component {
 public:
  // Shared by all probes, because the animator calls operations that take no arguments. The
  // fixture points it at its own vector; while it is null, note() writes nothing.
  static std::vector<std::string>* journal;
  Color tint;
  int count = 0;
  std::string sprite;

  void note(const std::string& what) {
    // Each entry is the name and the engine's frame number, so "half@30" means the operation was
    // called in frame 30. The number counts frames since the engine was made, not since the clip
    // began.
    if (journal) journal->push_back(what + "@" + std::to_string(engine().time().frameCount()));
  }
  void calculateComboTotal() { note("calculateComboTotal"); }
  void resetAnimComponents() { note("resetAnimComponents"); }
  void tickStart() { note("tickStart"); }
  void quarter() { note("quarter"); }
  void half() { note("half"); }
  // Clips reach the probe through these strings: curves write the fields and events call the
  // operations by name. The strings must match the controller files.
  static void reflect(TypeBuilder<AnimProbe>& t) {
    t.field("tint", &AnimProbe::tint)
        .field("count", &AnimProbe::count)
        .field("sprite", &AnimProbe::sprite)
        .op("calculateComboTotal", &AnimProbe::calculateComboTotal)
        .op("resetAnimComponents", &AnimProbe::resetAnimComponents)
        .op("tickStart", &AnimProbe::tickStart)
        .op("quarter", &AnimProbe::quarter)
        .op("half", &AnimProbe::half);
  }
};
std::vector<std::string>* AnimProbe::journal = nullptr;
TARVOLO_COMPONENT(AnimProbe);

namespace {

constexpr float kStep = 0.1f;  // fixed frame time of these tests

// The test controllers lie in an assets folder next to this source file. The path comes from
// __FILE__, so the source tree must still be in place when the tests run.
std::string animAssets() { return (std::filesystem::path(__FILE__).parent_path() / "assets").string(); }

struct AnimatorFixture : ::testing::Test {
  void SetUp() override { AnimProbe::journal = &journal; }
  void TearDown() override {
    // The engine goes first, while the journal can still be written to. The static pointer is
    // cleared afterwards, because the vector it points at dies with the fixture.
    engine.reset();
    AnimProbe::journal = nullptr;
  }

  // An object with an animator on `controller` (and a probe), a child
  // "Label", and "Child/Grandchild" with a probe.
  Animator* make(const std::string& controller) {
    // The whole tree is built detached and activated in one go at the end, so the controller name
    // is set and every child is in place before the animator starts.
    root = engine->createDetached("Widget", false);
    root->addComponent<AnimProbe>();
    auto* a = root->addComponent<Animator>();
    a->controller = controller;
    engine->createDetached("Label", false)->transform().setParent(&root->transform(), false);
    GameObject* child = engine->createDetached("Child", false);
    child->transform().setParent(&root->transform(), false);
    GameObject* grand = engine->createDetached("Grandchild", false);
    grand->transform().setParent(&child->transform(), false);
    grand->addComponent<AnimProbe>();
    engine->activateHierarchy(*root, engine->scenes().activeScene());
    return a;
  }
  void frames(int n, float dt = kStep) {
    for (int i = 0; i < n; ++i) engine->step(dt);
  }
  GameObject* child(const std::string& path) { return &root->transform().find(path)->gameObject(); }

  std::vector<std::string> journal;
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine({.assetRoot = animAssets()});
  GameObject* root = nullptr;
};

TEST_F(AnimatorFixture, TriggerStartsAClipWhoseEventsCallOperationsInOrder) {
  Animator* a = make("Combo");
  ASSERT_TRUE(a->loaded());
  frames(3);
  EXPECT_EQ(a->currentState(), "Idle");
  EXPECT_TRUE(journal.empty());

  a->setTrigger("Show");
  // The journal is checked by frame number: the trigger is used in frame 4, the first event comes
  // four frames later in frame 8, the second in frame 13.
  frames(1);  // frame 4: the transition fires and the clip starts
  EXPECT_EQ(a->currentState(), "Show");
  frames(2);  // frame 6: half-way, the label at its largest
  EXPECT_NEAR(child("Label")->transform().localScale().x, 1.6, 1e-4);
  frames(3);  // frame 9: 0.5 s in
  EXPECT_EQ(journal, (std::vector<std::string>{"calculateComboTotal@8"}));
  frames(6);
  EXPECT_EQ(journal, (std::vector<std::string>{"calculateComboTotal@8", "resetAnimComponents@13"}));
  EXPECT_EQ(a->currentState(), "Idle") << "back after one whole play";
  EXPECT_FLOAT_EQ(child("Label")->transform().localScale().x, 1);
}

TEST_F(AnimatorFixture, ATriggerFiredTwiceBeforeItIsConsumedFiresOnce) {
  Animator* a = make("Combo");
  frames(1);
  a->setTrigger("Show");
  a->setTrigger("Show");
  frames(30);
  // The trigger is used in frame 2, the first after it was set, and the event follows four frames
  // later as in the test above: frame 6. A second firing would also lengthen the journal, since
  // each play adds two entries.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "calculateComboTotal@" + std::to_string(2 + 4)), 1);
  EXPECT_EQ(journal.size(), 2u) << "one play of the clip";
  EXPECT_EQ(a->currentState(), "Idle");

  // A trigger stays set until a transition can use it: set during the
  // clip, it starts the clip again as soon as it is back in Idle.
  a->setTrigger("Show");
  frames(2);
  // The trigger before this one has already started the clip. This one waits until the animator is
  // back in Idle, so the journal grows from 2 to 6 entries.
  a->setTrigger("Show");
  frames(20);
  EXPECT_EQ(journal.size(), 6u) << "two more plays";
  // resetTrigger takes it back before it is used.
  frames(5);
  a->setTrigger("Show");
  // Both calls come before the next frame, so no transition gets to see the trigger. The 15 frames
  // are enough for a whole play, had one begun.
  a->resetTrigger("Show");
  frames(15);
  EXPECT_EQ(journal.size(), 6u);
  EXPECT_EQ(a->currentState(), "Idle");
}

TEST_F(AnimatorFixture, BoolsAndNumbersHoldStatesWhileTheyAreTrue) {
  Animator* a = make("Door");
  frames(2);
  EXPECT_EQ(a->currentState(), "Closed");
  a->setBool("open", true);
  // With open already true, 0.2 is too low for the transition and 0.9 is enough, so the two
  // conditions are joined by "and".
  a->setFloat("power", 0.2f);
  frames(3);
  EXPECT_EQ(a->currentState(), "Closed") << "every condition must hold";
  a->setFloat("power", 0.9f);
  frames(1);
  EXPECT_EQ(a->currentState(), "Open");
  frames(10);
  EXPECT_EQ(a->currentState(), "Open") << "a bool is not consumed";
  EXPECT_TRUE(a->getBool("open"));
  a->setBool("open", false);
  frames(1);
  EXPECT_EQ(a->currentState(), "Closed");

  a->setInteger("level", 3);
  frames(1);
  // This transition starts from Closed without being tied to it. Being in Alarm while its
  // condition still holds must not lead out of the state.
  EXPECT_EQ(a->currentState(), "Alarm") << "from any state";
  frames(3);
  EXPECT_EQ(a->currentState(), "Alarm");
  EXPECT_EQ(a->getInteger("level"), 3);
  EXPECT_FLOAT_EQ(a->getFloat("power"), 0.9f);
}

TEST_F(AnimatorFixture, KeyframesAreInterpolatedOntoTransformsChildrenAndFields) {
  Animator* a = make("Curves");
  frames(1);  // 0.1 s
  frames(2);  // 0.3 s
  Transform& t = root->transform();
  EXPECT_NEAR(t.localPosition().x, 3, 1e-4);
  EXPECT_NEAR(t.localPosition().y, -1.2, 1e-4);
  EXPECT_NEAR(t.localRotation(), 54, 1e-3);
  EXPECT_NEAR(t.localScale().y, 1.6, 1e-4);
  EXPECT_FLOAT_EQ(t.localScale().x, 1) << "only y is keyed";
  auto* probe = child("Child/Grandchild")->getComponent<AnimProbe>();
  EXPECT_NEAR(probe->tint.g, 0.7, 1e-4);
  EXPECT_NEAR(probe->tint.a, 0.7, 1e-4);
  EXPECT_EQ(probe->count, 3) << "a whole-number field takes the value rounded";
  // 0.3 s at 4 frames per second is 1.2, so frame 1, the second sprite, shows. At 0.6 s it is 2.4
  // and the third shows.
  EXPECT_EQ(probe->sprite, "b.svg") << "frames step at 4 per second";
  EXPECT_TRUE(child("Child")->activeSelf());

  frames(3);  // 0.6 s
  EXPECT_FALSE(child("Child")->activeSelf());
  EXPECT_NEAR(t.localRotation(), 90, 1e-3);
  EXPECT_EQ(probe->sprite, "c.svg");
  frames(2);  // 0.8 s
  EXPECT_FALSE(probe->enabled());
  frames(5);  // past the end: the last keys hold
  EXPECT_NEAR(t.localPosition().x, 10, 1e-4);
  EXPECT_EQ(probe->count, 10);
  EXPECT_EQ(probe->sprite, "d.svg");

  a->play("Smooth");
  frames(2);  // 0.2 s of smoothstep
  // Smoothstep is t * t * (3 - 2t). At t = 0.2 that is 0.04 * 2.6 = 0.104, so x is 1.04, where a
  // straight line would give 2.
  EXPECT_NEAR(t.localPosition().x, 10 * (0.04 * (3 - 0.4)), 1e-4);
  a->play("Half");
  frames(4);  // 0.4 s at half speed
  // stateTime() counts in the state's own speed: 0.4 s of frames at half speed are 0.2 s of clip,
  // and the curve is read at that time.
  EXPECT_NEAR(a->stateTime(), 0.2, 1e-6);
  EXPECT_NEAR(t.localPosition().x, 2, 1e-4);
}

TEST_F(AnimatorFixture, EventsFireOnTheFrameTheirTimeIsReached) {
  Animator* a = make("Ticks");
  const float dt = 1.0f / 60.0f;
  frames(135, dt);
  // At 60 frames per second 0.25 s is frame 15 and the loop of one second comes round at frame 60.
  // The event at time 0 is called in the very first frame. Adding up 1/60 in floats may land a
  // hair beside the exact time, yet no event may slip to the next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"tickStart@1", "quarter@15", "half@30", "tickStart@60", "quarter@75",
                                               "half@90", "tickStart@120", "quarter@135"}));
  // Whole loops are included: 135 frames are 2.25 plays, not 0.25.
  EXPECT_NEAR(a->normalizedTime(), 135 / 60.0, 1e-4);
}

TEST_F(AnimatorFixture, TimeScaleZeroStopsItUnlessItRunsOnRealTime) {
  Animator* a = make("Ticks");
  frames(1);
  engine->time().setTimeScale(0);
  frames(10);
  EXPECT_NEAR(a->stateTime(), kStep, 1e-6);
  a->unscaledTime = true;
  frames(3);
  EXPECT_NEAR(a->stateTime(), 4 * kStep, 1e-5);
  // The engine keeps counting frames while the time scale is 0. Clip time is 0.1 until frame 11,
  // 0.2 in frame 12 and 0.3 in frame 13, the first to pass 0.25.
  EXPECT_EQ(journal, (std::vector<std::string>{"tickStart@1", "quarter@13"}));
}

TEST_F(AnimatorFixture, ADisabledAnimatorDoesNothingAndStartsOverWhenEnabled) {
  Animator* a = make("Combo");
  frames(1);
  a->setTrigger("Show");
  frames(2);
  EXPECT_EQ(a->currentState(), "Show");
  a->setEnabled(false);
  frames(20);
  EXPECT_TRUE(journal.empty()) << "no events while disabled";
  a->setEnabled(true);
  frames(1);
  EXPECT_EQ(a->currentState(), "Idle") << "back to the default state";

  a->keepStateOnDisable = true;
  a->setTrigger("Show");
  frames(2);
  // Deactivating the object has to keep the state just as disabling the component would. The two
  // frames before it and the one after reactivation make 0.3 s; the five in between add nothing.
  root->setActive(false);
  frames(5);
  root->setActive(true);
  frames(1);
  EXPECT_EQ(a->currentState(), "Show") << "kept";
  EXPECT_NEAR(a->stateTime(), 0.3, 1e-5);
}

TEST_F(AnimatorFixture, UnknownParametersAndMissingTargetsAreReported) {
  log::LogCapture logs;
  Animator* a = make("Combo");
  a->setTrigger("Shwo");
  a->setBool("Show", true);
  EXPECT_TRUE(logs.contains("has no parameter 'Shwo'"));
  EXPECT_TRUE(logs.contains("'Show' is a trigger, not a bool"));

  // The label is taken away after the animator has started, so the curve's target is missing when
  // the clip plays. Only that curve is dropped: both events still arrive.
  root->transform().find("Label")->gameObject().transform().setParent(nullptr);
  a->setTrigger("Show");
  frames(3);
  EXPECT_TRUE(logs.contains("assets/anim/Combo.json: clip 'show', curve 'scale' on 'Widget': there is no child 'Label'"));
  frames(10);
  EXPECT_EQ(journal.size(), 2u) << "the rest of the clip still plays";
}

// Broken controller files: one clear message naming the file; the animator
// then does nothing and nothing crashes.
TEST(AnimatorErrors, BrokenControllersNameTheFileAndTheProblem) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // Each entry pairs a controller with a part of the message it must cause. The first lacks a
  // closing brace. Positions in the messages count from 1, so "key 2" is the second key.
  const Case cases[] = {
      {R"({"version": 1, "states": {"A": {}})", "not valid JSON"},
      {R"({"version": 3, "states": {"A": {}}})", "'version' must be 1"},
      {R"({"version": 1, "states": {"A": {"transitions": [{"to": "B", "exitTime": 1}]}}})", "state 'A', transition 1: unknown state 'B'"},
      {R"({"version": 1, "states": {"A": {"transitions": [{"to": "A", "conditions": [{"param": "go"}]}]}}})", "unknown parameter 'go'"},
      {R"({"version": 1, "states": {"A": {"transitions": [{"to": "A"}]}}})", "a transition needs conditions or an exit time"},
      {R"({"version": 1, "states": {"A": {}, "B": {}}})", "'defaultState' is needed"},
      {R"({"version": 1, "parameters": {"n": "number"}, "states": {"A": {}}})", "unknown parameter type 'number'"},
      {R"({"version": 1, "states": {"A": {"clip": "c"}}, "clips": {"c": {"curves": [{"property": "colour", "keys": [[0, 1]]}]}}})",
       "clip 'c', curve 1: unknown property 'colour'"},
      {R"({"version": 1, "states": {"A": {"clip": "c"}}, "clips": {"c": {"curves": [{"property": "position", "keys": [[0.5, [0, 0]], [0.2, [1, 1]]]}]}}})",
       "key times must be >= 0 and in order"},
      {R"({"version": 1, "states": {"A": {"clip": "c"}}, "clips": {"c": {"curves": [{"property": "rotation", "keys": [[0, 1], [1, "x"]]}]}}})",
       "key 2 has a different kind of value"},
      {R"({"version": 1, "states": {"A": {"clip": "c"}}, "clips": {"c": {"events": [{"time": 1}]}}})", "'call' must name an operation"},
      {R"({"version": 1, "states": {"A": {"clip": "nope"}}})", "state 'A': unknown clip 'nope'"},
  };
  testkit::TempDir dir;
  // Controllers are looked up in the anim folder beneath the asset root.
  std::filesystem::create_directories(dir.file("anim"));
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const std::string name = "Broken" + std::to_string(++n);
    // The temporary stream is closed at the end of this statement, so the file is completely
    // written before the engine reads it.
    std::ofstream(dir.file("anim/" + name + ".json")) << c.json;
    auto engine = testkit::makeHeadlessEngine({.assetRoot = dir.path()});
    log::LogCapture logs;
    GameObject* o = engine->createObject("Thing");
    auto* a = o->addComponent<Animator>();
    a->controller = name;
    a->setController(name);
    // Shows that an animator without a usable controller can be stepped.
    engine->runFrames(3);
    EXPECT_FALSE(a->loaded());
    // The first captured line is added to a failure to show what was said instead; the check for
    // empty keeps lines()[0] from reading past an empty list.
    EXPECT_TRUE(logs.contains("assets/anim/" + name + ".json")) << (logs.lines().empty() ? "" : logs.lines()[0]);
    EXPECT_TRUE(logs.contains(c.expected)) << (logs.lines().empty() ? "" : logs.lines()[0]);
  }
}

TEST(AnimatorErrors, AMissingOrUnsafeControllerNameIsReported) {
  auto engine = testkit::makeHeadlessEngine();
  log::LogCapture logs;
  GameObject* o = engine->createObject("Thing");
  auto* a = o->addComponent<Animator>();
  a->setController("../secrets");
  // A name that leads out of the folder is refused as a name, while the well-formed one below gets
  // as far as a file path. Both are reported by setController() itself, before any frame has run.
  EXPECT_TRUE(logs.contains("'../secrets' is not a valid animator controller name"));
  a->setController("NoSuchController");
  EXPECT_TRUE(logs.contains("assets/anim/NoSuchController.json"));
  engine->runFrames(2);
  EXPECT_FALSE(a->loaded());
}

TEST(GameAnimations, EveryControllerUnderAssetsParses) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(Assets::defaultRoot()) / "anim";
  Assets assets(Assets::defaultRoot());
  size_t count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // The name is the path below anim without its extension, so controllers in subfolders are
    // loaded by their relative path.
    std::string name = fs::relative(entry.path(), root).replace_extension("").string();
    std::string error;
    EXPECT_NE(anim::loadController(assets, name, error), nullptr) << error;
    ++count;
  }
  // Without this an empty folder would pass, as the loop would have checked nothing.
  EXPECT_GT(count, 0u);
}

}  // namespace
}  // namespace tarvolo
