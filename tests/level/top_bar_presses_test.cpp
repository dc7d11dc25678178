// The top bar sits over the level: its panels (hearts, coins) cover a strip
// of the play field where pieces and the ninja can be. A press there belongs
// to the level unless it lands on one of the bar's own controls.
#include <gtest/gtest.h>

#include <cmath>

#include "level/GameController.h"
#include "ninja/Skull.h"
#include "platform/physics/Colliders.h"
#include "platform/ui/Button.h"
#include "progress/PlayerHeartsCounter.h"
#include "testkit/NinjaKit.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"
#include "testkit/UiKit.h"

namespace tarvolo {
namespace {

// A level piece that the player taps: it counts the presses it is given.
class TappedPiece : public Component {
 public:
  int presses = 0;
  void onPointerDown() override { ++presses; }
};

struct TopBarPresses : ::testing::Test {
  // The view is 16 x 9 units at 1280 x 720: the bar's strip is y 3.4 .. 4.3,
  // its coins panel x -1.4 .. 1.4. The ninja waits under that panel.
  testkit::NinjaWorld w = testkit::makeNinjaWorld({.start = {-1.2f, 3.9f}});
  GameObject* bar = nullptr;

  void SetUp() override {
    ASSERT_NE(w.ninja, nullptr);
    GameObject* hud = w.engine->findTemplate("ui/TopHud");
    ASSERT_NE(hud, nullptr);
    bar = w.engine->instantiate(*hud);
    // As on the level play scene's bar, whose + stays a live button.
    PlayerHeartsCounter* hearts = bar->getComponent<PlayerHeartsCounter>();
    ASSERT_NE(hearts, nullptr);
    hearts->isDuringLevel = true;
    w.step();
  }
  Vec2 screenOf(const char* path) {
    Transform* t = bar->transform().find(path);
    if (!t) ADD_FAILURE() << "no " << path << " on the top bar";
    const auto at = t ? testkit::screenCenterOf(*w.engine, t->gameObject()) : std::nullopt;
    if (!at) ADD_FAILURE() << path << " is not shown";
    return at.value_or(Vec2{});
  }
  // Whether a screen point lies on a panel of the bar (its rectangle, by its
  // centre and its size in the layout, drawn at scale 1).
  bool onPanel(Vec2 screen, const char* panel, Vec2 size) {
    const Vec2 c = screenOf(panel);
    return std::abs(screen.x - c.x) < size.x / 2 && std::abs(screen.y - c.y) < size.y / 2;
  }
};

TEST_F(TopBarPresses, ALaunchStartedOnTheNinjaUnderAPanelFlingsIt) {
  Skull& ninja = *w.ninja;
  ASSERT_TRUE(onPanel(w.engine->worldToScreen(ninja.center), "Coins", {230, 72})) << "the ninja must wait under the coins panel";
  testkit::Pointer(*w.engine).drag(ninja.center, ninja.center + Vec2{-1, -1}, 10);
  EXPECT_TRUE(ninja.isBallThrown) << "the press went to the top bar's panel, not to the ninja";
}

TEST_F(TopBarPresses, APieceUnderAPanelGetsTheTap) {
  const Vec2 underHearts = w.engine->screenToWorld(screenOf("Hearts") + Vec2{-60, 0});
  ASSERT_TRUE(onPanel(w.engine->worldToScreen(underHearts), "Hearts", {250, 72}));
  GameObject* piece = w.engine->createObject("TappedPiece");
  piece->transform().setPosition(underHearts);
  piece->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
  TappedPiece* tapped = piece->addComponent<TappedPiece>();
  w.step();

  testkit::ScreenPointer(*w.engine).tap(w.engine->worldToScreen(underHearts));
  EXPECT_EQ(tapped->presses, 1);
}

TEST_F(TopBarPresses, TheBarsOwnControlKeepsItsPressFromTheNinjaBehindIt) {
  Skull& ninja = *w.ninja;
  const Vec2 plus = screenOf("Hearts/MoreLives");
  const Vec2 plusInWorld = w.engine->screenToWorld(plus);
  const float r = w.controller->RadiusPull();
  ASSERT_LE(std::abs(plusInWorld.x - ninja.center.x), r) << "the + must lie in the ninja's launch square";
  ASSERT_LE(std::abs(plusInWorld.y - ninja.center.y), r);
  Button* more = bar->transform().find("Hearts/MoreLives")->gameObject().getComponent<Button>();
  ASSERT_NE(more, nullptr);

  testkit::ScreenPointer pointer(*w.engine);
  pointer.down(plus);
  w.step();
  EXPECT_TRUE(more->isPressed());
  EXPECT_FALSE(ninja.isPressed) << "a press on the + began an aim";
  pointer.move(plus + Vec2{-80, 80});
  w.step();
  pointer.up(plus + Vec2{-80, 80});
  w.step(2);
  EXPECT_FALSE(ninja.isBallThrown);
}

}  // namespace
}  // namespace tarvolo
