// World travel from the level select: the harbour and the bottom-bar icons
// open the travel window with the destinations of the world shown; a
// destination is bought once (coins for the regular worlds, 50 gems for the
// Cyber and Alien worlds), then travelled to: the world is stored and the
// level select opens again on that world's map. The same routine switches
// New Game Plus. Taps land on the window's buttons as a player's would.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/stats/ScriptedStats.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progress/BuyFromShop.h"
#include "testkit/Testkit.h"
#include "worldmap/LevelSelectFixture.h"
#include "worldmap/LevelsMap.h"
#include "worldmap/MapLevel.h"

namespace tarvolo {
namespace {

bool travelPartShown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
std::string labelOf(const Ref<Text>& t) { return t ? t->getText() : "<none>"; }

struct TravelTest : testkit::LevelSelectFixture {
  int coins() { return static_cast<int>(engine->prefs().getInt(keys::PlayerTotalCoins)); }
  GameObject& destination(const std::string& name) { return part("TravelWindow/Panel/Destinations/" + name); }
  // The destinations the window shows, in row order.
  std::string shownDestinations() {
    std::string out;
    for (const char* name : {"Bamboo", "Village", "Mountain", "Alien", "Cyber"}) {
      if (destination(name).activeInHierarchy()) out += out.empty() ? name : std::string(" ") + name;
    }
    return out;
  }
  // Steps until the level select has opened again after a journey (the old screen is gone).
  LevelSelectUI* reopened(LevelSelectUI* before) {
    for (int frame = 0; frame < 180; ++frame) {
      engine->step(testkit::kFrame);
      auto* now = engine->findObjectOfType<LevelSelectUI>();
      if (now && now != before && LevelsMap::Instance(*engine)) {
        engine->runFrames(2);
        return engine->findObjectOfType<LevelSelectUI>();
      }
    }
    return nullptr;
  }
  std::string mapScene() {
    LevelsMap* map = LevelsMap::Instance(*engine);
    return map && map->gameObject().scene() ? map->gameObject().scene()->name : "<no map>";
  }
};

// The whole road from the first world's harbour: the window opens on arrival,
// the first press buys the Village and stays, the second travels.
TEST_F(TravelTest, TheHarbourSellsTheVillageForCoinsAndTheSecondPressTravelsThere) {
  beforeLoad = [this](PreferenceStore& p) {
    for (int level = 1; level <= 49; ++level) p.setInt(keys::levelStars(level, keys::StarFamily::Regular), 3);
    // Today's daily reward is taken, so the calendar does not open over the map.
    p.setInt(keys::LastReward, 1);
    p.setString(keys::LastRewardTime, engine->services().clock().now().toIso8601());
    p.setInt(keys::CurrentWorld, 1);
    p.setInt(keys::CurrentLvl, 49);
    p.setInt(keys::PlayerTotalCoins, 160);
  };
  open();
  ASSERT_EQ(mapScene(), "LevelSelect1");
  LevelsMap* map = LevelsMap::Instance(*engine);
  ASSERT_EQ(map->characterLevelNumber(), 50) << "after level 49 the character stands at the harbour";
  MapLevel* harbour = map->GetLevel(50);
  ASSERT_TRUE(harbour->isTravelLevel);

  testkit::Pointer pointer(*engine);
  pointer.down(harbour->transform().position());
  engine->step(testkit::kFrame);
  pointer.up(harbour->transform().position());
  seconds(1.2f);
  ASSERT_EQ(screen->openWindowName(), "travel");
  EXPECT_EQ(shownDestinations(), "Village Alien Cyber");
  EXPECT_EQ(labelOf(screen->villageBtnLvTxt), "150 Coins");
  EXPECT_EQ(labelOf(screen->cyberBtnLvTxt), "50 Gems");
  EXPECT_FALSE(travelPartShown(screen->coinExplosionVFX));

  tap(destination("Village"));
  EXPECT_EQ(coins(), 10);
  EXPECT_EQ(engine->prefs().getInt("LevelSelect2"), 1);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentWorld), 1);
  EXPECT_TRUE(travelPartShown(screen->coinExplosionVFX));
  EXPECT_TRUE(travelPartShown(screen->FireworksForNextWorld));
  EXPECT_EQ(labelOf(screen->villageBtnLvTxt), "Go!");
  EXPECT_EQ(labelOf(screen->coinCost), "Paid!");
  EXPECT_EQ(screen->coinCost->color, (Color{0.2f, 0.85f, 0.3f, 1}));
  EXPECT_EQ(labelOf(screen->travelButtonTxt), "Go!");
  seconds(2);
  EXPECT_EQ(engine->findObjectOfType<LevelSelectUI>(), screen) << "buying does not travel";

  tap(destination("Village"));
  tap(destination("Village"));  // a second press while the curtain closes starts nothing more
  EXPECT_TRUE(screen->isTravelling());
  EXPECT_TRUE(screen->sceneTransition->getBool("LoadLevel"));
  seconds(1.2f);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentWorld), 1) << "stored when the curtain has closed";
  LevelSelectUI* after = reopened(screen);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentWorld), 2);
  EXPECT_EQ(coins(), 10) << "an owned world costs nothing";
  EXPECT_EQ(mapScene(), "LevelSelect2");
  // The second world has no levels yet: the character stands on its first marker.
  EXPECT_EQ(LevelsMap::Instance(*engine)->characterLevelNumber(), 50);
  EXPECT_FALSE(after->windowOpen);
}

TEST_F(TravelTest, EachWorldOffersItsDestinations) {
  struct Case {
    int world;
    bool up;
    const char* shown;
  };
  const Case cases[] = {
      {1, true, "Village Alien Cyber"},   {1, false, "Village Alien Cyber"},
      {2, true, "Mountain Alien Cyber"},  {2, false, "Bamboo Alien Cyber"},
      {3, true, "Bamboo Alien Cyber"},    {3, false, "Village Alien Cyber"},
      {998, true, "Bamboo Cyber"},        {999, false, "Bamboo Alien"},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "world " << c.world << (c.up ? " up" : " down"));
    screen->openTravelDetails(c.world, c.up);
    engine->runFrames(1);
    EXPECT_EQ(shownDestinations(), c.shown);
    EXPECT_EQ(screen->openWindowName(), "travel");
    tap(part("TravelWindow/Panel/Close"));
    EXPECT_FALSE(screen->windowOpen);
  }
  // A world without a map (the first world's map stands in) offers the first world's routes.
  log::LogCapture logs;
  screen->openTravelDetails(57, true);
  EXPECT_EQ(shownDestinations(), "Village Alien Cyber");
  EXPECT_TRUE(logs.contains("world 57 has no travel routes"));

  // The bottom bar is the way back: from the second world it offers the first.
  engine->prefs().setInt(keys::CurrentWorld, 2);
  tap(part("TravelWindow/Panel/Close"));
  tap(part("BottomBar/NewGamePlus"));
  EXPECT_EQ(shownDestinations(), "Bamboo Alien Cyber");
}

// Too few coins or gems: the error box with the refusal, nothing spent or stored.
TEST_F(TravelTest, PricesInCoinsAndGemsAndTheirRefusals) {
  struct Case {
    const char* button;
    int coins, gems;
    bool bought;
    const char* travelKey;
    const char* packKey;  // set with a world pack
    int coinsAfter, gemsAfter;
    const char* error;
    const char* price;  // the price label after the press
  };
  const Case cases[] = {
      {"Village", 149, 0, false, "LevelSelect2", nullptr, 149, 0, "Not Enough Coins!", "Cost 150"},
      {"Mountain", 300, 0, true, "LevelSelect3", nullptr, 0, 0, nullptr, "Paid!"},
      {"Cyber", 0, 49, false, "LevelSelect999", "CyberPunkPackBought", 0, 49, "Not Enough Gems!", "Cost 50"},
      {"Cyber", 500, 50, true, "LevelSelect999", "CyberPunkPackBought", 500, 0, nullptr, "Paid!"},
      {"Alien", 0, 70, true, "LevelSelect998", "LavaWorldPackBought", 0, 20, nullptr, "Paid!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.button << " with " << c.coins << " coins, " << c.gems << " gems");
    beforeLoad = [&c](PreferenceStore& p) { p.setInt(keys::PlayerTotalCoins, c.coins); };
    open(3, c.gems);
    ScriptedStats& stats = engine->services().scripted()->stats();
    screen->openTravelDetails(std::string(c.button) == "Village" ? 1 : 2, true);
    engine->runFrames(1);  // the row places its cards
    tap(destination(c.button));
    EXPECT_EQ(engine->prefs().getInt(c.travelKey), c.bought ? 1 : 0);
    if (c.packKey) {
      EXPECT_EQ(engine->prefs().getInt(c.packKey), c.bought ? 1 : 0);
    }
    EXPECT_EQ(coins(), c.coinsAfter);
    EXPECT_EQ(gems(), c.gemsAfter);
    EXPECT_EQ(travelPartShown(screen->errorMsg), c.error != nullptr);
    if (c.error) {
      EXPECT_EQ(labelOf(screen->errorTxt), c.error);
    }
    EXPECT_EQ(travelPartShown(screen->coinExplosionVFX), c.bought);
    EXPECT_EQ(labelOf(screen->coinCost), c.price);
    EXPECT_EQ(engine->prefs().getInt(keys::CurrentWorld), 1) << "nobody travels on a purchase";
    if (c.packKey && c.bought) {
      // The bottom bar lights the world's icon; the shop reports the pack.
      const Ref<Image>& icon = std::string(c.button) == "Cyber" ? screen->cyberpunkButton : screen->alienWorldButton;
      EXPECT_TRUE(icon->gameObject().activeSelf());
      EXPECT_EQ(stats.count(std::string(c.button) == "Cyber" ? "CyberPunkPackBought" : "AlienWorldPackBought"), 1);
    }
    if (c.error) {
      tap(part("TravelWindow/Panel/ErrorBox/Ok"));
      EXPECT_FALSE(travelPartShown(screen->errorMsg));
      EXPECT_TRUE(screen->windowOpen) << "the travel window stays";
    }
  }
}

TEST_F(TravelTest, TooFewCoinsShakeThePriceLabel) {
  open();
  screen->openTravelDetails(1, true);
  engine->runFrames(1);
  tap(destination("Village"));
  ASSERT_TRUE(screen->coinCost);
  auto* shake = screen->coinCost->gameObject().getComponent<Animator>();
  ASSERT_NE(shake, nullptr);
  engine->runFrames(2);
  EXPECT_EQ(shake->currentState(), "Shake");
  EXPECT_EQ(labelOf(screen->travelButtonTxt), "Use Coins");
}

// A world pack bought in the shop opens the same travel key: the window
// offers it as owned, and travelling there stores 999 and opens its map.
TEST_F(TravelTest, APackBoughtInTheShopIsOwnedAndTravelledToForFree) {
  open(3, 60);
  screen->openShopDetails();
  auto* shop = engine->findObjectOfType<BuyFromShop>();
  ASSERT_NE(shop, nullptr);
  shop->BuyCyberPunkPack();
  ASSERT_EQ(engine->prefs().getInt("LevelSelect999"), 1);
  screen->closeDetails();

  tap(part("BottomBar/Cyber"));
  EXPECT_EQ(labelOf(screen->cyberBtnLvTxt), "Go!");
  tap(destination("Cyber"));
  LevelSelectUI* after = reopened(screen);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentWorld), 999);
  EXPECT_EQ(gems(), 10) << "only the shop's 50 gems were spent";
  EXPECT_EQ(mapScene(), "LevelSelect999");
  EXPECT_NE(LevelsMap::Instance(*engine)->characterLevelNumber(), 0);

  // From the Cyber world the bar offers the way home, which is always owned.
  tap(after->gameObject().transform().find("BottomBar/Cyber")->gameObject());
  tap(after->gameObject().transform().find("TravelWindow/Panel/Destinations/Bamboo")->gameObject());
  ASSERT_NE(reopened(after), nullptr);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentWorld), 1);
  EXPECT_EQ(mapScene(), "LevelSelect1");
}

// The switch's destination is the level select's own scene: the routine flips
// New Game Plus (any value but 0 turns it off) and keeps the world.
TEST_F(TravelTest, TheNewGamePlusSwitchFlipsTheModeAndKeepsTheWorld) {
  struct Case {
    int before, after;
  };
  for (Case c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
    SCOPED_TRACE(::testing::Message() << "NewGamePlus " << c.before);
    beforeLoad = [&c](PreferenceStore& p) {
      p.setInt(keys::NewGamePlus, c.before);
      p.setInt(keys::CurrentWorld, 3);
    };
    open();
    tap(part("BottomBar/NewGamePlus"));
    EXPECT_EQ(labelOf(screen->newGamePlusStateTxt), c.before == 1 ? "On" : "Off");
    tap(part("TravelWindow/Panel/NewGamePlus"));
    LevelSelectUI* after = reopened(screen);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(engine->prefs().getInt(keys::NewGamePlus), c.after);
    EXPECT_EQ(engine->prefs().getInt(keys::CurrentWorld), 3);
    EXPECT_EQ(engine->prefs().getInt("OverWorldUI"), 0) << "the switch is no purchase";
    EXPECT_EQ(mapScene(), "LevelSelect3");
  }
}

// Stored values and scene values the game never writes: a clear line, and
// nothing taken from the player.
TEST_F(TravelTest, CorruptValuesAreLoggedAndCostThePlayerNothing) {
  beforeLoad = [](PreferenceStore& p) {
    p.setInt("LevelSelect2", 7);
    p.setInt(keys::PlayerTotalCoins, 500);
  };
  open();
  log::LogCapture logs;
  screen->openTravelDetails(1, true);
  engine->runFrames(1);
  EXPECT_EQ(labelOf(screen->villageBtnLvTxt), "Go!") << "a world once paid for stays the player's";
  EXPECT_TRUE(logs.contains("'LevelSelect2' holds 7, not a flag"));
  EXPECT_EQ(engine->prefs().getInt("LevelSelect2"), 1) << "written back as the flag it stands for";
  tap(destination("Village"));
  EXPECT_TRUE(screen->isTravelling());
  EXPECT_EQ(coins(), 500);

  // A price list without the Mountain's entry: the Mountain is not sold.
  open();
  engine->prefs().setInt(keys::PlayerTotalCoins, 500);
  screen->coinCostTravel = {0, 150};
  screen->openTravelDetails(2, true);
  engine->runFrames(1);
  logs.clear();
  tap(destination("Mountain"));
  EXPECT_TRUE(logs.contains("coinCostTravel has no price for 'LevelSelect3'"));
  EXPECT_EQ(engine->prefs().getInt("LevelSelect3"), 0);
  EXPECT_EQ(coins(), 500);
  EXPECT_FALSE(screen->isTravelling());

  // The travel button before a destination is chosen, and a key that names no world.
  for (const char* key : {"", "LevelSelect11", "LevelSelect02", "Shop"}) {
    SCOPED_TRACE(key);
    logs.clear();
    screen->setTravelDestination(key);
    screen->travelToLevel();
    EXPECT_TRUE(logs.contains("is no destination"));
    EXPECT_EQ(engine->prefs().getInt(key), 0);
    EXPECT_FALSE(screen->isTravelling());
  }
  // A button name the window does not know keeps the destination chosen before.
  screen->setTravelDestination("LevelSelect1");
  screen->clickLevelDestination("Moon");
  EXPECT_EQ(screen->getTravelDestination(), "LevelSelect1");
  EXPECT_TRUE(screen->isTravelling());
}

TEST_F(TravelTest, PayForNewWorldReadsTheSceneList) {
  open();
  screen->coinCostTravel = {5, 150, 300, 450, 600, 750, 900, 1050, 1200, 1350};
  struct Case {
    const char* key;
    int price;
  };
  for (Case c : {Case{"LevelSelect1", 5}, Case{"LevelSelect2", 150}, Case{"LevelSelect10", 1350},
                 Case{"LevelSelect998", 5}, Case{"LevelSelect999", 5}, Case{"LevelSelect11", 0}, Case{"", 0}}) {
    SCOPED_TRACE(c.key);
    screen->setTravelDestination(c.key);
    EXPECT_EQ(screen->payForNewWorld(), c.price);
  }
}

}  // namespace
}  // namespace tarvolo
