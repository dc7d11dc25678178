// The level select's extras: the news badge on the events button, the debug
// panel's coin and best-result clearing and its New Game Plus switch, and
// the plain level-chooser menu.
#include <gtest/gtest.h>

#include <optional>

#include "level/GameController.h"
#include "ninja/Skull.h"
#include "platform/Log.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "testkit/Testkit.h"
#include "worldmap/ClearStarsDebug.h"
#include "worldmap/LevelSelectFixture.h"
#include "worldmap/Menu.h"
#include "worldmap/MenuPages.h"
#include "worldmap/NGP_Toggle.h"
#include "worldmap/News.h"

namespace tarvolo {
namespace {

using testkit::LevelSelectFixture;

// Null counts as not shown. The hierarchy check also covers the parents, so an active button on a
// hidden panel is not shown either.
bool shown(const GameObject* o) { return o && o->activeInHierarchy(); }

// The helpers reach the scene through `screen`, so open() has to succeed before any of them is
// used.
struct Extras : LevelSelectFixture {
  // The level select opened again on the same store, as after a level.
  void revisit() {
    // Loading replaces the scene's objects, so `screen` and pointers taken from it are stale until
    // it is looked up again. Unlike open(), this writes nothing to the store, so what the last
    // visit stored carries over.
    ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
    engine->runFrames(4);
    screen = engine->findObjectOfType<LevelSelectUI>();
    ASSERT_NE(screen, nullptr);
  }
  // Dereferences the component unchecked; a test first asserts that the button has one.
  News& news() { return *part("BottomBar/Events").getComponent<News>(); }
  bool badgeLit() {
    // Both signs have to agree, the badge object and the button's picture. If just one of them is
    // lit, this is false.
    return shown(&part("BottomBar/Events/Badge")) && part("BottomBar/Events").getComponent<Image>()->sprite == news().newsIconActive;
  }
  void openDebugPanel() {
    // Ten presses in a row bring the panel up; the check after them fails if it stayed hidden.
    for (int press = 0; press < 10; ++press) tap(part("DebugButton"));
    ASSERT_TRUE(shown(screen->debugOptions.get()));
  }
};

TEST_F(Extras, TheNewsBadgeShinesUntilTheEditionIsOpenedAndReturnsWhenRefreshed) {
  // An ASSERT inside a helper ends the helper alone. The wrapper ends the test as well, before it
  // goes on with a null `screen`.
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NE(part("BottomBar/Events").getComponent<News>(), nullptr);
  // The edition's name is also the store key of its flag: 1 once the edition was opened, 0 when it
  // is news again.
  EXPECT_EQ(news().currentNewsVersion, "notificationRdy_12_02_19");
  EXPECT_TRUE(badgeLit()) << "a first visit has news";

  tap(part("BottomBar/Events"));
  EXPECT_EQ(screen->openWindowName(), "events");
  EXPECT_EQ(engine->prefs().getInt("notificationRdy_12_02_19"), 1);
  EXPECT_FALSE(badgeLit());
  tap(part("EventsWindow/Panel/Close"));

  ASSERT_NO_FATAL_FAILURE(revisit());
  EXPECT_FALSE(badgeLit()) << "the edition stays read on later visits";
  // Sets the stored flag back to 0. The badge is checked after the next load, not on the screen
  // now open.
  news().refreshNewsNotification();
  EXPECT_EQ(engine->prefs().getInt("notificationRdy_12_02_19"), 0);
  ASSERT_NO_FATAL_FAILURE(revisit());
  EXPECT_TRUE(badgeLit()) << "back at the next visit";
}

TEST_F(Extras, ANewsFlagOutOfRangeIsLoggedAndCountsAsRead) {
  log::LogCapture logs;
  // open() runs this after it has made the engine and before it loads the scene, so it has to be
  // set first. The capture starts even earlier, to catch what is logged while the scene loads.
  beforeLoad = [](PreferenceStore& p) { p.setInt("notificationRdy_12_02_19", 5); };
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_FALSE(badgeLit());
  EXPECT_TRUE(logs.contains("\"notificationRdy_12_02_19\" holds 5, not a flag"));
  EXPECT_EQ(engine->prefs().getInt("notificationRdy_12_02_19"), 5) << "left as it is";
}

TEST_F(Extras, TheDebugPanelClearsCoinsAndBestResultsOfTheFirstTenLevelNumbersOnly) {
  ASSERT_NO_FATAL_FAILURE(open());
  PreferenceStore& p = engine->prefs();
  using keys::PersonalBest;
  const PersonalBest bests[] = {PersonalBest::Score, PersonalBest::Time, PersonalBest::Distance, PersonalBest::Combo,
                                PersonalBest::NinjaLost};
  // Levels 0 to 11 go past the limit of 10, so the loop at the end sees both the last cleared
  // number, 9, and the first kept one, 10.
  for (int n = 0; n <= 11; ++n) {
    p.setString(keys::coinArray(n, 1), "AQEBAQE=");
    // The best results get 100 + n, so each level's value can be told from the others'.
    p.setInt(keys::totalCoins(n, 1), 5);
    for (PersonalBest b : bests) p.setInt(keys::personalBest(n, b), 100 + n);
  }
  // The same level number in another world, to show that the clearing keeps to one world.
  p.setString(keys::coinArray(3, keys::kCyberWorld), "AQEBAQE=");
  auto* clear = screen->gameObject().getComponent<ClearStarsDebug>();
  ASSERT_NE(clear, nullptr);
  // The limit itself is not cleared: 10 stands for the numbers 0 to 9.
  EXPECT_EQ(clear->maxLevelNum, 10);

  // The level window of level 7 chose the level; its coins alone go.
  screen->openLevelDetails(7, "Level 7", 0);
  // The choice of level 7 outlasts its window: the clear below still works on that level.
  screen->closeDetails();
  ASSERT_NO_FATAL_FAILURE(openDebugPanel());
  log::LogCapture logs;
  tap(part("DebugOptions/Panel/ClearLevelCoins"));
  EXPECT_TRUE(logs.contains("level key for coins saving is: Level.0007.CoinArray"));
  EXPECT_EQ(p.getString(keys::coinArray(7, 1)), "");
  // The neighbouring level still has its coins, so the single clear took level 7 alone.
  EXPECT_EQ(p.getString(keys::coinArray(6, 1)), "AQEBAQE=");
  EXPECT_EQ(p.getInt(keys::totalCoins(7, 1)), 5) << "the count stays with the single level's control";

  tap(part("DebugOptions/Panel/ClearAllCoins"));
  tap(part("DebugOptions/Panel/ClearBests"));
  for (int n = 0; n <= 11; ++n) {
    SCOPED_TRACE(n);
    const bool cleared = n < 10;
    EXPECT_EQ(p.getString(keys::coinArray(n, 1)), cleared ? "" : "AQEBAQE=");
    EXPECT_EQ(p.getInt(keys::totalCoins(n, 1), -1), cleared ? -1 : 5) << "deleted, not zeroed";
    // Best results are set to 0 and keep their key, unlike the coin totals, which are deleted:
    // without the key the fallback -1 would come back.
    for (PersonalBest b : bests) EXPECT_EQ(p.getInt(keys::personalBest(n, b), -1), cleared ? 0 : 100 + n);
  }
  EXPECT_EQ(p.getString(keys::coinArray(3, keys::kCyberWorld)), "AQEBAQE=") << "other worlds' coins stay";
}

TEST_F(Extras, TheNewGamePlusSwitchShowsAndFlipsTheStoredMode) {
  struct Case {
    // Empty means that the key is not written at all, which has to look the same as a stored 0.
    std::optional<int> stored;
    const char* shownAtStart;
    // The value in the store after one tap; the text and the colour have to follow it.
    int afterTap;
  };
  const Case cases[] = {
      {std::nullopt, "NGP *OFF*", 1},
      {0, "NGP *OFF*", 1},
      {1, "NGP *ON*", 0},
      // Not a flag: the star records read it as on, so the switch does too, and a tap turns it off.
      {2, "NGP *ON*", 0},
  };
  const Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or(-1));
    // A new capture for each case, so that a warning from one is not counted for another. It
    // starts before open(), as the scene may log while it loads.
    log::LogCapture logs;
    // Set anew each turn because it holds a reference to this turn's `c`; the open() below runs it
    // within the same turn.
    beforeLoad = [&](PreferenceStore& p) {
      if (c.stored) p.setInt(keys::NewGamePlus, *c.stored);
    };
    ASSERT_NO_FATAL_FAILURE(open());
    // Looked up before the panel is opened: the search by path does not need the object to be
    // shown, while a tap does.
    GameObject& button = part("DebugOptions/Panel/NewGamePlus");
    auto* toggle = button.getComponent<NGP_Toggle>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_NO_FATAL_FAILURE(openDebugPanel());
    ASSERT_TRUE(toggle->statusText);
    EXPECT_EQ(toggle->statusText->getText(), c.shownAtStart);
    EXPECT_EQ(button.getComponent<Image>()->color, std::string(c.shownAtStart) == "NGP *ON*" ? green : red);
    // An empty optional is not equal to 2, so a missing key must bring no warning, just as 0 and 1
    // bring none.
    EXPECT_EQ(logs.contains("not a flag"), c.stored == 2);
    tap(button);
    // The fallback -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine->prefs().getInt(keys::NewGamePlus, -1), c.afterTap);
    EXPECT_EQ(toggle->statusText->getText(), c.afterTap ? "NGP *ON*" : "NGP *OFF*");
    EXPECT_EQ(button.getComponent<Image>()->color, c.afterTap ? green : red);
  }
}

// ---------------------------------------------------------------------------
// The level-chooser menu, on a small screen of its own: two pages of level
// buttons named like their keys.

struct ChooserMenu : ::testing::Test {
  // Made with the fixture and not in build(), so that a test can fill the store before the menu
  // starts.
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  Menu* menu = nullptr;
  std::vector<GameObject*> groups;

  // Puts the menu together by hand: a main menu, a hidden level select with two arrows, and one
  // group per entry of `pages` with a button for each name. Call it once per test, since `groups`
  // is added to and not cleared.
  void build(const std::vector<std::vector<std::string>>& pages) {
    GameObject* root = engine->createObject("MenuScreen");
    menu = root->addComponent<Menu>();
    menu->mainMenu = engine->createObject("MainMenu", &root->transform());
    menu->levelSelect = engine->createObject("LevelSelect", &root->transform());
    menu->levelSelect->setActive(false);
    menu->previousBtn = engine->createObject("Previous", &menu->levelSelect->transform());
    menu->nextBtn = engine->createObject("Next", &menu->levelSelect->transform());
    menu->lvlActive = "art/ui/star.svg";
    menu->lvlInactive = "art/ui/star-slot.svg";
    for (size_t g = 0; g < pages.size(); ++g) {
      GameObject* group = engine->createObject("Page" + std::to_string(g + 1), &menu->levelSelect->transform());
      for (const std::string& name : pages[g]) engine->createObject(name, &group->transform())->addComponent<Image>();
      // Only the first page starts out shown.
      group->setActive(g == 0);
      groups.push_back(group);
      menu->lvlGroups.emplace_back(group);
    }
    // The menu gets its first frame here, so its pages, arrows and pictures are set above, and
    // stored level flags have to be in place before build() is called.
    engine->step(testkit::kFrame);
  }
  // Counts from 0 through all pages: with three buttons on the first page, index 3 is the first
  // button of the second. The menu fills the list itself, so this works after build().
  std::string picture(size_t i) { return menu->lvlsList[i]->getComponent<Image>()->sprite; }
};

TEST_F(ChooserMenu, StartOpensLevelOneCountsTheButtonsAndDrawsTheOpenOnes) {
  engine->prefs().setInt("lvl 3", 1);
  engine->prefs().setInt("lvl 4", 2);  // not 1: drawn open, but it cannot be chosen
  build({{"lvl 1", "lvl 2", "lvl 3"}, {"lvl 4", "lvl 5"}});
  // The store held nothing for level 1: the menu's start opens it. It also stores the number of
  // buttons, 3 + 2 = 5.
  EXPECT_EQ(engine->prefs().getInt(keys::FirstMenuLevel), 1);
  EXPECT_EQ(engine->prefs().getInt(keys::MaxLvl), 5);
  ASSERT_EQ(menu->lvlsList.size(), 5u);
  EXPECT_EQ(menu->lvlsList[3]->name(), "lvl 4") << "in page order";
  // Stars for level 1, opened by the start, and for 3 and 4, which have flags other than 0; slots
  // for 2 and 5, which have none.
  const char* want[] = {"art/ui/star.svg", "art/ui/star-slot.svg", "art/ui/star.svg", "art/ui/star.svg",
                        "art/ui/star-slot.svg"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(picture(i), want[i]) << i;
}

TEST_F(ChooserMenu, ModesPagesAndTheWayBack) {
  build({{"lvl 1", "lvl 2"}, {"lvl 3", "lvl 4"}, {"lvl 5"}});
  menu->ModeBtn_Onclick(2);
  EXPECT_EQ(engine->prefs().getInt(keys::Mode), 2);
  EXPECT_FALSE(shown(menu->mainMenu.get()));
  EXPECT_TRUE(shown(menu->levelSelect.get()));
  EXPECT_FALSE(shown(menu->previousBtn.get())) << "on the first page";
  EXPECT_TRUE(shown(menu->nextBtn.get()));

  menu->SwitchLvlsGroup("Next");
  EXPECT_TRUE(shown(groups[1]) && !shown(groups[0]));
  // The second of three pages has a neighbour on both sides, so both arrows show.
  EXPECT_TRUE(shown(menu->previousBtn.get()) && shown(menu->nextBtn.get()));
  menu->SwitchLvlsGroup("Next");
  EXPECT_TRUE(shown(groups[2]));
  EXPECT_FALSE(shown(menu->nextBtn.get())) << "on the last page";
  // Past the end (no arrow shows for it): the page stays.
  log::LogCapture logs;
  menu->SwitchLvlsGroup("Next");
  menu->SwitchLvlsGroup("Sideways");
  EXPECT_TRUE(shown(groups[2]));
  EXPECT_TRUE(logs.contains("no page after"));
  EXPECT_TRUE(logs.contains("unknown direction \"Sideways\""));
  // One step back from the third page lands on the second, so the two refused calls did not move a
  // hidden page counter either.
  menu->SwitchLvlsGroup("Previous");
  EXPECT_TRUE(shown(groups[1]) && !shown(groups[2]));

  menu->BackBtn_Onclick();
  EXPECT_TRUE(shown(menu->mainMenu.get()));
  EXPECT_FALSE(shown(menu->levelSelect.get()));
}

TEST_F(ChooserMenu, OnlyAnOpenLevelStartsAndThenInTheLevelPlayScene) {
  engine->prefs().setInt(keys::PlayerLives, 3);
  engine->prefs().setInt("lvl 2", 2);
  engine->prefs().setInt("lvl 3", 1);
  build({{"lvl 1", "lvl 2", "lvl 3"}});
  // A number that no button here has, so that a refused choice shows as an unchanged 9.
  engine->prefs().setInt(keys::CurrentLvl, 9);
  log::LogCapture logs;
  // Three ways to be refused: level 2 has a flag of 2 and not 1, 0 lies before the first button,
  // and 4 lies after the last of three.
  for (int refused : {2, 0, 4}) {
    SCOPED_TRACE(refused);
    menu->ChooseLevel(refused);
    // Gives a scene change time to happen; if one had been asked for, the menu would be gone by
    // the check below.
    engine->runFrames(3);
    EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), 9);
    EXPECT_NE(engine->findObjectOfType<Menu>(), nullptr) << "the menu stays";
  }
  EXPECT_TRUE(logs.contains("no level button 4 (the menu has 3)"));
  menu->ChooseLevel(3);
  // The scene change takes the menu with it, so `menu` must not be used after this; the checks go
  // through the engine.
  engine->runFrames(4);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), 3);
  ASSERT_NE(GameController::Instance(*engine), nullptr);
  EXPECT_EQ(GameController::Instance(*engine)->levelSceneName(), "Level 3");
}

// ---------------------------------------------------------------------------
// The level chooser as placed on the level select: opened from the debug
// panel, its pages hold the current world's levels.

struct PlacedChooser : Extras {
  std::string pick(const std::string& rest) { return "LevelChooser/Panel/" + rest; }
  std::string levelButton(int page, int level) {
    // Pages count from 1, and a button carries its level's own number, not its place on the page:
    // the second world's first button is "Page 1/lvl 50".
    return pick("LevelSelect/Pages/Page " + std::to_string(page) + "/lvl " + std::to_string(level));
  }
  // Pass true when the test has already opened the debug panel, which skips the ten presses.
  void openChooser(bool panelShown = false) {
    if (!panelShown) {
      ASSERT_NO_FATAL_FAILURE(openDebugPanel());
    }
    tap(part("DebugOptions/Panel/Levels"));
    ASSERT_TRUE(shown(&part("LevelChooser")));
    // Opening the chooser closes the debug panel behind it.
    EXPECT_FALSE(shown(&part("DebugOptions")));
    // Two frames with the chooser shown, so that its pages can be set up before a test looks at
    // them.
    engine->runFrames(2);
  }
  // The placed chooser draws an open level with the button picture, not with the star of the small
  // menu above.
  bool drawnOpen(const std::string& path) { return part(path).getComponent<Image>()->sprite == "art/ui/button.svg"; }
};

TEST_F(PlacedChooser, TheDebugPanelOpensItAndAPageOnLevelStartsInTheChosenMode) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(openDebugPanel());
  tap(part("DebugOptions/Panel/CompleteAll"));  // every level of the first world opens
  ASSERT_NO_FATAL_FAILURE(openChooser(true));
  auto* pages = part("LevelChooser").getComponent<MenuPages>();
  ASSERT_NE(pages, nullptr);
  ASSERT_FALSE(pages->levels().empty());
  EXPECT_EQ(pages->levels().front(), 1);
  // World 2 begins at level 50, so 49 is the highest number that may appear here.
  EXPECT_LE(pages->levels().back(), 49) << "the first world's levels only";
  // The stored maximum is the number of buttons on the pages, not the highest level number.
  EXPECT_EQ(engine->prefs().getInt(keys::MaxLvl), static_cast<int>(pages->levels().size()));

  tap(part(pick("MainMenu/WithoutDots")));
  EXPECT_EQ(engine->prefs().getInt(keys::Mode, -1), 1);
  EXPECT_FALSE(shown(&part(pick("MainMenu"))));
  EXPECT_FALSE(shown(&part(pick("LevelSelect/Previous")))) << "on the first page";
  ASSERT_TRUE(shown(&part(levelButton(1, 1))));
  EXPECT_EQ(part(levelButton(1, 10) + "/Label").getComponent<Text>()->getText(), "10");

  tap(part(pick("LevelSelect/Next")));
  EXPECT_FALSE(shown(&part(levelButton(1, 1))));
  // Ten levels go on a page: 1 to 10 fill the first, so 12 is on the second.
  ASSERT_TRUE(shown(&part(levelButton(2, 12))));
  EXPECT_TRUE(shown(&part(pick("LevelSelect/Previous"))));
  EXPECT_TRUE(drawnOpen(levelButton(2, 12)));
  tap(part(levelButton(2, 12)));
  engine->runFrames(4);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), 12);
  GameController* game = GameController::Instance(*engine);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->levelSceneName(), "Level 12");
  EXPECT_EQ(game->CurrentMode(), 1) << "the mode chosen on the menu";
  // Three seconds in the level without any input must not end the game.
  seconds(3);
  EXPECT_NE(engine->findObjectOfType<Skull>(), nullptr) << "the ninja waits at the start";
  EXPECT_FALSE(game->GameOver());
}

TEST_F(PlacedChooser, ALaterWorldsPagesBeginAtItsFirstLevelAndOnlyReachedLevelsStart) {
  beforeLoad = [](PreferenceStore& p) {
    // Without this the chooser would show the first world's levels, as in the test before.
    p.setInt(keys::CurrentWorld, 2);
    p.setInt("lvl 53", 1);  // opened once, its progress since cleared
  };
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_NO_FATAL_FAILURE(openChooser());
  const std::vector<int>& levels = part("LevelChooser").getComponent<MenuPages>()->levels();
  ASSERT_GE(levels.size(), 3u);
  EXPECT_EQ(levels.front(), 50);
  EXPECT_TRUE(drawnOpen(levelButton(1, 50))) << "a world's first level is always open";
  EXPECT_FALSE(drawnOpen(levelButton(1, 51)));
  // The stored flag does not keep a level open by itself: opening the chooser brings the flags in
  // line with the star records, and nothing before level 53 has stars.
  EXPECT_EQ(engine->prefs().getInt("lvl 53"), 0) << "closed again with its level";

  tap(part(pick("MainMenu/WithDots")));
  // Mode 0 is also what a missing key would commonly read as, so the fallback -1 shows that the
  // tap stored it.
  EXPECT_EQ(engine->prefs().getInt(keys::Mode, -1), 0);
  // The last page: no arrow on.
  const size_t pageCount = (levels.size() + 9) / 10;
  // The page count is rounded up: 21 levels give (21 + 9) / 10 = 3 pages, and two taps on Next
  // reach the last.
  for (size_t i = 1; i < pageCount; ++i) tap(part(pick("LevelSelect/Next")));
  EXPECT_FALSE(shown(&part(pick("LevelSelect/Next"))));
  EXPECT_TRUE(shown(&part(levelButton(static_cast<int>(pageCount), levels.back()))));
  tap(part(pick("LevelSelect/Back")));
  EXPECT_TRUE(shown(&part(pick("MainMenu"))));
  tap(part(pick("MainMenu/WithDots")));
  // The level select comes back on the page it was left on, so it takes as many taps on Previous
  // as it took on Next. A tap on a hidden arrow would fail the test.
  for (size_t i = 1; i < pageCount; ++i) tap(part(pick("LevelSelect/Previous")));
  EXPECT_FALSE(shown(&part(pick("LevelSelect/Previous"))));

  tap(part(levelButton(1, 51)));  // closed: only the click
  engine->runFrames(3);
  // No level play scene has started, so the chooser is still there for the next tap.
  EXPECT_EQ(GameController::Instance(*engine), nullptr);
  tap(part(levelButton(1, 50)));
  engine->runFrames(4);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), 50) << "the level's own number, not its button's place";
  ASSERT_NE(GameController::Instance(*engine), nullptr);
  EXPECT_EQ(GameController::Instance(*engine)->levelSceneName(), "Level 50");
}

}  // namespace
}  // namespace tarvolo
