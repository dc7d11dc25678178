// Scripted launches (--shot) and a ninja that a piece holds in flight: the
// barrel of level 13 and the moving platform of level 16 wait for the
// player's touch to fire or let the ninja jump off; the shot driver gives
// that touch as a player would, half a second after the hold began, so a
// scripted run (the shot search, the difficulty measure) never stalls in a
// barrel or on a platform.
#include <gtest/gtest.h>

#include "app/ScriptedShots.h"
#include "level/GameController.h"
#include "ninja/Skull.h"
#include "objects/BarrelRotater.h"
#include "objects/MakeChildOfParent.h"
#include "platform/physics/Rigidbody2D.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

struct HeldCase {
  const char* what;
  int level;
  Vec2 drag;  // a launch whose flight the piece catches
};

std::ostream& operator<<(std::ostream& os, const HeldCase& c) { return os << c.what; }

class HeldNinja : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldNinja, TheDriverTouchesAHeldNinjaAndThePieceLetsItGo) {
  const HeldCase& c = GetParam();
  auto engine = testkit::makeHeadlessEngine();
  engine->prefs().setInt(keys::levelStars(1, keys::StarFamily::Regular), 3);
  engine->prefs().setInt(keys::CurrentLvl, c.level);
  engine->prefs().setInt(keys::CurrentWorld, 1);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
  ShotDriver driver({{c.drag, 0}});
  driver.setSkipIntro(true);
  auto frame = [&] {
    driver.beforeFrame(*engine);
    engine->step(testkit::kFrame);
  };
  auto ninja = [&] {
    GameController* gc = GameController::Instance(*engine);
    return gc ? dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get()) : nullptr;
  };
  auto held = [&] {
    Skull* n = ninja();
    if (!n || !n->isBallThrown) return false;
    for (BarrelRotater* b : engine->findObjectsOfType<BarrelRotater>()) {
      if (b->hasSkull && b->playerScript.get() == n) return true;
    }
    for (MakeChildOfParent* rider : engine->findObjectsOfType<MakeChildOfParent>()) {
      if (rider->playerObject.get() == &n->gameObject()) return true;
    }
    return false;
  };

  int frames = 0;
  for (; frames < 600 && !held(); ++frames) frame();
  ASSERT_TRUE(held()) << "the launch no longer reaches the " << c.what;
  ASSERT_TRUE(driver.finished());
  Skull* caught = ninja();

  // Held without a touch for the driver's wait; then pressed, held and
  // released, and the piece sends the ninja upwards. (A rider may bounce off
  // and land again on its platform, which starts the wait anew.)
  const int touchEnds = ShotDriver::kHeldWaitFrames + ShotDriver::kHeldPressFrames;
  int letGo = 0;
  for (; letGo < 3 * touchEnds; ++letGo) {
    frame();
    ASSERT_NE(caught->rigid2D.get(), nullptr);
    if (!held() && !caught->isInteracting && caught->rigid2D->velocity().y > 2.0f) break;
  }
  EXPECT_LT(letGo, 3 * touchEnds) << "never let go, or not upwards";
  EXPECT_GE(letGo, touchEnds - 1) << "let go before the touch ended";
  EXPECT_EQ(ninja(), caught) << "the same flight goes on";
  EXPECT_TRUE(caught->isAlive);
}

INSTANTIATE_TEST_SUITE_P(Pieces, HeldNinja,
                         ::testing::Values(HeldCase{"barrel", 13, {-1.299f, -0.75f}},
                                           HeldCase{"moving platform", 16, {-1.439f, -1.439f}}),
                         [](const ::testing::TestParamInfo<HeldCase>& info) {
                           std::string name = info.param.what;
                           for (char& ch : name) ch = ch == ' ' ? '_' : ch;
                           return name;
                         });

}  // namespace
}  // namespace tarvolo
