// The level select screen of "OverWorldUI": the level window the map opens,
// the no-hearts window and the heart prices, the play button, the windows of
// the bottom bar and their ways back, the world icons, and the debug panel.
#include <gtest/gtest.h>

#include "level/GameController.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/stats/ScriptedStats.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "worldmap/LevelSelectFixture.h"

namespace tarvolo {
namespace {

using testkit::LevelSelectFixture;

// An unset reference counts as not shown, so a false result alone does not prove the field is
// filled. The parents count too: an object whose own flag is on still reads false while the window
// around it is closed.
bool onScreen(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
std::vector<std::string> starPictures(const LevelSelectUI& s) {
  std::vector<std::string> out;
  for (const auto& star : s.starsLvDisplayList) out.push_back(star ? star->sprite : "<none>");
  return out;
}

TEST_F(LevelSelectFixture, StartOwnsTheFirstWorldAndSettlesAMissingWorld) {
  open();
  EXPECT_EQ(engine->prefs().getInt(keys::worldUnlocked(1)), 1);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentWorld), 1);
  // The flag and the name are two views of one state: with no window open the flag is false and
  // the name is empty. Later tests check the pair together after closing a window.
  EXPECT_FALSE(screen->windowOpen);
  EXPECT_EQ(screen->openWindowName(), "");
  EXPECT_TRUE(onScreen(screen->dailyRewardCalendarButton)) << "the clock has not been turned back";
}

TEST_F(LevelSelectFixture, LevelFiftySevenWithTwoStarsShowsItsMissionAndTwoGoldStars) {
  open(3);
  screen->openLevelDetails(57, "Level 57", 2);
  ASSERT_TRUE(screen->lvNumText);
  EXPECT_EQ(screen->lvNumText->getText(), "Mission: 57");
  EXPECT_TRUE(screen->lvNumText->enabled());
  // The row fills from the left: two stars give gold, gold, gray.
  EXPECT_EQ(starPictures(*screen), (std::vector<std::string>{screen->goldStar, screen->goldStar, screen->grayStar}));
  EXPECT_TRUE(onScreen(screen->levelDisplay));
  EXPECT_TRUE(onScreen(screen->playLevelButton));
  EXPECT_TRUE(screen->windowOpen);
  EXPECT_EQ(screen->openWindowName(), "level");
  EXPECT_EQ(screen->levelNumToLoad, 57);
  EXPECT_EQ(screen->sceneName, "Level 57");

  // Opened over the level 57 window without closing it, so the two gold stars from before have to
  // be repainted gray.
  screen->openLevelDetails(3, "Level 3", 0);
  EXPECT_EQ(starPictures(*screen), std::vector<std::string>(3, screen->grayStar)) << "no star left gold";
  // Calls the star row directly with a count no level window here passes. 7 must stop at the three
  // pictures there are and turn them all gold.
  screen->setLevelDisplayStars(7);
  EXPECT_EQ(starPictures(*screen), std::vector<std::string>(3, screen->goldStar)) << "more than three fill the row";

  tap(part("LevelWindow/LevelDisplay/Close"));
  EXPECT_FALSE(screen->windowOpen);
  EXPECT_FALSE(onScreen(screen->UIWindow));
}

TEST_F(LevelSelectFixture, TheObjectiveTypeShowsOnePictureAndItsCaption) {
  open();
  // Pointers to members let one table serve both as the list of inputs and as the list of fields
  // to look at. A null picture means that the word matches no objective.
  struct Case {
    const char* type;
    Ref<GameObject> LevelSelectUI::*picture;
    Ref<GameObject> LevelSelectUI::*caption;
  };
  const Case cases[] = {
      {"ORB", &LevelSelectUI::orbImage, &LevelSelectUI::scrollObjectiveText},
      {"ENEMY", &LevelSelectUI::enemyImage, &LevelSelectUI::enemyObjectiveText},
      {"DISTANCE", &LevelSelectUI::distanceImage, &LevelSelectUI::distanceObjectiveText},
      {"RINGS", &LevelSelectUI::ringsImage, &LevelSelectUI::ringsObjectiveText},
      {"SCORE", &LevelSelectUI::scoreImage, &LevelSelectUI::scoreObjectiveText},
      {"orb", nullptr, nullptr},  // the table's words are upper case
      {"", nullptr, nullptr},     // a level without a usable row
  };
  // The same screen serves every row, so each case also checks that the picture of the case before
  // was switched off. After "ORB", for example, "ENEMY" must hide orbImage and show enemyImage.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Set by hand in place of loadLevelDetails(), so that openLevelDetails() gets exactly this
    // word, including ones the level table would not give.
    screen->levType = c.type;
    screen->openLevelDetails(4, "Level 4", 1);
    for (const Case& other : cases) {
      // The two rows without a picture have no field to read, and a null member pointer must not
      // be followed. When such a row is the current case, mine is false for all five others, so
      // nothing may show.
      if (!other.picture) continue;
      const bool mine = other.picture == c.picture;
      EXPECT_EQ(onScreen(screen->*other.picture), mine) << other.type << " picture";
      EXPECT_EQ(onScreen(screen->*other.caption), mine) << other.type << " caption";
    }
    EXPECT_TRUE(onScreen(screen->levelDisplay)) << "the window opens in every case";
  }
}

TEST_F(LevelSelectFixture, AreaTitlesByWorldAndTheChallengeTitle) {
  open();
  struct Case {
    int area;
    Ref<GameObject> LevelSelectUI::*title;
  };
  // Area 4 has no title of its own, so its null entry matches none of the others and all six
  // titles must be hidden.
  const Case cases[] = {{1, &LevelSelectUI::bambooVilTxt},     {2, &LevelSelectUI::ninjaVilTxt},
                        {3, &LevelSelectUI::sacredMtnTxt},     {998, &LevelSelectUI::alienWorldTxt},
                        {999, &LevelSelectUI::cyberPunkTxt},   {LevelSelectUI::kChallengeArea, &LevelSelectUI::challengeTextObj},
                        {4, nullptr}};
  // The window is opened once, before the loop, so from here on setAreaText() alone has to switch
  // the titles.
  screen->openLevelDetails(2, "Level 2", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    screen->setAreaText(c.area);
    for (const Case& other : cases) {
      if (!other.title) continue;
      EXPECT_EQ(onScreen(screen->*other.title), other.title == c.title) << other.area;
    }
  }
  // In the Cyber and Alien worlds their bottom-bar icon becomes the way back.
  EXPECT_EQ(screen->cyberpunkActivated, screen->goBackSprite);
  // Read after the loop has gone on from 998 to 999, the challenge area and 4, so the picture must
  // outlast later changes of area.
  EXPECT_EQ(screen->alienWorldActivated, screen->goBackSprite);

  // The loop ended on area 4 with no title showing, so loadLevelDetails() itself has to bring back
  // the title of the current world, which is 1 here.
  screen->loadLevelDetails(5);
  EXPECT_EQ(screen->levType, "SCORE") << "the shipped table's row";
  EXPECT_FALSE(screen->challengeLv);
  EXPECT_TRUE(onScreen(screen->bambooVilTxt)) << "an ordinary level shows its world's title";
  EXPECT_FALSE(onScreen(screen->challengeTextObj));
}

TEST_F(LevelSelectFixture, NoHeartsReplaceTheLevelWindowWithTheHeartOffers) {
  open(0, 3);
  screen->openLevelDetails(6, "Level 6", 1);
  EXPECT_TRUE(onScreen(screen->noLivesRestriction));
  EXPECT_TRUE(onScreen(screen->getThreeLivesButton)) << "the three-hearts offer";
  EXPECT_FALSE(onScreen(screen->UIWindow));
  EXPECT_FALSE(onScreen(screen->playLevelButton));
  // The mission text is switched off as a component, so it is asked for enabled() and not through
  // onScreen().
  EXPECT_FALSE(screen->lvNumText->enabled());
  EXPECT_TRUE(screen->windowOpen);
  EXPECT_EQ(screen->openWindowName(), "noHearts");
  // The heart check comes before the level is stored. A refused level 6 therefore leaves 0, the
  // value that stands for no choice.
  EXPECT_EQ(screen->levelNumToLoad, 0) << "no level was chosen";

  // The top bar's "+" opens the same window; with two hearts it offers one.
  open(2, 3);
  // Stops the test here if the button is missing, since the next line dereferences the result.
  ASSERT_NE(engine->find("TopHud/Hearts/MoreLives"), nullptr);
  tap(*engine->find("TopHud/Hearts/MoreLives"));
  EXPECT_TRUE(onScreen(screen->noLivesRestriction));
  EXPECT_FALSE(onScreen(screen->getThreeLivesButton));
  tap(part("NoHearts/Panel/Close"));
  EXPECT_FALSE(screen->windowOpen);
  EXPECT_FALSE(onScreen(screen->noLivesRestriction));
}

TEST_F(LevelSelectFixture, HeartPricesAndRefusals) {
  // The rows pin the rules from both sides. One heart costs 5 gems: 2 hearts and 5 gems become 3
  // and 0, while 4 gems are refused. Three hearts cost 10: 12 gems leave 2, while 9 are refused.
  // Hearts stop at 3, so 2 plus 3 still gives 3, and a full row refuses one more heart even with
  // 50 gems. A null event marks a refusal, which must send no event.
  struct Case {
    const char* what;
    int hearts, gems;
    const char* offer;  // below the no-hearts window's panel
    bool sold;
    int heartsAfter, gemsAfter;
    const char* event;
  };
  const Case cases[] = {
      {"one heart with 2 hearts and 5 gems", 2, 5, "Offers/OneHeart", true, 3, 0, "SpendGems_1HeartsInMenu"},
      {"one heart with 3 hearts", 3, 50, "Offers/OneHeart", false, 3, 50, nullptr},
      {"one heart with 4 gems", 0, 4, "Offers/OneHeart", false, 0, 4, nullptr},
      {"three hearts with 2 hearts: the surplus is lost", 2, 10, "Offers/ThreeHearts", true, 3, 0,
       "SpendGems_3HeartsInMenu"},
      {"three hearts with 0 hearts and 12 gems", 0, 12, "Offers/ThreeHearts", true, 3, 2, "SpendGems_3HeartsInMenu"},
      {"three hearts with 9 gems", 0, 9, "Offers/ThreeHearts", false, 0, 9, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.hearts, c.gems);
    screen->openNoLivesRestriction();
    // The three-hearts offer shows only below two hearts; the price holds at any count.
    GameObject& offer = part(std::string("NoHearts/Panel/") + c.offer);
    offer.setActive(true);
    // Started just before the tap, so lines logged while the screen opened cannot satisfy the
    // check below.
    log::LogCapture logs;
    tap(offer);
    EXPECT_EQ(hearts(), c.heartsAfter);
    EXPECT_EQ(gems(), c.gemsAfter);
    EXPECT_FALSE(onScreen(screen->noLivesRestriction));
    EXPECT_EQ(onScreen(screen->UIShop), !c.sold) << "a refusal opens the shop";
    EXPECT_EQ(screen->windowOpen, !c.sold);
    // The same line is expected for the refusal at 3 hearts and 50 gems, so it marks any refusal
    // and not only a lack of gems.
    EXPECT_EQ(logs.contains("Not Enough Gems......BRING TO SHOP!"), !c.sold);
    const auto& events = engine->services().scripted()->stats().events();
    if (c.event) {
      // An assertion and not an expectation, because events[0] below may be read only if there is
      // an event.
      ASSERT_EQ(events.size(), 1u);
      EXPECT_EQ(events[0].name, c.event);
    } else {
      EXPECT_TRUE(events.empty());
      // Exactly 1 in each refused case, which relies on open() starting from fresh preferences; a
      // count carried over would read 2 at the second refusal.
      EXPECT_EQ(engine->prefs().getInt(keys::NeverVisitShop), 1) << "the shop visit is counted";
    }
  }
}

TEST_F(LevelSelectFixture, PlayClosesTheCurtainThenOpensTheLevelWithoutSpendingAHeart) {
  open(2);
  // Differs from the level about to be played, so the moment the stored value turns from 3 to 4
  // can be seen.
  engine->prefs().setInt(keys::CurrentLvl, 3);
  screen->openLevelDetails(4, "Level 4", 0);
  tap(screen->playLevelButton);
  tap(screen->playLevelButton);  // a second press starts nothing more
  ASSERT_TRUE(screen->sceneTransition);
  EXPECT_TRUE(screen->sceneTransition->getBool("LoadLevel"));
  EXPECT_TRUE(screen->isLoadingLevel());
  // The two waits bracket the moment of storing: after 1.2 seconds the old level must still be
  // there, and after 1.6 in total the new one. A change to the curtain's length has to keep within
  // these bounds or move them.
  seconds(1.2f);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), 3) << "stored only when the curtain has closed";
  seconds(0.4f);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), 4);
  // Gives the scene change a few frames to finish. The old level select is gone afterwards, so
  // screen must not be used again until open() has run.
  engine->runFrames(4);
  GameController* gc = GameController::Instance(*engine);
  ASSERT_NE(gc, nullptr) << "the level play scene opened";
  EXPECT_EQ(gc->levelSceneName(), "Level 4");
  EXPECT_EQ(engine->findObjectOfType<LevelSelectUI>(), nullptr) << "the level select was replaced";
  EXPECT_EQ(hearts(), 2);

  // Without a level chosen in the window, the play operation starts nothing.
  open();
  log::LogCapture logs;
  screen->loadLevel();
  seconds(1.5f);
  EXPECT_FALSE(screen->isLoadingLevel());
  EXPECT_TRUE(logs.contains("no level chosen"));
  EXPECT_NE(engine->findObjectOfType<LevelSelectUI>(), nullptr);
}

// Every icon of the bottom bar opens its window over the map, and each
// window has a way back that gives the map its taps again.
TEST_F(LevelSelectFixture, EveryBottomBarIconOpensAWindowWithAWayBack) {
  // The window field is the name openWindowName() must report, which is not the object's name. The
  // back field is the path of the button that closes it, and its first part is the window object
  // itself.
  struct Case {
    const char* icon;
    const char* window;
    const char* back;
    bool standIn = false;  // a titled page with one line, its contents still to come
  };
  const Case cases[] = {
      {"Shop", "shop", "UiWindowShop/Panel/Close"},
      {"Abilities", "abilities", "AbilitiesWindow/Panel/Close"},
      {"Events", "events", "EventsWindow/Panel/Close"},
      {"Achievements", "achievements", "AchievementsWindow/Panel/Close"},
      {"Calendar", "calendar", "CalendarWindow/Panel/Close"},
      {"Settings", "settings", "SettingsWindow/Panel/Close"},
      {"NewGamePlus", "travel", "TravelWindow/Panel/Close"},
      {"Cyber", "travel", "TravelWindow/Panel/Close"},
      {"Alien", "travel", "TravelWindow/Panel/Close"},
  };
  // A stand-in says its contents are on their way.
  auto readsAsStandIn = [](GameObject& window) {
    // One matching line anywhere below the window is enough. Only the end of the text is compared,
    // so what the line names does not matter.
    for (Text* t : window.getComponentsInChildren<Text>()) {
      const std::string line = t->getText();
      if (line.ends_with("on its way.") || line.ends_with("on their way.")) return true;
    }
    return false;
  };
  open();
  // The Cyber and Alien icons are shown only when their packs are owned. The preferences are
  // written after the screen has started, so checkNGPBought() is called to make the icons follow
  // them.
  engine->prefs().setInt(keys::CyberPunkPackBought, 1);
  engine->prefs().setInt(keys::LavaWorldPackBought, 1);
  screen->checkNGPBought();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    tap(part(std::string("BottomBar/") + c.icon));
    EXPECT_TRUE(screen->windowOpen);
    EXPECT_EQ(screen->openWindowName(), c.window);
    const std::string back = c.back;
    // Cuts the path at its first slash: "UiWindowShop/Panel/Close" gives "UiWindowShop", the whole
    // window with all its texts.
    EXPECT_EQ(readsAsStandIn(part(back.substr(0, back.find('/')))), c.standIn);
    EXPECT_EQ(onScreen(screen->settingsButton), std::string(c.icon) != "Abilities") << "the abilities page hides it";
    // Closing matters for the next row as well, since all nine run on one screen and a window left
    // open would carry over.
    tap(part(c.back));
    EXPECT_FALSE(screen->windowOpen);
    EXPECT_EQ(screen->openWindowName(), "");
    EXPECT_TRUE(onScreen(screen->settingsButton));
  }
}

TEST_F(LevelSelectFixture, WorldIconsFollowThePacksOwnedAndTheWorldShown) {
  // A pack decides whether its icon is shown, and the world shown decides whether that icon
  // becomes the way back. World 999 with both packs gives go-back for Cyber and the plain picture
  // for Alien. The New Game Plus icon is shown in every row and follows only its own flag.
  struct Case {
    int cyberPack, alienPack, world, newGamePlus;
    bool cyberShown, alienShown;
    const char* cyberPicture;  // file name under art/ui/levelselect/
    const char* alienPicture;
    const char* ngpPicture;
  };
  const Case cases[] = {
      {0, 0, 1, 0, false, false, "icon-cyber-locked.svg", "icon-alien-locked.svg", "icon-new-game-plus.svg"},
      {1, 0, 1, 0, true, false, "icon-cyber.svg", "icon-alien-locked.svg", "icon-new-game-plus.svg"},
      {1, 1, 999, 0, true, true, "icon-go-back.svg", "icon-alien.svg", "icon-new-game-plus.svg"},
      {0, 1, 998, 1, false, true, "icon-cyber-locked.svg", "icon-go-back.svg", "icon-go-back.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "world " << c.world << ", packs " << c.cyberPack << c.alienPack);
    // Lets go of the fixture's engine first; the rest of the case uses only the fresh one and its
    // own pointer s, never screen.
    engine.reset();
    auto fresh = testkit::makeHeadlessEngine();
    // Written before the scene loads, because the icons are to be chosen from these values when
    // the screen starts, with no later call to refresh them.
    fresh->prefs().setInt(keys::CyberPunkPackBought, c.cyberPack);
    fresh->prefs().setInt(keys::LavaWorldPackBought, c.alienPack);
    fresh->prefs().setInt(keys::CurrentWorld, c.world);
    fresh->prefs().setInt(keys::NewGamePlus, c.newGamePlus);
    ASSERT_TRUE(fresh->scenes().loadSceneNow("OverWorldUI"));
    fresh->runFrames(3);
    auto* s = fresh->findObjectOfType<LevelSelectUI>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->newGamePlusButton->gameObject().activeSelf());
    EXPECT_TRUE(s->newGamePlusFx->activeSelf());
    EXPECT_EQ(s->cyberpunkButton->gameObject().activeSelf(), c.cyberShown);
    EXPECT_EQ(s->alienWorldButton->gameObject().activeSelf(), c.alienShown);
    // The effect follows the pack owned, not the world shown.
    EXPECT_EQ(s->cyberpunkFx->activeSelf(), c.cyberPack == 1);
    const std::string art = "art/ui/levelselect/";
    EXPECT_EQ(s->cyberpunkButton->sprite, art + c.cyberPicture);
    EXPECT_EQ(s->alienWorldButton->sprite, art + c.alienPicture);
    EXPECT_EQ(s->newGamePlusButton->sprite, art + c.ngpPicture);
  }
}

TEST_F(LevelSelectFixture, ShopPromptAfterFifteenWinsUntilTheSecondVisit) {
  // The prompt needs both conditions: 15 wins and fewer than two visits. The second row misses the
  // first by one win, the third misses the other by one visit.
  struct Case { int timer, visits; bool prompt; };
  for (Case c : {Case{15, 1, true}, Case{14, 0, false}, Case{15, 2, false}}) {
    SCOPED_TRACE(testing::Message() << "VisitShopTimer " << c.timer << ", NeverVisitShop " << c.visits);
    open();
    engine->prefs().setInt(keys::VisitShopTimer, c.timer);
    engine->prefs().setInt(keys::NeverVisitShop, c.visits);
    // Called by hand because both counters were written after the screen had started.
    screen->checkVisitShop();
    EXPECT_EQ(onScreen(screen->visitShopAlert), c.prompt);
  }
}

TEST_F(LevelSelectFixture, DebugPanelShowsOnTheTenthPress) {
  open();
  GameObject& hidden = part("DebugButton");
  // Nine taps bring the count one short of the limit, so the panel must appear on exactly the next
  // one.
  for (int press = 1; press <= 9; ++press) tap(hidden);
  EXPECT_FALSE(onScreen(screen->debugOptions)) << "not on the ninth";
  tap(hidden);
  EXPECT_TRUE(onScreen(screen->debugOptions));
  tap(part("DebugOptions/Panel/Close"));
  EXPECT_FALSE(onScreen(screen->debugOptions));
}

TEST_F(LevelSelectFixture, DebugLevelRefusesTextThatIsNotAWholeNumber) {
  // "12x", " 7" and "3.5" contain digits that a lenient parser would accept in part, so the whole
  // text has to be a number. "99999999999" is beyond a 32-bit int, whose largest value is
  // 2147483647. "0" and "-4" are whole numbers but still refused.
  for (const char* typed : {"", "abc", "12x", " 7", "3.5", "99999999999", "0", "-4"}) {
    SCOPED_TRACE(std::string("'") + typed + "'");
    open();
    // A marker: had any of the texts been accepted, even in part, this 2 would have been
    // overwritten.
    engine->prefs().setInt(keys::CurrentLvl, 2);
    screen->levelDebugInputField->setText(typed);
    log::LogCapture logs;
    screen->loadLevelDebug();
    engine->runFrames(3);
    EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), 2);
    EXPECT_NE(engine->findObjectOfType<LevelSelectUI>(), nullptr) << "the level select stays";
    EXPECT_TRUE(logs.contains("no level started"));
  }
  // Typed on the pad: 1, 2, back, 0 reads 10.
  open();
  // One call here and nine in the loop make the ten presses that show the panel.
  screen->showDebug();
  for (int i = 0; i < 9; ++i) screen->showDebug();
  for (const char* key : {"Key1", "Key2", "KeyBack", "Key0"}) tap(part(std::string("DebugOptions/Panel/Keys/") + key));
  EXPECT_EQ(screen->levelDebugInputField->getText(), "10");
  tap(part("DebugOptions/Panel/PlayLevel"));
  engine->runFrames(4);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), 10);
  ASSERT_NE(GameController::Instance(*engine), nullptr);
}

TEST_F(LevelSelectFixture, CompleteAllFillsEveryFamilyButTheRegularNewGamePlus) {
  open();
  screen->completeAllLvs();
  // 0 and 149 are the two ends of the range that gets filled, and 150 below is the first level
  // outside it.
  for (int level : {0, 1, 57, 149}) {
    SCOPED_TRACE(level);
    // Regular stars may be any number from 1 to 3, so only the range is checked; the four families
    // below get exactly 1.
    const int regular = engine->prefs().getInt(keys::levelStars(level, keys::StarFamily::Regular));
    EXPECT_GE(regular, 1);
    EXPECT_LE(regular, 3);
    for (auto family : {keys::StarFamily::Cyber, keys::StarFamily::Alien, keys::StarFamily::AlienNewGamePlus,
                        keys::StarFamily::CyberNewGamePlus}) {
      EXPECT_EQ(engine->prefs().getInt(keys::levelStars(level, family)), 1);
    }
    EXPECT_EQ(engine->prefs().getInt(keys::levelStars(level, keys::StarFamily::NewGamePlus)), 0);
  }
  EXPECT_EQ(engine->prefs().getInt(keys::levelStars(150, keys::StarFamily::Regular)), 0);
  // The level number is padded with zeros to four digits: 7 becomes 0007.
  EXPECT_EQ(screen->GetLevelKeyCYBER_NGP(7), "Level.0007.StarsCountCYBER_NGP");

  // Clears every preference, not just the stars: the hearts read 0 as well, the value of a key
  // that is not there.
  screen->clearAllPrefs();
  EXPECT_EQ(engine->prefs().getInt(keys::levelStars(1, keys::StarFamily::Cyber)), 0);
  EXPECT_EQ(engine->prefs().getInt(keys::PlayerLives), 0);
}

// The map asks for a level's row, then opens its window (as LevelsMap's
// level-details routine does).
TEST_F(LevelSelectFixture, TheLevelRowDecidesTheObjectiveAndTheChallengeTitle) {
  // A small table in place of the shipped one. AMT becomes levelMod and a Y under CHLNG sets
  // challengeLv, so row 2 gives 3 and true. Row 3 has a type that no picture stands for, and level
  // 9 has no row at all.
  openWithLevelTable(
      "LV,TYPE,AMT,CHLNG\n"
      "1,ORB,1,N\n"
      "2,ENEMY,3,Y\n"
      "3,JUMP,2,N\n");
  // The row has to be loaded first, since openLevelDetails() picks the picture from what this call
  // leaves in levType.
  screen->loadLevelDetails(2);
  screen->openLevelDetails(2, "Level 2", 0);
  EXPECT_TRUE(screen->challengeLv);
  EXPECT_TRUE(onScreen(screen->challengeTextObj)) << "the challenge title";
  EXPECT_FALSE(onScreen(screen->bambooVilTxt)) << "instead of the world's";
  EXPECT_TRUE(onScreen(screen->enemyImage));
  EXPECT_EQ(screen->levelMod, 3);
  // Holds only the row asked for, not the three rows of the table.
  ASSERT_EQ(screen->levelData.size(), 1u);

  // Follows a challenge level on the same screen, so the flag, the challenge title and the enemy
  // picture must all be reset.
  screen->loadLevelDetails(1);
  screen->openLevelDetails(1, "Level 1", 3);
  EXPECT_FALSE(screen->challengeLv);
  EXPECT_FALSE(onScreen(screen->challengeTextObj));
  EXPECT_TRUE(onScreen(screen->bambooVilTxt));
  EXPECT_TRUE(onScreen(screen->orbImage));
  EXPECT_TRUE(onScreen(screen->scrollObjectiveText));
  EXPECT_FALSE(onScreen(screen->enemyImage));

  // A level without a usable row opens without an objective, with one logged line.
  for (int level : {3, 9}) {
    SCOPED_TRACE(level);
    // Made anew for each level and covering both calls, so exactly one line may come from loading
    // and opening together.
    log::LogCapture logs;
    screen->loadLevelDetails(level);
    screen->openLevelDetails(level, "Level " + std::to_string(level), 0);
    EXPECT_EQ(logs.count("shows no objective"), 1u);
    EXPECT_TRUE(onScreen(screen->levelDisplay));
    for (auto picture : {&LevelSelectUI::orbImage, &LevelSelectUI::enemyImage, &LevelSelectUI::distanceImage,
                         &LevelSelectUI::ringsImage, &LevelSelectUI::scoreImage}) {
      // The orb picture was showing for level 1, so a level without an objective has to hide it
      // and not leave it standing.
      EXPECT_FALSE(onScreen(screen->*picture));
    }
    EXPECT_EQ(screen->lvNumText->getText(), "Mission: " + std::to_string(level));
  }
}

}  // namespace
}  // namespace tarvolo
