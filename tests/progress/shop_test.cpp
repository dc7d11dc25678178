// The shop of the level select: the ninjas page (buying with a confirmation,
// wearing), the two world packs, the prompt that invites the player to the
// shop, and the level reward chests with their banner and doubled-chest advert.
#include <gtest/gtest.h>

#include "app/RunSummary.h"
#include "platform/Log.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/stats/ScriptedStats.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "progress/BuyFromShop.h"
#include "progress/EquipNinjaSkin.h"
#include "worldmap/LevelSelectFixture.h"
#include "worldmap/LevelsMap.h"
#include "worldmap/MapLevel.h"

namespace tarvolo {
namespace {

struct ShopFixture : testkit::LevelSelectFixture {
  EquipNinjaSkin* skins = nullptr;
  BuyFromShop* shop = nullptr;

  void openShop(int gems, std::function<void(PreferenceStore&)> keysBefore = {}) {
    beforeLoad = std::move(keysBefore);
    open(3, gems);
    tap(part("BottomBar/Shop"));
    seconds(0.1f);
    skins = engine->findObjectOfType<EquipNinjaSkin>();
    shop = engine->findObjectOfType<BuyFromShop>();
    ASSERT_NE(skins, nullptr);
    ASSERT_NE(shop, nullptr);
  }
  GameObject& shopPart(const std::string& path) { return part("UiWindowShop/Panel/" + path); }
  bool shown(const std::string& path) { return shopPart(path).activeInHierarchy(); }
  int stored(const std::string& key) { return static_cast<int>(engine->prefs().getInt(key)); }
  size_t events(const std::string& name) { return engine->services().scripted()->stats().count(name); }
};

TEST_F(ShopFixture, ExactlyFortyGemsBuyTheSamuraiAfterTheConfirmationWithoutWearingIt) {
  openShop(40);
  EXPECT_EQ(screen->openWindowName(), "shop");
  EXPECT_TRUE(shown("NinjasPage/Samurai/Buy"));
  EXPECT_FALSE(shown("NinjasPage/Samurai/Equip"));
  EXPECT_FALSE(shown("NinjasPage/Basic/Equip")) << "the basic ninja is worn";
  EXPECT_EQ(skins->samuraiSkinPrice->getText(), "40");
  EXPECT_EQ(skins->cyberSkinPrice->getText(), "60");

  tap(shopPart("NinjasPage/Samurai/Buy"));
  ASSERT_TRUE(shown("Confirm"));
  EXPECT_EQ(gems(), 40) << "nothing is spent before the confirmation";
  tap(shopPart("Confirm/Box/Yes"));
  EXPECT_EQ(gems(), 0);
  EXPECT_EQ(stored(keys::SamuraiSkinOwned), 1);
  EXPECT_FALSE(shown("Confirm"));
  EXPECT_TRUE(shown("SkinReward"));
  EXPECT_TRUE(shown("NinjasPage/Samurai/Equip"));
  EXPECT_FALSE(shown("NinjasPage/Samurai/Buy"));
  EXPECT_EQ(stored(keys::NormalSkinEquipped), 1) << "buying does not change the worn ninja";
  EXPECT_EQ(stored(keys::SamuraiSkinEquipped), 0);
  EXPECT_EQ(events("BoughtSamurai"), 1u);
  tap(shopPart("SkinReward/Box/Ok"));
  EXPECT_FALSE(shown("SkinReward"));
}

TEST_F(ShopFixture, TooFewGemsOrACancelBuyNothing) {
  openShop(59);
  tap(shopPart("NinjasPage/Cyber/Buy"));
  EXPECT_FALSE(shown("Confirm")) << "59 gems do not reach the cyber ninja's 60";
  tap(shopPart("NinjasPage/OldMan/Buy"));
  ASSERT_TRUE(shown("Confirm"));
  EXPECT_EQ(skins->areYouSureImg->sprite, skins->oldManSkin) << "the confirmation shows the ninja asked for";
  tap(shopPart("Confirm/Box/No"));
  EXPECT_FALSE(shown("Confirm"));
  EXPECT_EQ(gems(), 59);
  EXPECT_EQ(stored(keys::OldManSkinOwned), 0);
}

TEST_F(ShopFixture, TheGemsSpentElsewhereWhileTheConfirmationIsOpenAreNotSpentTwice) {
  openShop(40);
  tap(shopPart("NinjasPage/Samurai/Buy"));
  engine->prefs().setInt(keys::PlayerTotalGems, 10);  // spent on another page meanwhile
  tap(shopPart("Confirm/Box/Yes"));
  EXPECT_EQ(gems(), 10);
  EXPECT_EQ(stored(keys::SamuraiSkinOwned), 0);
  EXPECT_FALSE(shown("SkinReward"));
}

TEST_F(ShopFixture, WearingAnOwnedNinjaClearsTheOtherEquippedKeysAndTheSummaryTellsIt) {
  openShop(0, [](PreferenceStore& p) {
    p.setInt(keys::SamuraiSkinOwned, 1);
    p.setInt(keys::CyberNinjaSkinOwned, 1);
  });
  tap(shopPart("NinjasPage/Cyber/Equip"));
  EXPECT_EQ(stored(keys::CyberNinjaSkinEquipped), 1);
  EXPECT_EQ(stored(keys::NormalSkinEquipped), 0);
  EXPECT_FALSE(shown("NinjasPage/Cyber/Equip"));
  EXPECT_TRUE(shown("NinjasPage/Cyber/Worn"));
  EXPECT_TRUE(shown("NinjasPage/Basic/Equip"));
  EXPECT_TRUE(shown("NinjasPage/Samurai/Equip"));
  EXPECT_EQ(buildRunSummary(*engine, 0)["skin"], "cyber");

  tap(shopPart("NinjasPage/Basic/Equip"));
  EXPECT_EQ(stored(keys::NormalSkinEquipped), 1);
  EXPECT_EQ(stored(keys::CyberNinjaSkinEquipped), 0);
  EXPECT_EQ(buildRunSummary(*engine, 0)["skin"], "basic");
  // A ninja not owned cannot be worn, whatever calls for it.
  skins->equipOldManSkin();
  EXPECT_EQ(stored(keys::OldManSkinEquipped), 0);
}

TEST_F(ShopFixture, AStoredOwnedValueThatIsNoFlagIsLoggedReadAsNotOwnedAndKept) {
  log::LogCapture capture;
  openShop(0, [](PreferenceStore& p) { p.setInt(keys::SamuraiSkinOwned, 7); });
  EXPECT_TRUE(shown("NinjasPage/Samurai/Buy"));
  EXPECT_FALSE(shown("NinjasPage/Samurai/Equip"));
  EXPECT_TRUE(capture.contains("'SamuraiSkinOwned' holds 7, not a flag"));
  EXPECT_EQ(stored(keys::SamuraiSkinOwned), 7) << "the value is left for the player to see";
}

TEST_F(ShopFixture, NothingWornStoresTheBasicNinja) {
  openShop(0, [](PreferenceStore& p) { p.deleteKey(keys::NormalSkinEquipped); });
  EXPECT_EQ(stored(keys::NormalSkinEquipped), 1);
}

TEST_F(ShopFixture, WorldPacksCostFiftyGemsOpenTravelAndShowBought) {
  struct Case {
    const char* tab;
    const char* card;
    const char* packKey;
    int world;
    const char* reward;
    const char* event;
  };
  const Case cases[] = {
      {"Worlds", "CyberPack", keys::CyberPunkPackBought, keys::kCyberWorld, "You bought Tech City!", "CyberPunkPackBought"},
      {"Worlds", "AlienPack", keys::LavaWorldPackBought, keys::kAlienWorld, "You bought Alien World!",
       "AlienWorldPackBought"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    openShop(55);
    tap(shopPart(std::string("Tabs/") + c.tab));
    EXPECT_FALSE(shown("NinjasPage"));
    tap(shopPart(std::string("WorldsPage/") + c.card + "/Buy"));
    EXPECT_EQ(gems(), 5);
    EXPECT_EQ(stored(c.packKey), 1);
    EXPECT_EQ(stored(keys::worldUnlocked(c.world)), 1);
    EXPECT_TRUE(shown("PackReward"));
    EXPECT_EQ(shop->rewardText->getText(), c.reward);
    EXPECT_FALSE(shown("Close")) << "the reward panel is closed first";
    EXPECT_EQ(events(c.event), 1u);
    EXPECT_EQ(events("BoughtFromStore"), 1u);
    Text& label = *shopPart(std::string("WorldsPage/") + c.card + "/Buy/Label").getComponent<Text>();
    EXPECT_EQ(label.getText(), "Bought!");
    EXPECT_FALSE(shopPart(std::string("WorldsPage/") + c.card + "/Buy").getComponent<Button>()->interactable);
    tap(shopPart("PackReward/Box/Ok"));
    EXPECT_TRUE(shown("Close"));
    // Bought once: a second call spends nothing.
    if (std::string(c.card) == "CyberPack") shop->BuyCyberPunkPack();
    else shop->BuyVolcanoPack();
    EXPECT_EQ(gems(), 5);
    EXPECT_FALSE(shown("PackReward"));
  }
}

TEST_F(ShopFixture, APackBoughtOnTheTravelWindowShowsBoughtAndTooFewGemsBuyNothing) {
  openShop(49, [](PreferenceStore& p) { p.setInt(keys::LavaWorldPackBought, 1); });
  tap(shopPart("Tabs/Worlds"));
  EXPECT_EQ(shopPart("WorldsPage/AlienPack/Buy/Label").getComponent<Text>()->getText(), "Bought!");
  EXPECT_FALSE(shopPart("WorldsPage/AlienPack/Buy").getComponent<Button>()->interactable);
  tap(shopPart("WorldsPage/CyberPack/Buy"));
  EXPECT_EQ(gems(), 49);
  EXPECT_EQ(stored(keys::CyberPunkPackBought), 0);
  EXPECT_FALSE(shown("PackReward"));
}

// --- The shop prompt ---

TEST_F(ShopFixture, ThePromptShowsAfterFifteenWonLevelsAndOpensTheShop) {
  beforeLoad = [](PreferenceStore& p) { p.setInt(keys::VisitShopTimer, 15); };
  open(3, 0);
  GameObject& prompt = part("VisitShopPrompt");
  ASSERT_TRUE(prompt.activeInHierarchy());
  EXPECT_TRUE(screen->windowOpen);
  EXPECT_EQ(stored(keys::VisitShopTimer), 0);
  tap(part("VisitShopPrompt/Panel/Go"));
  EXPECT_FALSE(prompt.activeInHierarchy());
  EXPECT_EQ(screen->openWindowName(), "shop");
  EXPECT_EQ(stored(keys::NeverVisitShop), 1);
}

TEST_F(ShopFixture, ThePromptWaitsForItsCountAndStopsOnceTheShopWasOpenedTwice) {
  struct Case {
    int timer, visits;
    bool shown;
  };
  for (const Case c : {Case{14, 0, false}, Case{15, 1, true}, Case{40, 2, false}}) {
    SCOPED_TRACE(testing::Message() << c.timer << " won levels, " << c.visits << " visits");
    beforeLoad = [c](PreferenceStore& p) {
      p.setInt(keys::VisitShopTimer, c.timer);
      p.setInt(keys::NeverVisitShop, c.visits);
    };
    open(3, 0);
    EXPECT_EQ(part("VisitShopPrompt").activeInHierarchy(), c.shown);
    if (c.shown) {
      tap(part("VisitShopPrompt/Panel/Close"));
      EXPECT_FALSE(part("VisitShopPrompt").activeInHierarchy());
      EXPECT_FALSE(screen->windowOpen);
    }
  }
}

}  // namespace
}  // namespace tarvolo
