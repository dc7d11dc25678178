// The two scene buttons: LoadScene makes its button take no second press,
// ChangeScene loads the named scene in place of the open ones (from a
// button through its sceneName, from code through GoToScene(name)).
#include <gtest/gtest.h>

#include "frontend/SceneButtons.h"
#include "platform/audio/NullAudio.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

TEST(SceneButtons, LoadSceneSwitchesItsButtonOff) {
  auto engine = testkit::makeHeadlessEngine();
  GameObject* o = engine->createObject("Play");
  auto* button = o->addComponent<Button>();
  o->addComponent<LoadScene>()->deactivateAfterPress();
  EXPECT_FALSE(button->interactable);
}

TEST(SceneButtons, ChangeSceneReplacesTheOpenScenes) {
  auto engine = testkit::makeHeadlessEngine();
  ASSERT_TRUE(engine->scenes().loadSceneNow("Title"));
  GameObject* o = engine->createObject("Go");
  auto* change = o->addComponent<ChangeScene>();
  change->sceneName = "Sandbox";
  ASSERT_TRUE(o->sendMessage("ChangeScene.goToScene"));
  engine->runFrames(2);
  ASSERT_NE(engine->scenes().activeScene(), nullptr);
  EXPECT_EQ(engine->scenes().activeScene()->name, "Sandbox");
  EXPECT_EQ(engine->find("UI"), nullptr) << "the title is gone";

  GameObject* back = engine->createObject("Back");
  ASSERT_TRUE(back->addComponent<ChangeScene>()->invokeOperation("GoToScene", {OpValue(std::string("Title"))}));
  engine->runFrames(2);
  EXPECT_EQ(engine->scenes().activeScene()->name, "Title");
  // The title opened again plays through the sound manager kept from the
  // first one (its own copy removed itself).
  NullAudio& audio = *NullAudio::of(engine->audio());
  audio.clearEvents();
  engine->runFrames(20);
  EXPECT_EQ(audio.countPlays("titleCurtain"), 1u);
}

}  // namespace
}  // namespace tarvolo
