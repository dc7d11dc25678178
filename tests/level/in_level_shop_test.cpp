// The shop and the abilities opened from inside a level: the pause menu's
// buttons open the level select's own shop window and abilities page over
// the pause, buying spends from the wallet on the top bar, the ninja waiting
// at the launch offers and wears what was bought, and each page's way back
// returns to the page that opened it.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/LevelIntroCamera.h"
#include "level/ScreensFixture.h"
#include "ninja/GiveNinjaCostume.h"
#include "ninja/Skull.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/audio/NullAudio.h"
#include "platform/text/Text.h"

namespace tarvolo::in_level_shop_test {

using testkit::ScreensFixture;

struct InLevelShop : ScreensFixture {
  void openWaiting(int gems) {
    open(4, 3, gems);
    // A first play shows the whole opening (no skip button); then the ninja waits at the launch.
    auto* intro = engine->find("Main Camera")->getComponent<LevelIntroCamera>();
    ASSERT_NE(intro, nullptr);
    for (int frame = 0; frame < 20 * 60 && !intro->openingCameraPanComplete; ++frame) engine->runFrames(1);
    ASSERT_TRUE(intro->openingCameraPanComplete);
    ASSERT_NE(ninja(), nullptr);
    tap(ui->pauseBtn);
    ASSERT_TRUE(shown(ui->pauseMenu));
  }
  GiveNinjaCostume* costume() {
    auto* skull = dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get());
    return skull ? skull->gameObject().getComponent<GiveNinjaCostume>() : nullptr;
  }
  LevelNinja* ninja() { return gc->ourCurrentPlayerObj.get(); }
  GameObject& shopPart(const std::string& path) { return child(ui->shopScreen, "Panel/" + path); }
  bool shown(const Ref<GameObject>& page) { return page && page->activeInHierarchy(); }
  bool shown(const std::string& shopPath) { return shopPart(shopPath).activeInHierarchy(); }
  std::string topBarGems() { return engine->find("TopHud")->transform().find("Gems/Count")->gameObject()
                                       .getComponent<Text>()->getText(); }
  int stored(const std::string& key) { return static_cast<int>(engine->prefs().getInt(key)); }
};

TEST_F(InLevelShop, BuyingFromThePauseMenuPaysFromTheTopBarAndTheWaitingNinjaWearsIt) {
  openWaiting(40);
  NullAudio& audio = *NullAudio::of(engine->audio());
  audio.clearEvents();
  tap(child(ui->pauseMenu, "Shop"));
  ASSERT_TRUE(shown(ui->shopScreen));
  EXPECT_EQ(ui->shopScreen->name(), "UiWindowShop") << "the level select's shop window";
  EXPECT_TRUE(shown(ui->playerGemsObj)) << "the gems show while the shop is open";
  EXPECT_EQ(topBarGems(), "x40");
  const auto clips = audio.playedClips();
  EXPECT_NE(std::find(clips.begin(), clips.end(), "openShop"), clips.end());
  EXPECT_FALSE(shown(gc->leftArrowSelNinja)) << "only the basic ninja is owned";
  GameObject& rank = engine->find("TopHud")->transform().find("Rank")->gameObject();
  EXPECT_FALSE(rank.activeSelf()) << "the rank would cut into the shop's panel";

  tap(shopPart("NinjasPage/Samurai/Buy"));
  ASSERT_TRUE(shown("Confirm"));
  tap(shopPart("Confirm/Box/Yes"));
  EXPECT_EQ(stored(keys::SamuraiSkinOwned), 1);
  EXPECT_EQ(topBarGems(), "x0") << "the wallet on the top bar shows the price paid";
  EXPECT_EQ(stored(keys::PlayerTotalGems), 0);
  EXPECT_EQ(costume()->wornNinjaType(), ninjaType::basic) << "buying does not change the worn ninja";
  EXPECT_EQ(costume()->returnAmtInSkinList(), 2) << "the waiting ninja can switch to the new one";
  EXPECT_TRUE(shown(gc->leftArrowSelNinja));
  tap(shopPart("SkinReward/Box/Ok"));

  tap(shopPart("NinjasPage/Samurai/Equip"));
  EXPECT_EQ(stored(keys::SamuraiSkinEquipped), 1);
  EXPECT_EQ(stored(keys::NormalSkinEquipped), 0);
  EXPECT_EQ(costume()->wornNinjaType(), ninjaType::samurai);
  EXPECT_EQ(costume()->ninjaAnimator->controller, "NinjaAnimControllers/SamuraiSkin");
  EXPECT_EQ(costume()->currentIntCycled, 1) << "the switch buttons go on from the worn ninja";

  // The way back returns to the pause menu, and the level plays on from it.
  tap(shopPart("Close"));
  EXPECT_FALSE(shown(ui->shopScreen));
  EXPECT_TRUE(rank.activeSelf());
  EXPECT_TRUE(shown(ui->pauseMenu));
  EXPECT_TRUE(ui->isPaused());
  tap(child(ui->pauseMenu, "Continue"));
  EXPECT_FALSE(ui->isPaused());
  gc->changeNinjaRight();  // wraps round to the basic ninja
  EXPECT_EQ(costume()->wornNinjaType(), ninjaType::basic);
}

TEST_F(InLevelShop, TheAbilitiesOpenFromThePauseMenuAndCloseBackToIt) {
  openWaiting(0);
  tap(child(ui->pauseMenu, "Abilities"));
  ASSERT_TRUE(shown(ui->SkillsPage));
  tap(child(ui->SkillsPage, "Panel/Close"));
  EXPECT_FALSE(shown(ui->SkillsPage));
  EXPECT_TRUE(shown(ui->pauseMenu));
}

TEST_F(InLevelShop, TooFewGemsOrADamagedOwnedKeyBuyNothingAndLoseNothing) {
  open(4, 3, 59);
  engine->prefs().setInt(keys::CyberNinjaSkinOwned, 7);  // not a flag: read as not owned
  seconds(6);
  log::LogCapture logs;
  ui->openShop();
  engine->runFrames(2);
  EXPECT_TRUE(logs.contains("'CyberNinjaSkinOwned' holds 7, not a flag; read as not set"));
  EXPECT_TRUE(shown("NinjasPage/Cyber/Buy"));
  tap(shopPart("NinjasPage/Cyber/Buy"));
  EXPECT_FALSE(shown("Confirm")) << "59 gems do not buy the 60-gem ninja";
  EXPECT_EQ(stored(keys::PlayerTotalGems), 59);
  EXPECT_EQ(stored(keys::CyberNinjaSkinOwned), 7) << "the stored value is left for the player to keep";
  EXPECT_EQ(costume()->returnAmtInSkinList(), 1);

  // A worn ninja that is not owned (a store changed by hand) is not worn.
  engine->prefs().setInt(keys::NormalSkinEquipped, 0);
  engine->prefs().setInt(keys::CyberNinjaSkinEquipped, 1);
  ui->dressNinjaInPlay();
  EXPECT_TRUE(logs.contains("'CyberNinjaSkinEquipped' is worn but its ninja is not owned; the basic ninja is worn"));
  EXPECT_EQ(costume()->wornNinjaType(), ninjaType::basic);
  EXPECT_EQ(stored(keys::CyberNinjaSkinEquipped), 0);
}

}  // namespace tarvolo::in_level_shop_test
