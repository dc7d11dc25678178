// A fall into a pit of level 4, played through the level play scene "Main"
// as the game binary plays --shot: the flight costs one ninja, the ninja
// comes back upright on its anchor and can be launched at once, and the
// lost flight's trick text leaves the screen while its combo goes on.
#include <gtest/gtest.h>

#include "app/ScriptedShots.h"
#include "level/GameController.h"
#include "level/UIManager.h"
#include "ninja/Skull.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/text/Text.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

std::string fallLabelText(const Ref<Text>& label) { return label ? label->getText() : std::string("<no label>"); }

TEST(LevelFall, APitCostsOneNinjaAndTheNinjaWaitsUprightAndAimable) {
  auto engine = testkit::makeHeadlessEngine();
  engine->prefs().setInt(keys::levelStars(1, keys::StarFamily::Regular), 3);
  engine->prefs().setInt(keys::CurrentLvl, 4);
  engine->prefs().setInt(keys::CurrentWorld, 1);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));

  // A short lob that knocks the box tower at the pit's edge and drops into
  // the pit; the second launch is pressed as soon as the ninja can be aimed
  // again.
  ShotDriver driver({{{-1, -1.5f}, 0}, {{-2, -0.3f}, 0}});
  driver.setSkipIntro(true);
  Skull* ninja = nullptr;
  int comboBeforeFall = 0;
  size_t tricksBeforeFall = 0;
  auto frame = [&] {
    driver.beforeFrame(*engine);
    engine->step(testkit::kFrame);
  };
  for (int i = 0; i < 900; ++i) {
    frame();
    GameController* gc = GameController::Instance(*engine);
    ASSERT_NE(gc, nullptr);
    Skull* now = dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get());
    if (!ninja && now && now->isBallThrown) ninja = now;
    if (ninja && !ninja->isBallThrown) break;  // back on the anchor
    if (ninja) {
      comboBeforeFall = gc->scoreComboTotal;
      tricksBeforeFall = gc->hitObjectIDs.size();
    }
  }
  ASSERT_NE(ninja, nullptr) << "the first launch was not played";
  ASSERT_GT(tricksBeforeFall, 0u) << "the lob knocks the boxes at the pit's edge before it falls";
  ASSERT_FALSE(ninja->isBallThrown) << "the ninja never came back to its anchor: the launch no longer falls into a pit";

  GameController* gc = GameController::Instance(*engine);
  UIManager* ui = UIManager::Instance(*engine);
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(gc->ourCurrentPlayerObj.get(), ninja) << "the same ninja waits for its next launch";
  EXPECT_TRUE(ninja->isAlive);
  EXPECT_EQ(ninja->transform().position(), ninja->center);
  EXPECT_EQ(ninja->transform().rotation(), 0.0f);
  EXPECT_EQ(ninja->animState, "POUNCE") << "the waiting pose, not the flight's";
  EXPECT_TRUE(ninja->rigid2D->isKinematic());
  EXPECT_TRUE(ninja->circleCol2D->isTrigger());

  // The combo of the lost flight goes on with the next launch; its text goes.
  EXPECT_EQ(gc->scoreComboTotal, comboBeforeFall);
  EXPECT_EQ(gc->hitObjectIDs.size(), tricksBeforeFall);
  for (const Ref<Text>* label : {&ui->trickName, &ui->scoreTotal, &ui->scoreMult}) EXPECT_EQ(fallLabelText(*label), "");

  // The second launch is pressed as soon as the ninja can be aimed; no
  // second contact of the fall spends another ninja or cancels the aim.
  for (int i = 0; i < 3 * ShotDriver::kDragFrames && !ninja->isBallThrown; ++i) frame();
  EXPECT_TRUE(ninja->isBallThrown) << "a press right after the return launches";
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(gc->getNinjasUsed(), 1);
  EXPECT_EQ(gc->lifeTotal, 4);
  EXPECT_EQ(fallLabelText(ui->lifeTotalTxt), "4") << "the heads-up goes from 5 to 4";
}

}  // namespace
}  // namespace tarvolo
