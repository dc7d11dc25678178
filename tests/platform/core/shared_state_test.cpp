// State several parts of the game share: the time scale settled from
// requests, and the single instances each engine keeps for itself.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "platform/Engine.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// Checks two kinds of shared state. For the time scale, each table row is a list of steps that the
// parameterized test replays against a TimeScaleOwner, comparing the value left in Time with the
// expected one. For single instances, GameController::Instance is asked per engine, with two
// engines side by side and then with two controllers in one engine.
struct TimeStep {
  enum Kind { Request, End } kind;
  TimeRequest who;
  // Read only for a Request step; an End step leaves it at 0.
  float scale = 0;
};

struct TimeScaleCase {
  // Becomes part of the test's name, so it must be unique and limited to letters, digits and
  // underscores.
  const char* name;
  std::vector<TimeStep> steps;
  float expected;
};

class TimeScaleCases : public ::testing::TestWithParam<TimeScaleCase> {};

TEST_P(TimeScaleCases, SettleAsThePlayerExpects) {
  // A bare Time is enough here, without an engine. It is declared before the owner, which works on
  // it, and so outlives it.
  Time time;
  TimeScaleOwner owner(time);
  for (const TimeStep& s : GetParam().steps) {
    if (s.kind == TimeStep::Request) owner.request(s.who, s.scale);
    else owner.end(s.who);
  }
  EXPECT_EQ(time.timeScale(), GetParam().expected);
}

constexpr auto R = TimeStep::Request;
constexpr auto E = TimeStep::End;
using TR = TimeRequest;

// Requests replace one another and do not stack: after slow motion at 0.25 and a hit stop at 0,
// ending the hit stop gives 1, not 0.25. Pause is the exception to the latest winning, as neither
// a later request nor the end of another one lifts its 0. A scale of -2 is raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Requests, TimeScaleCases,
    ::testing::Values(
        TimeScaleCase{"nothing_asked", {}, 1.0f},
        TimeScaleCase{"hit_stop_freezes", {{R, TR::HitStop, 0}}, 0.0f},
        TimeScaleCase{"hit_stop_under_pause_stays_0", {{R, TR::Pause, 0}, {R, TR::HitStop, 0}, {E, TR::HitStop}}, 0.0f},
        TimeScaleCase{"pause_during_hit_stop_then_hit_stop_ends", {{R, TR::HitStop, 0}, {R, TR::Pause, 0}, {E, TR::HitStop}}, 0.0f},
        TimeScaleCase{"hit_stop_in_slow_motion_restores_1", {{R, TR::SlowMotion, 0.25f}, {R, TR::HitStop, 0}, {E, TR::HitStop}}, 1.0f},
        TimeScaleCase{"slow_motion", {{R, TR::SlowMotion, 0.25f}}, 0.25f},
        TimeScaleCase{"slow_motion_ends_at_1", {{R, TR::SlowMotion, 0.25f}, {E, TR::SlowMotion}}, 1.0f},
        TimeScaleCase{"pause_then_continue_restores_1", {{R, TR::Pause, 0}, {E, TR::Pause}}, 1.0f},
        TimeScaleCase{"continue_ends_the_slow_motion_too", {{R, TR::SlowMotion, 0.25f}, {R, TR::Pause, 0}, {E, TR::Pause}}, 1.0f},
        TimeScaleCase{"pause_wins_over_a_later_request", {{R, TR::Pause, 0}, {R, TR::Dash, 0.5f}}, 0.0f},
        TimeScaleCase{"latest_request_wins", {{R, TR::SlowMotion, 0.25f}, {R, TR::Dash, 0.5f}}, 0.5f},
        TimeScaleCase{"ending_an_unheld_request_runs_time", {{E, TR::Dash}}, 1.0f},
        TimeScaleCase{"a_negative_scale_is_a_stop", {{R, TR::Gravity, -2}}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SingleInstances, TwoEnginesInOneProcessShareNothing) {
  auto first = testkit::makeHeadlessEngine();
  auto second = testkit::makeHeadlessEngine();
  // The controller takes its engine's slot while it is being added, so Instance finds it without a
  // frame being stepped.
  auto* one = first->createObject("GameController")->addComponent<GameController>();
  EXPECT_EQ(GameController::Instance(*first), one);
  EXPECT_EQ(GameController::Instance(*second), nullptr);

  auto* two = second->createObject("GameController")->addComponent<GameController>();
  EXPECT_EQ(GameController::Instance(*second), two) << "the other engine's controller does not hold the slot";
  EXPECT_EQ(GameController::Instance(*first), one);

  // Tearing down one engine must leave the other engine's slot filled.
  first.reset();
  EXPECT_EQ(GameController::Instance(*second), two);
}

TEST(SingleInstances, ASecondLiveOneIsRefusedAndAFreedOneReadsAsMissing) {
  auto engine = testkit::makeHeadlessEngine();
  GameObject* a = engine->createObject("A");
  auto* first = a->addComponent<GameController>();
  // Comes second in the same engine, so the first controller keeps the slot.
  engine->createObject("B")->addComponent<GameController>();
  EXPECT_EQ(GameController::Instance(*engine), first);
  engine->destroy(a);
  engine->step(1.0f / 60.0f);
  // The slot is left empty; the refused controller does not move up into it.
  EXPECT_EQ(GameController::Instance(*engine), nullptr);
}

}  // namespace
}  // namespace tarvolo
