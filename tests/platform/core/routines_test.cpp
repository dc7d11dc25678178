// Timed routines: game time against real time, nesting, and stopping.
#include <gtest/gtest.h>

#include "CoreTestComponents.h"
#include "testkit/Testkit.h"

namespace tarvolo::test {
namespace {

// Records the frame at which each step of its routines was reached.
class TestTimer : public Component {
 public:
  // Pairs of step name and frame number, in the order the steps were reached.
  std::vector<std::pair<std::string, std::uint64_t>> marks;
  bool gate = false;
  void mark(const std::string& what) { marks.emplace_back(what, time().frameCount()); }

  // "begin" is marked ahead of the first wait, so it is logged while startRoutine is still
  // running.
  Routine gameWait(float s) {
    mark("begin");
    co_await wait(s);
    mark("game");
  }
  Routine realWait(float s) {
    co_await waitRealtime(s);
    mark("real");
  }
  Routine inner() {
    co_await nextFrame();
    mark("inner");
  }
  // Waits for inner() to finish, then for the gate. The condition captures this rather than a copy
  // of the flag, so a change made by the test between frames is seen.
  Routine outer() {
    co_await inner();
    mark("outer");
    co_await waitUntil([this] { return gate; });
    mark("gate");
  }
  // Has no end of its own, so its ticks stop only when something outside stops the routine.
  Routine forever() {
    for (;;) {
      co_await nextFrame();
      mark("tick");
    }
  }
  Routine selfStop() {
    co_await nextFrame();
    gameObject().setActive(false);
    mark("after-deactivate");  // runs: a routine ends at its next wait
    co_await nextFrame();
    mark("never");
  }
  // Returns the frame of the first mark with that name. A result of 0 stands both for a step
  // reached before the first frame and for one not reached, so absence is checked with count().
  std::uint64_t frameOf(const std::string& what) const {
    for (auto& [w, f] : marks) {
      if (w == what) return f;
    }
    return 0;
  }
  size_t count(const std::string& what) const {
    return static_cast<size_t>(std::count_if(marks.begin(), marks.end(), [&](auto& m) { return m.first == what; }));
  }
};

struct RoutineFixture : ::testing::Test {
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  // The engine owns the object and its component, and it must be declared first because this
  // initializer uses it.
  TestTimer* timer = engine->createObject("Timer")->addComponent<TestTimer>();
};

TEST_F(RoutineFixture, GameTimeWaitsFollowTheTimeScale) {
  struct Case { float scale; float seconds; std::uint64_t expectedFrame; };
  // 60 frames a second: 0.5 s is 30 frames at scale 1 and 120 frames at 0.25.
  for (Case c : {Case{1.0f, 0.5f, 30}, Case{0.25f, 0.5f, 120}}) {
    SCOPED_TRACE(c.scale);
    // A new engine for each case makes frame numbers start from 0 and leaves the fixture's time
    // scale alone.
    auto e = testkit::makeHeadlessEngine();
    auto* t = e->createObject("T")->addComponent<TestTimer>();
    e->time().setTimeScale(c.scale);
    t->startRoutine(t->gameWait(c.seconds));
    t->startRoutine(t->realWait(c.seconds));
    EXPECT_EQ(t->frameOf("begin"), 0u) << "a routine runs to its first wait at once";
    // Long enough for the slowest case, whose game-time wait ends at frame 120.
    e->runFrames(200);
    EXPECT_EQ(t->frameOf("game"), c.expectedFrame);
    EXPECT_EQ(t->frameOf("real"), 30u) << "real time ignores the time scale";
  }
}

TEST_F(RoutineFixture, TimeScaleZeroFreezesGameTimeOnly) {
  engine->time().setTimeScale(0);
  timer->startRoutine(timer->gameWait(0.1f));
  timer->startRoutine(timer->realWait(0.1f));
  engine->runFrames(60);
  EXPECT_EQ(timer->count("game"), 0u);
  // 0.1 s is 6 frames of real time.
  EXPECT_EQ(timer->frameOf("real"), 6u);
  engine->time().setTimeScale(1);
  engine->runFrames(6);
  // None of the 60 frozen frames counted, so the full 0.1 s is still to be waited: 60 + 6 = 66.
  EXPECT_EQ(timer->frameOf("game"), 66u);
}

TEST_F(RoutineFixture, NestedRoutinesAndConditions) {
  timer->startRoutine(timer->outer());
  engine->runFrames(3);
  EXPECT_EQ(timer->frameOf("inner"), 1u);
  // The outer routine carries on in the same frame in which the inner one ends; nesting costs no
  // extra frame.
  EXPECT_EQ(timer->frameOf("outer"), 1u);
  EXPECT_EQ(timer->count("gate"), 0u);
  timer->gate = true;
  engine->step(1.0f / 60.0f);
  // The gate opened between frames 3 and 4, so the first check that can see it is the one in frame
  // 4.
  EXPECT_EQ(timer->frameOf("gate"), 4u);
  EXPECT_EQ(engine->routines().activeCount(), 0u);
}

TEST_F(RoutineFixture, RoutinesStopWithTheirObjectOrHandle) {
  RoutineHandle h = timer->startRoutine(timer->forever());
  engine->runFrames(3);
  EXPECT_EQ(timer->count("tick"), 3u);
  timer->stopRoutine(h);
  // The handle reports the stop at once, without waiting for a frame.
  EXPECT_FALSE(h.running());
  engine->runFrames(3);
  EXPECT_EQ(timer->count("tick"), 3u);

  h = timer->startRoutine(timer->forever());
  // Adds two ticks to the earlier three, which gives the 5 that must then stay unchanged through
  // deactivation and reactivation.
  engine->runFrames(2);
  timer->gameObject().setActive(false);
  engine->runFrames(3);
  EXPECT_EQ(timer->count("tick"), 5u) << "deactivation stops routines";
  timer->gameObject().setActive(true);
  engine->runFrames(3);
  EXPECT_EQ(timer->count("tick"), 5u) << "they do not come back on reactivation";

  timer->startRoutine(timer->forever());
  // Disables the component while its object stays active, which is the difference from the case
  // above; two more ticks bring the total to 7.
  timer->setEnabled(false);
  engine->runFrames(2);
  EXPECT_EQ(timer->count("tick"), 7u) << "disabling the component does not stop them";
  timer->setEnabled(true);

  // The last routine is still running here, so the count of 0 shows that destroying the object
  // removes it.
  engine->destroy(&timer->gameObject());
  engine->runFrames(3);
  EXPECT_EQ(engine->routines().activeCount(), 0u);
}

TEST_F(RoutineFixture, ARoutineDeactivatingItsObjectEndsAtItsNextWait) {
  timer->startRoutine(timer->selfStop());
  engine->runFrames(4);
  EXPECT_EQ(timer->count("after-deactivate"), 1u);
  EXPECT_EQ(timer->count("never"), 0u);
  // The routine is gone from the scheduler as well, not merely left suspended at its second wait.
  EXPECT_EQ(engine->routines().activeCount(), 0u);
}

TEST_F(RoutineFixture, InactiveObjectsCannotStartRoutines) {
  log::LogCapture logs;
  timer->gameObject().setActive(false);
  RoutineHandle h = timer->startRoutine(timer->gameWait(0.1f));
  EXPECT_FALSE(h.running());
  // The body was not entered at all, since even the mark ahead of its first wait is absent.
  EXPECT_EQ(timer->count("begin"), 0u);
  EXPECT_TRUE(logs.contains("could not start"));
}

}  // namespace
}  // namespace tarvolo::test
