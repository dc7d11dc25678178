#pragma once
// The base of the screen fixtures: an engine with a scene of buttons, pressed
// as a player would, the store's hearts and gems, and time stepped in seconds
// of 60 frames.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "progress/SaveKeys.h"
#include "testkit/RenderTestkit.h"
#include "testkit/UiKit.h"

namespace tarvolo::testkit {

struct UiTaps : ::testing::Test {
  std::unique_ptr<Engine> engine;

  int hearts() { return static_cast<int>(engine->prefs().getInt(keys::PlayerLives)); }
  int gems() { return static_cast<int>(engine->prefs().getInt(keys::PlayerTotalGems)); }
  void seconds(float s) { engine->runFrames(static_cast<int>(s * 60.0f + 0.5f)); }

  // Presses a button where it is drawn; fails unless that button took the press.
  void tap(const Ref<GameObject>& buttonObject) {
    ASSERT_TRUE(buttonObject) << "no such button";
    tap(*buttonObject);
  }
  void tap(GameObject& buttonObject) {
    auto at = screenCenterOf(*engine, buttonObject);
    ASSERT_TRUE(at.has_value()) << buttonObject.name() << " is not on screen";
    Button* button = buttonObject.getComponent<Button>();
    ASSERT_NE(button, nullptr) << buttonObject.name() << " is not a button";
    const int before = button->clickCount();
    ScreenPointer(*engine).tap(*at);
    ASSERT_EQ(button->clickCount(), before + 1) << buttonObject.name() << " did not take the press";
  }
};

}  // namespace tarvolo::testkit
