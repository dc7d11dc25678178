/*
 * Supplies components whose behaviour engine tests can observe from outside. One writes its
 * lifecycle hooks to a journal shared by its instances, one carries fields of many types for
 * checking what the loader stored, and one outlives scene changes. The first two describe their
 * fields through a static reflect function, which is how scene data reaches them by name.
 */
#pragma once
// Small components used by the engine core tests.
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/Registry.h"

namespace tarvolo::test {

// Appends "<name>:<hook>@<frame>" for each hook to a shared journal.
class TestRecorder : public Component {
 public:
  // Not owned. A test points it at its own vector and must reset it before that vector goes away.
  static std::vector<std::string>* journal;
  std::string label = "rec";
  // Writes label and hook, for example rec:awake, and does nothing while no journal is set.
  void note(const std::string& hook) {
    if (journal) journal->push_back(label + ":" + hook);
  }
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("lateUpdate"); }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
  void ping() { note("ping"); }
  // Waits before it writes, so starting the routine leaves no entry by itself. It never ends on
  // its own.
  Routine eachFrame() {
    for (;;) {
      co_await nextFrame();
      note("routine");
    }
  }
  static void reflect(TypeBuilder<TestRecorder>& t) { t.field("label", &TestRecorder::label).op("ping", &TestRecorder::ping); }
};

enum class TestMode { Walk, Run, Fly };
// Listed in the order of the enumerators, so the number 2 in data also means Fly.
TARVOLO_ENUM_NAMES(TestMode, "Walk", "Run", "Fly");

struct TestEntry {
  std::string id;
  int count = 0;
  static void reflect(FieldList<TestEntry>& f) { f.field("id", &TestEntry::id).field("count", &TestEntry::count); }
};

// One field of each kind the loader reads.
class TestFields : public Component {
 public:
  int whole = 0;
  float number = 0;
  bool flag = false;
  std::string text;
  TestMode mode = TestMode::Walk;
  Vec2 point;
  Color tint;
  std::vector<int> list;
  std::vector<TestEntry> entries;
  Ref<GameObject> target;
  Ref<TestRecorder> recorder;
  Ref<GameObject> prefab;
  static void reflect(TypeBuilder<TestFields>& t) {
    t.field("whole", &TestFields::whole)
        .field("number", &TestFields::number)
        .field("flag", &TestFields::flag)
        .field("text", &TestFields::text)
        .field("mode", &TestFields::mode)
        .field("point", &TestFields::point)
        .field("tint", &TestFields::tint)
        .field("list", &TestFields::list)
        .field("entries", &TestFields::entries)
        .field("target", &TestFields::target)
        .field("recorder", &TestFields::recorder)
        .field("prefab", &TestFields::prefab);
  }
};

// Keeps itself across scene loads.
class TestKeeper : public Component {
 public:
  void awake() override { engine().dontDestroyOnLoad(&gameObject()); }
};

std::string testAssetRoot();

}  // namespace tarvolo::test
