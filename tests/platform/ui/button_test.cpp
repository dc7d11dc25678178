// Buttons take the presses that land on them: the level behind never sees
// them, and a click runs the button's operations once.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/FrameBuilder.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"

namespace tarvolo {

// Stands in for the level: counts the presses and releases it is shown.
class WorldPressProbe : public Component {
 public:
  int presses = 0, releases = 0, heldFrames = 0;
  // Reads the input as level code would. Anything the UI has claimed must not show up here, so the
  // tests expect zeros after a press on the UI.
  void update() override {
    if (input().pointerPressedThisFrame()) ++presses;
    if (input().pointerReleasedThisFrame()) ++releases;
    if (input().pointerHeld()) ++heldFrames;
  }
};

// The target of the button's operation.
class ClickCounter : public Component {
 public:
  int clicks = 0;
  void count() { ++clicks; }
  // Makes the method callable by name; the button's action refers to it as "ClickCounter.count",
  // the type's name followed by this one.
  static void reflect(TypeBuilder<ClickCounter>& t) { t.op("count", &ClickCounter::count); }
};
TARVOLO_COMPONENT(ClickCounter);

namespace {

struct ButtonPress : ::testing::Test {
  // The engine must be declared before the pointer, which is bound to it when the members are
  // built.
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  testkit::ScreenPointer pointer{*engine};
  WorldPressProbe* world = nullptr;
  ClickCounter* target = nullptr;
  Button* button = nullptr;
  GameObject* panel = nullptr;
  // Button at the bottom right: x 1000..1250, y 600..700 on screen.
  const Vec2 onButton{1100, 650}, offButton{400, 300};

  void SetUp() override {
    testkit::addCamera(*engine);
    world = engine->createObject("Level")->addComponent<WorldPressProbe>();
    target = engine->createObject("Target")->addComponent<ClickCounter>();
    GameObject* canvas = testkit::addCanvas(*engine);
    // Anchor and pivot are the bottom right corner, and canvas y runs upwards. On a 1280 by 720
    // screen the offset of -30 puts the right edge at 1250 and the width of 250 the left one at
    // 1000; the offset of 20 puts the bottom at 700 and the height of 100 the top at 600.
    GameObject* b = testkit::addUiRect(*engine, *canvas, "PlayButton", {1, 0}, {1, 0}, {1, 0}, {-30, 20}, {250, 100});
    b->addComponent<Image>();
    button = b->addComponent<Button>();
    UiAction action;
    action.target.reset(&target->gameObject());
    action.operation = "ClickCounter.count";
    button->onClick.push_back(action);
    // Anchored at the top left, this covers x 0..300 and y 0..200 on screen. The point (100, 50)
    // therefore lies on it, while offButton at (400, 300) misses both panel and button.
    panel = testkit::addUiRect(*engine, *canvas, "Panel", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 200});
    panel->addComponent<Image>()->color = Color::clear();  // invisible, still catches presses
    engine->step(testkit::kFrame);
  }
};

TEST_F(ButtonPress, AClickOnTheButtonNeverReachesTheLevel) {
  // Press, small move and release each get a frame of their own, so the level has a chance to see
  // every stage. The move of 5 stays well inside the button.
  pointer.down(onButton);
  engine->step(testkit::kFrame);
  EXPECT_TRUE(button->isPressed());
  pointer.move(onButton + Vec2{5, 0});
  engine->step(testkit::kFrame);
  pointer.up(onButton + Vec2{5, 0});
  engine->step(testkit::kFrame);
  // One more frame would reveal a click that runs twice or a release that reaches the level late.
  engine->step(testkit::kFrame);

  EXPECT_EQ(target->clicks, 1);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(world->presses, 0);
  EXPECT_EQ(world->releases, 0);
  EXPECT_EQ(world->heldFrames, 0);

  // The next press elsewhere is the level's again.
  pointer.tap(offButton);
  // tap() steps the engine itself, so the counts can be read straight away.
  EXPECT_EQ(world->presses, 1);
  EXPECT_EQ(world->releases, 1);
  EXPECT_EQ(target->clicks, 1);
}

TEST_F(ButtonPress, ATapWithinOneFrameStillClicksOnce) {
  // Press and release are both waiting when the single frame runs. A button that only compared the
  // held state between frames would miss this tap.
  pointer.down(onButton);
  pointer.up(onButton);
  engine->step(testkit::kFrame);
  EXPECT_EQ(target->clicks, 1);
  EXPECT_EQ(world->presses, 0);
}

TEST_F(ButtonPress, ReleasingOffTheButtonCancelsTheClick) {
  pointer.down(onButton);
  engine->step(testkit::kFrame);
  pointer.move(offButton);
  pointer.up(offButton);
  engine->step(testkit::kFrame);
  EXPECT_EQ(target->clicks, 0);
  EXPECT_EQ(world->presses, 0);
  EXPECT_EQ(world->releases, 0);  // the press began on the UI; its release is the UI's too
}

TEST_F(ButtonPress, DisabledButtonsAndPanelsBlockWithoutClicking) {
  // A button that is not interactable still catches the press; it just does not run its
  // operations.
  button->interactable = false;
  pointer.tap(onButton);
  EXPECT_EQ(target->clicks, 0);
  EXPECT_EQ(world->presses, 0);

  pointer.tap({100, 50});  // on the invisible panel
  EXPECT_EQ(world->presses, 0);

  panel->setActive(false);  // a hidden panel catches nothing
  pointer.tap({100, 50});
  EXPECT_EQ(world->presses, 1);
}

TEST_F(ButtonPress, APressedButtonShowsItsPressedLook) {
  button->pressedSprite = "art/ui/button-pressed.svg";
  button->gameObject().getComponent<Image>()->sprite = "art/ui/button.svg";
  FrameBuilder frames(engine->assets());
  DrawList pressed, released;
  pointer.down(onButton);
  engine->step(testkit::kFrame);
  frames.build(*engine, pressed);
  pointer.up(onButton);
  engine->step(testkit::kFrame);
  frames.build(*engine, released);
  auto buttonItem = [&](const DrawList& l) {
    // Items are matched by the Image they were drawn from, as the list also holds other things.
    // The reference is to the button's own picture, not to a position in the list.
    for (const auto& i : l.items) {
      if (i.source == button->gameObject().getComponent<Image>()) return i;
    }
    return DrawItem{};
  };
  EXPECT_NE(buttonItem(pressed).sprite, buttonItem(released).sprite);
  // The first index of the button's item leads to one of its vertices. A red value below 255 shows
  // that the pressed look also tints the picture, besides changing the sprite.
  EXPECT_LT(pressed.vertices[static_cast<size_t>(pressed.indices[buttonItem(pressed).firstIndex])].color.r, 255);
}

TEST(TogglePress, AClickFlipsItAndShowsTheCheckmark) {
  auto engine = testkit::makeHeadlessEngine();
  GameObject* canvas = testkit::addCanvas(*engine);
  GameObject* box = testkit::addUiRect(*engine, *canvas, "Sound", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
  box->addComponent<Image>();
  auto* toggle = box->addComponent<Toggle>();
  // Anchors from (0, 0) to (1, 1) with no extra size stretch the checkmark over the whole box.
  GameObject* check = testkit::addUiRect(*engine, *box, "Check", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  toggle->checkmark.reset(check);
  engine->step(testkit::kFrame);
  // The toggle starts switched off, and after one frame its checkmark is already hidden to match.
  EXPECT_FALSE(check->activeSelf());

  testkit::ScreenPointer pointer(*engine);
  // The box fills the bottom left 100 by 100 of the canvas. Its centre is 50 above the bottom
  // edge, which on a 720 high screen is y 670.
  pointer.tap({50, 670});
  EXPECT_TRUE(toggle->isOn);
  EXPECT_TRUE(check->activeSelf());
  pointer.tap({50, 670});
  EXPECT_FALSE(toggle->isOn);
  EXPECT_FALSE(check->activeSelf());
}

}  // namespace
}  // namespace tarvolo
