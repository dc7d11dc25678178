// The Sandbox button as a player presses it: a click sound, then the star's
// animator pulses and its clip's closing event plays the star's own sound.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/audio/NullAudio.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

TEST(SandboxScene, ButtonPlaysASoundAndPulsesTheStar) {
  auto engine = testkit::makeHeadlessEngine();
  ASSERT_TRUE(engine->scenes().loadSceneNow("Sandbox"));
  engine->runFrames(2);
  NullAudio& audio = *NullAudio::of(engine->audio());
  audio.clearEvents();
  auto* star = engine->find("Flinger")->getComponent<Animator>();
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->currentState(), "Idle");

  // The button sits 32 px in from the bottom right corner, 260 x 96.
  testkit::ScreenPointer(*engine).tap({1280 - 32 - 130, 720 - 32 - 48});
  EXPECT_EQ(audio.countPlays("buttonPress"), 1u);
  engine->step(testkit::kFrame);
  EXPECT_EQ(star->currentState(), "Pulse");
  EXPECT_EQ(audio.countPlays("bounce"), 0u);
  engine->runFrames(40);  // the 0.5 s pulse ends with its event
  EXPECT_EQ(audio.countPlays("bounce"), 1u);
  EXPECT_EQ(star->currentState(), "Idle");
}

}  // namespace
}  // namespace tarvolo
