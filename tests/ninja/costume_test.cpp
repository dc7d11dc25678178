// The ninja's costume at the start of a level: every level starts with the
// basic ninja whatever the shop equipped, the learned abilities of the worn
// type become its flags (and the jump count, the score factor and the
// magnets), the others stay off, the level's switch buttons cycle through the
// owned ninjas with their own animation sets, and the run summary names the
// worn ninja and the flags in force.
#include <gtest/gtest.h>

#include "app/RunSummary.h"
#include "level/CoinMagnet.h"
#include "level/ScrollMagnet.h"
#include "ninja/GiveNinjaCostume.h"
#include "ninja/Skull.h"
#include "level/ScreensFixture.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/text/Text.h"
#include "progress/SkillsMaster.h"

namespace tarvolo {
namespace {

// Stand-ins for the level's coin holder and scroll: they keep the switch.
struct MagnetProbe : Component, CoinMagnet, ScrollMagnet {
  bool coins = false, scroll = false;
  void makeCoinsMagnetic() override { coins = true; }
  void removeCoinsMagnetic() override { coins = false; }
  void makeMagnetic() override { scroll = true; }
  void removeMagnetic() override { scroll = false; }
};

struct Costume : testkit::ScreensFixture {
  GiveNinjaCostume* costume = nullptr;
  Skull* ninja = nullptr;

  void learn(std::initializer_list<const char*> abilityKeys) {
    for (const char* k : abilityKeys) engine->prefs().setInt(k, 1);
  }
  // Level 1 with this store; the ninja as it stands at the launch point.
  void startLevel() {
    open(1);
    ninja = dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get());
    ASSERT_NE(ninja, nullptr);
    costume = ninja->getNinjaAbilities();
    ASSERT_NE(costume, nullptr);
  }
  // The level started again on the same store ("Main" loaded anew).
  void restartLevel() {
    ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
    engine->runFrames(4);
    gc = GameController::Instance(*engine);
    ninja = dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get());
    ASSERT_NE(ninja, nullptr);
    costume = ninja->getNinjaAbilities();
    ASSERT_NE(costume, nullptr);
  }
  std::string animationSet() { return costume->ninjaAnimator->controller; }
  std::vector<std::string> flags() { return costume->activeAbilityFlags(); }
};

TEST_F(Costume, TheLearnedBasicAbilitiesBecomeTheFlagsOfTheBasicNinja) {
  startLevel();
  learn({"basicDblJump", "basicTripleJump", "basicHigherScore", "basicLastNinjaShot", "basicReviveNinja",
         "basicSpikeBreak", "basicOnFireCombo", "samuraiGroundSlam1", "cyberCyberDash1", "oldmanNextLvShield"});
  restartLevel();
  EXPECT_EQ(flags(), (std::vector<std::string>{"doubleJump", "tripleJump", "spikeBreak", "higherScore",
                                                "shotPrediction", "comboMagic", "ninjaPrayer"}))
      << "only the basic tree acts while the basic ninja is worn";
  EXPECT_EQ(ninja->doubleJumpCount, 2);
  EXPECT_FLOAT_EQ(gc->scoreMultiplier, 1.1f);
  EXPECT_FALSE(costume->wearsShieldBonus());

  costume->deactivateAllAbilities();
  EXPECT_TRUE(flags().empty());
  EXPECT_EQ(ninja->doubleJumpCount, 1);
  EXPECT_FLOAT_EQ(gc->scoreMultiplier, 1.0f);
}

TEST_F(Costume, ALevelStartsWithTheBasicNinjaEvenAfterTheShopEquippedTheSamurai) {
  startLevel();
  engine->prefs().setInt(keys::SamuraiSkinOwned, 1);
  engine->prefs().setInt(keys::NormalSkinEquipped, 0);
  engine->prefs().setInt(keys::SamuraiSkinEquipped, 1);
  engine->prefs().setInt("samuraiDblJump", 1);
  restartLevel();
  EXPECT_EQ(costume->wornNinjaType(), ninjaType::basic);
  EXPECT_EQ(engine->prefs().getInt(keys::NormalSkinEquipped), 1);
  EXPECT_EQ(engine->prefs().getInt(keys::SamuraiSkinEquipped), 0);
  EXPECT_EQ(animationSet(), "NinjaAnimControllers/MarioTest");
  EXPECT_TRUE(flags().empty()) << "the samurai's double jump does not act on the basic ninja";
  EXPECT_EQ(costume->allSkinsList, (std::vector<std::string>{"NormalSkinEquipped", "SamuraiSkinEquipped"}));
}

TEST_F(Costume, TheSwitchButtonsCycleThroughTheOwnedNinjasWithTheirLooksAndAbilities) {
  startLevel();
  engine->prefs().setInt(keys::OldManSkinOwned, 1);
  engine->prefs().setInt(keys::CyberNinjaSkinOwned, 1);
  learn({"oldmanRingFinder", "oldmanNextLvShield", "oldmanMagnetCoins", "oldmanMagnetScroll", "cyberSlowFall",
         "cyberCyberDash1", "cyberMagnetScroll"});
  restartLevel();
  ASSERT_EQ(costume->returnAmtInSkinList(), 3);
  GameObject* coins = engine->createObject("CoinsHolder");
  auto* coinProbe = coins->addComponent<MagnetProbe>();
  GameObject* scroll = engine->createObject("Orb");
  auto* scrollProbe = scroll->addComponent<MagnetProbe>();

  // The level's opening over, the arrows are offered; the right one wears the legend ninja.
  seconds(8);
  GameObject* right = engine->find("UI/Canvas/NinjaRight");
  ASSERT_NE(right, nullptr) << "the switch buttons are offered with more than one ninja";
  tap(*right);
  EXPECT_EQ(costume->wornNinjaType(), ninjaType::oldman);
  EXPECT_EQ(engine->prefs().getInt(keys::OldManSkinEquipped), 1);
  EXPECT_EQ(engine->prefs().getInt(keys::NormalSkinEquipped), 0);
  EXPECT_EQ(animationSet(), "NinjaAnimControllers/OldManSkin");
  EXPECT_EQ(flags(), (std::vector<std::string>{"ringFinder", "shieldBonus"}));
  EXPECT_TRUE(costume->wearsShieldBonus());
  EXPECT_TRUE(coinProbe->coins);
  EXPECT_TRUE(scrollProbe->scroll);

  tap(*right);
  EXPECT_EQ(costume->wornNinjaType(), ninjaType::cyber);
  EXPECT_EQ(animationSet(), "NinjaAnimControllers/CyberSkin");
  EXPECT_EQ(flags(), (std::vector<std::string>{"cyberDash", "slowFall"}));
  EXPECT_FALSE(coinProbe->coins) << "the legend's coin magnet is off";
  EXPECT_TRUE(scrollProbe->scroll) << "the cyber ninja has a scroll magnet of its own";

  nlohmann::json summary = buildRunSummary(*engine, 0);
  EXPECT_EQ(summary["ninjaType"], "cyber");
  EXPECT_EQ(summary["abilities"], (nlohmann::json{"cyberDash", "slowFall"}));

  tap(*right);  // past the last entry: back to the basic ninja
  EXPECT_EQ(costume->wornNinjaType(), ninjaType::basic);
  EXPECT_EQ(animationSet(), "NinjaAnimControllers/MarioTest");
  EXPECT_TRUE(flags().empty());
  EXPECT_FALSE(scrollProbe->scroll);
  costume->cycleThroughSkins(-1);  // below the first entry: the last one
  EXPECT_EQ(costume->wornNinjaType(), ninjaType::cyber);
}

TEST_F(Costume, AnAbilityKeyTheGameCannotWriteIsLoggedAndActsAsNotLearned) {
  log::LogCapture capture;
  startLevel();
  engine->prefs().setInt("basicDblJump", 5);
  costume->checkForAbilitiesUnlocked();
  EXPECT_FALSE(costume->doubleJump);
  EXPECT_TRUE(capture.contains("\"basicDblJump\" holds 5, not a flag"));
  EXPECT_EQ(engine->prefs().getInt("basicDblJump"), 5);
}

TEST_F(Costume, TheLevelsMenusOpenTheAbilitiesPageAndItsWayBackClosesIt) {
  startLevel();
  engine->prefs().setInt(keys::NinjaSkillPoints, 1);
  ui->openSkillsPage();
  engine->runFrames(1);
  ASSERT_TRUE(ui->SkillsPage && ui->SkillsPage->activeInHierarchy());
  auto* page = ui->SkillsPage->getComponent<SkillsMaster>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->pointsAvailable->getText(), "<color=green>Points Available: 1");
  EXPECT_TRUE(page->gemsHolder) << "the level's top bar counts the gems";
  tap(child(ui->SkillsPage, "Panel/Close"));
  EXPECT_FALSE(ui->SkillsPage->activeInHierarchy());
}

}  // namespace
}  // namespace tarvolo
