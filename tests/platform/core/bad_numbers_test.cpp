// Broken numbers in data files: a number too large for a double, for a
// float or for a whole-number field, a value the physics engine cannot take,
// objects nested without end. Each is one clear data error naming the file
// (and the object and field where there is one); nothing aborts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CoreTestComponents.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/audio/ClipLibrary.h"
#include "testkit/Testkit.h"

namespace tarvolo::test {
namespace {

namespace fs = std::filesystem;

// A temporary asset folder. It must be declared before the engine that reads from it, so that it
// is removed last.
struct NumbersDataFolder {
  testkit::TempDir dir;
  void write(const std::string& relative, const std::string& text) const {
    // Creates the folders on the way, so a test can name a path such as scenes/Huge.json straight
    // away.
    fs::create_directories(fs::path(dir.file(relative)).parent_path());
    std::ofstream(dir.file(relative)) << text;
  }
};

// Pastes the text in as it stands, without parsing it, so numbers that no JSON library would write
// out can still reach the loader.
std::string sceneHolding(const std::string& object) { return R"({"version": 1, "objects": [)" + object + "]}"; }

// A scene whose one object holds a rigid body and a box collider, with the
// given keys added to one of them.
std::string crateSceneWith(const std::string& bodyKeys, const std::string& boxKeys) {
  // The extra keys follow an existing one, so they must start with a comma, as in , "friction":
  // -0.4, or be empty.
  return sceneHolding(R"({"name": "Crate", "components": [{"type": "Rigidbody2D")" + bodyKeys +
                   R"(}, {"type": "BoxCollider2D")" + boxKeys + "}]}");
}

TEST(BadNumbers, ANumberTooLargeForADoubleIsADataErrorInEveryJsonFile) {
  NumbersDataFolder data;
  const std::string huge = "1e400";
  // The largest double is about 1.8e308, so 1e400 already fails in the JSON parser. That is why
  // the messages here say "not valid JSON" and name no field.
  data.write("scenes/Huge.json", R"({"version":1,"objects":[{"name":"A","position":[1e400,0]}]})");
  data.write("templates/Huge.json", R"({"version": 1, "object": {"name": "T", "rotation": 1e400}})");
  data.write("anim/Huge.json", R"({"version": 1, "states": {"A": {"speed": 1e400}}})");
  data.write("sounds/sounds.json", R"({"version": 1, "clips": {"x": {"layers": [{"length": 1e400}]}}})");
  // The number sits under a key of its own, beside valid layers: one unreadable number makes the
  // whole file unreadable, wherever it stands.
  data.write("art/sorting-layers.json", R"({"layers": ["Default"], "spare": 1e400})");
  data.write("fonts.json", R"({"regular": "a.ttf", "size": 1e400})");
  // Creating the engine must succeed even with these files in its asset folder.
  auto engine = testkit::makeHeadlessEngine({.assetRoot = data.dir.path()});

  std::vector<GameObject*> roots;
  std::string error;
  EXPECT_FALSE(engine->scenes().loader().buildScene("Huge", roots, error));
  EXPECT_NE(error.find("Huge.json: not valid JSON"), std::string::npos) << error;
  EXPECT_NE(error.find("1e400"), std::string::npos) << error;
  // Cleared before each call, so that an earlier message cannot satisfy the next check.
  error.clear();
  EXPECT_EQ(engine->scenes().loader().loadTemplate("Huge", error), nullptr);
  EXPECT_NE(error.find("templates/Huge.json: not valid JSON"), std::string::npos) << error;
  for (const char* file : {"art/sorting-layers.json", "fonts.json"}) {
    error.clear();
    EXPECT_EQ(engine->assets().readJson(file, error), nullptr);
    EXPECT_NE(error.find(std::string(file) + ": not valid JSON"), std::string::npos) << error;
  }

  log::LogCapture logs;
  auto* animator = engine->createObject("Animated")->addComponent<Animator>();
  // Setting a controller reports nothing back to the caller. The failure shows only after some
  // frames, in loaded() and in the log.
  animator->setController("Huge");
  engine->runFrames(2);
  EXPECT_FALSE(animator->loaded());
  EXPECT_TRUE(logs.contains("assets/anim/Huge.json: not valid JSON")) << (logs.lines().empty() ? "" : logs.lines()[0]);

  ClipLibrary clips(data.dir.path());
  EXPECT_FALSE(clips.has("x"));
  EXPECT_NE(clips.error().find("assets/sounds/sounds.json: not valid JSON"), std::string::npos) << clips.error();
}

TEST(BadNumbers, ANumberPastAFloatIsADataErrorInFilesReadAsFloats) {
  NumbersDataFolder data;
  // 1e39 fits a double but is past the largest float, about 3.4e38. The file parses, so the error
  // can point at the exact place. That path is a JSON pointer and counts from 0, hence layers/0
  // below.
  data.write("anim/Big.json", R"({"version": 1, "states": {"A": {"speed": 1e39}}})");
  data.write("sounds/sounds.json", R"({"version": 1, "clips": {"x": {"layers": [{"length": 1e39}]}}})");
  auto engine = testkit::makeHeadlessEngine({.assetRoot = data.dir.path()});
  log::LogCapture logs;
  auto* animator = engine->createObject("Animated")->addComponent<Animator>();
  animator->setController("Big");
  engine->runFrames(2);
  EXPECT_FALSE(animator->loaded());
  EXPECT_TRUE(logs.contains("assets/anim/Big.json: the number at /states/A/speed is too large"));
  ClipLibrary clips(data.dir.path());
  EXPECT_FALSE(clips.has("x"));
  EXPECT_NE(clips.error().find("sounds.json: the number at /clips/x/layers/0/length is too large"), std::string::npos)
      << clips.error();
}

TEST(BadNumbers, SceneValuesOutOfRangeNameTheFileObjectAndField) {
  // The name serves as scene file name and trace label. Every fragment must occur in the error, in
  // any order.
  struct Case {
    const char* name;
    std::string json;
    std::vector<std::string> fragments;
  };
  // Several numbers are picked to look harmless if cut to 32 bits: 4294967297 is 2^32 + 1 and
  // would become 1, a valid version, and -9223372036854775808 would become 0. 2147483648.0 is one
  // past the largest int, and mode 3 is one past Fly. A scale of 3e38 still fits a float but
  // breaks the narrower limit of 10000.
  const Case cases[] = {
      {"position", sceneHolding(R"({"name": "A", "position": [1e39, 0]})"), {"object 'A'", "field 'position'", "too large"}},
      {"far-position", sceneHolding(R"({"name": "A", "position": [0, 2e5]})"), {"field 'position'", "within -100000 .. 100000"}},
      {"rotation", sceneHolding(R"({"name": "A", "rotation": 1e39})"), {"field 'rotation'", "too large"}},
      {"parent-scale", sceneHolding(R"({"name": "P", "scale": [3e38, 1], "children": [{"name": "C"}]})"),
       {"object 'P'", "field 'scale'", "within -10000 .. 10000"}},
      {"scale-number", sceneHolding(R"({"name": "P", "scale": 3e38})"), {"field 'scale'", "within -10000 .. 10000"}},
      {"box", crateSceneWith("", R"(, "size": [1e30, 1])"), {"component 'BoxCollider2D'", "field 'size'", "got [1e+30,1]"}},
      {"linear-drag", crateSceneWith(R"(, "linearDrag": -1)", ""), {"component 'Rigidbody2D'", "field 'linearDrag'", "at least 0"}},
      {"angular-drag", crateSceneWith(R"(, "angularDrag": -0.5)", ""), {"field 'angularDrag'", "at least 0"}},
      {"friction", crateSceneWith("", R"(, "friction": -0.4)"), {"component 'BoxCollider2D'", "field 'friction'"}},
      {"velocity", crateSceneWith(R"(, "velocity": [1e38, 0])", ""), {"field 'velocity'", "within -100000 .. 100000"}},
      {"layer", sceneHolding(R"({"name": "A", "layer": 4e9})"), {"field 'layer'", "whole number in -2147483648 .. 2147483647, got 4000000000.0"}},
      {"score", sceneHolding(R"({"name": "Map", "components": [{"type": "Map", "scoreToReach": 2147483648.0}]})"),
       {"component 'Map'", "field 'scoreToReach'", "got 2147483648.0"}},
      {"int-wraps", sceneHolding(R"({"name": "A", "components": [{"type": "TestFields", "whole": 4294967297}]})"),
       {"field 'whole'", "got 4294967297"}},
      {"negative-wraps", sceneHolding(R"({"name": "A", "components": [{"type": "TestFields", "whole": -9223372036854775808}]})"),
       {"field 'whole'", "got -9223372036854775808"}},
      {"float-field", sceneHolding(R"({"name": "A", "components": [{"type": "TestFields", "number": -1e39}]})"),
       {"field 'number'", "too large"}},
      {"enum", sceneHolding(R"({"name": "A", "components": [{"type": "TestFields", "mode": 4e9}]})"),
       {"field 'mode'", "not a value of this enum"}},
      {"version", R"({"version": 4294967297, "objects": []})", {"version 4294967297 is not supported"}},
      {"enum-index", sceneHolding(R"({"name": "A", "components": [{"type": "TestFields", "mode": 3}]})"),
       {"field 'mode'", "not a value of this enum"}},
  };
  NumbersDataFolder data;
  // All files are written first, so one engine can try them in turn.
  for (const Case& c : cases) data.write(std::string("scenes/") + c.name + ".json", c.json);
  auto engine = testkit::makeHeadlessEngine({.assetRoot = data.dir.path()});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted anew for each case, because the loader may have created objects before it reached
    // the bad value and has to remove them again.
    const size_t before = engine->objectCount();
    std::vector<GameObject*> roots;
    std::string error;
    EXPECT_FALSE(engine->scenes().loader().buildScene(c.name, roots, error));
    EXPECT_NE(error.find(std::string(c.name) + ".json"), std::string::npos) << error;
    for (const auto& f : c.fragments) EXPECT_NE(error.find(f), std::string::npos) << error;
    EXPECT_EQ(engine->objectCount(), before) << "nothing of the broken file is left behind";
  }
}

TEST(BadNumbers, ValuesJustInsideTheLimitsStillLoad) {
  NumbersDataFolder data;
  // Each value sits on its limit or just inside it, so a check that wrongly excludes the limit
  // fails here. The layer has a decimal point but no fraction, and still counts as a whole number.
  data.write("scenes/Edge.json",
             sceneHolding(R"({"name": "A", "layer": 2147483647.0, "position": [100000, -100000], "scale": 10000,
                          "components": [{"type": "TestFields", "whole": -2147483648, "number": 3e38, "mode": 2}]})"));
  auto engine = testkit::makeHeadlessEngine({.assetRoot = data.dir.path()});
  ASSERT_TRUE(engine->scenes().loadSceneNow("Edge"));
  GameObject* a = engine->find("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->layer(), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so -2147483648 would be a
  // literal of a wider type.
  EXPECT_EQ(a->getComponent<TestFields>()->whole, -2147483647 - 1);
  EXPECT_FLOAT_EQ(a->getComponent<TestFields>()->number, 3e38f);
  EXPECT_EQ(a->getComponent<TestFields>()->mode, TestMode::Fly);
}

TEST(BadNumbers, ChildrenNestedThousandsDeepAreADataErrorNotAStackOverflow) {
  std::string deep = R"({"name": "N"})";
  // Built from the inside out: each round wraps the previous text as the only child, giving 3001
  // levels in the end. Without a limit, a loader that recurses per level could run out of stack.
  for (int i = 0; i < 3000; ++i) deep = R"({"name": "N", "children": [)" + deep + "]}";
  NumbersDataFolder data;
  data.write("scenes/Deep.json", sceneHolding(deep));
  data.write("scenes/Fine.json", sceneHolding([] {
               std::string s = R"({"name": "N"})";
               // Starts at 1 because the innermost object is a level too. With a limit of 100 that
               // makes 99 wraps and 100 objects, the deepest nesting allowed.
               for (int i = 1; i < SceneLoader::kMaxNesting; ++i) s = R"({"name": "N", "children": [)" + s + "]}";
               return s;
             }()));
  auto engine = testkit::makeHeadlessEngine({.assetRoot = data.dir.path()});
  const size_t before = engine->objectCount();
  log::LogCapture logs;
  // The asynchronous load does its work as frames run and reports through the operation, so the
  // result is read only after isDone holds.
  auto op = engine->scenes().loadSceneAsync("Deep");
  engine->runFrames(3);
  ASSERT_TRUE(op->isDone());
  EXPECT_FALSE(op->succeeded());
  EXPECT_NE(op->error().find("Deep.json"), std::string::npos);
  // Only the start of the message is printed on failure, since an error from so deep a file could
  // be very long.
  EXPECT_NE(op->error().find("objects are nested more than 100 deep"), std::string::npos) << op->error().substr(0, 300);
  EXPECT_EQ(engine->objectCount(), before);
  EXPECT_TRUE(engine->scenes().loadSceneNow("Fine")) << "the limit itself is allowed";
  // Each level adds exactly one object. The sum also shows that the failed scene left nothing
  // behind.
  EXPECT_EQ(engine->objectCount(), before + SceneLoader::kMaxNesting);
}

}  // namespace
}  // namespace tarvolo::test
