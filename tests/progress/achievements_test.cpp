// Achievements: the controller on "AchievementManager" (template
// "AchievementManager") with its targets table, progress and notices, bad
// stored values and a bad table, its life across scene loads, the level
// select's button and window rows (claimed by a tap as a player would), a won
// and a replayed level through "Main", and the labels in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/RunSummary.h"
#include "app/ScriptedShots.h"
#include "level/GameController.h"
#include "level/UIManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "progress/AchievementElement.h"
#include "progress/AchievementRules.h"
#include "progress/AchievementWindowButton.h"
#include "progress/AchievementsControl.h"
#include "progress/SaveKeys.h"
#include "testkit/LabelFit.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"
#include "worldmap/CSVReader.h"
#include "worldmap/LevelSelectFixture.h"

namespace tarvolo {
namespace {

using achievements::typeName;

// Follows achievements from their table of targets to the gem paid for a claim. Progress is added
// through the controller, which stores the sum, compares it with the target of the stored level,
// raises a ready flag and pops a notice; a claim in the level select window pays, clears the count
// and moves the level on. Count, level and flag live in the preferences, so the tests set up a
// situation by writing them and judge it by reading them back. Adverts stand apart from the six
// types listed here: they have no table column and a check of their own.
constexpr AchievementType kCounted[] = {AchievementType::Orb,   AchievementType::Monster, AchievementType::Distance,
                                        AchievementType::Score, AchievementType::Coins,   AchievementType::Rings};

// Three keys hold a type's state: progress towards the current target, the level from 0 to 9, and
// a flag of 0 or 1 for a reward that waits to be claimed.
std::string countKey(AchievementType t) { return keys::achievementCount(typeName(t)); }
std::string levelKey(AchievementType t) { return keys::achievementLevel(typeName(t)); }
std::string readyKey(AchievementType t) { return keys::achievementReady(typeName(t)); }

// A missing object and an object without a Text both give the marker text, so a failed comparison
// prints the path that was not found.
std::string textOf(GameObject& root, const std::string& path) {
  Transform* t = root.transform().find(path);
  Text* text = t ? t->gameObject().getComponent<Text>() : nullptr;
  return text ? text->getText() : "<no label " + path + ">";
}

// The controller from its template, with a notice grid as the level has one.
struct AchievementFixture : ::testing::Test {
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  AchievementsControl* control = nullptr;
  GameObject* grid = nullptr;

  // start is separate from SetUp so that a test can replace the engine and begin again. The
  // wrapper is needed because a fatal assertion inside start leaves start alone, not its caller.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(start()); }
  void start() {
    GameObject* proto = engine->findTemplate("AchievementManager");
    ASSERT_NE(proto, nullptr);
    engine->instantiate(*proto)->setName("AchievementManager");
    GameObject* canvas = testkit::addCanvas(*engine, "Notices");
    // The name must be kept letter for letter: the tests in a level look the scene's own grid up
    // by the same spelling, and nothing here hands this grid to the controller.
    grid = testkit::addUiRect(*engine, *canvas, "Achievements Notifcation Grid", {0.5f, 1}, {0.5f, 1}, {0.5f, 1},
                              {0, -112}, {560, 300});
    engine->runFrames(1);
    control = AchievementsControl::Instance(*engine);
    ASSERT_NE(control, nullptr);
  }
  PreferenceStore& prefs() { return engine->prefs(); }
  int count(AchievementType t) { return prefs().getInt(countKey(t)); }
  int level(AchievementType t) { return prefs().getInt(levelKey(t)); }
  int ready(AchievementType t) { return prefs().getInt(readyKey(t)); }
  // The headers of the notices on show, top first.
  std::vector<std::string> notices() {
    std::vector<std::pair<float, std::string>> shown;
    for (Transform* c : grid->transform().children()) {
      // Notices that are destroyed or switched off can still be among the children and must not
      // count as on show.
      if (c->gameObject().isDestroyed() || !c->gameObject().activeSelf()) continue;
      // y grows upwards, so it is negated to make an ascending sort put the highest first: heights
      // 0 and -60 become the keys 0 and 60.
      shown.emplace_back(-c->gameObject().transform().localPosition().y, textOf(c->gameObject(), "Header"));
    }
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> out;
    for (auto& s : shown) out.push_back(s.second);
    return out;
  }
};

TEST_F(AchievementFixture, TheTargetsAreTheTableOfTenLevels) {
  // The bounds 1 and 11 yield ten rows, so a row's index is the achievement level.
  const CsvRows table = CSVReaderShort::Read(engine->assets(), "Achievements", 1, 11);
  ASSERT_EQ(table.size(), 10u);
  ASSERT_EQ(control->listOfAchievementLists.size(), 6u);
  for (AchievementType t : kCounted) {
    SCOPED_TRACE(typeName(t));
    // The lists are picked by the enum's value, so the order of the counted types and the order of
    // the lists have to stay the same.
    const auto& list = control->listOfAchievementLists[static_cast<std::size_t>(t)];
    ASSERT_EQ(list.size(), 10u);
    for (int lv = 0; lv < 10; ++lv) {
      const auto cell = csvNumber(table[static_cast<std::size_t>(lv)], achievements::columnOf(t));
      ASSERT_TRUE(cell.has_value()) << "level " << lv;
      EXPECT_EQ(list[static_cast<std::size_t>(lv)], static_cast<std::int32_t>(*cell)) << "level " << lv;
      if (lv > 0) {
        // Strictly rising, so that a claim leads to a harder target and not to the same one again.
        EXPECT_GT(list[static_cast<std::size_t>(lv)], list[static_cast<std::size_t>(lv - 1)]);
      }
    }
  }
  // Adverts have no column in the table; their target is 3, here asked for at level 4.
  EXPECT_EQ(control->targetOf(AchievementType::Ads, 4), 3);
  EXPECT_EQ(control->targetOf(AchievementType::Notification, 0), 0);
}

// For each counted type: nothing for 0 or less; 2 short of the target, +5
// stores the whole sum and sets the flag with one notice naming the target of
// the current level; more before the claim counts on without a notice.
TEST_F(AchievementFixture, ReachingATargetSetsTheFlagOnceWithOneNotice) {
  struct Case { AchievementType type; int level; const char* verb; const char* noun; };
  const Case cases[] = {{AchievementType::Orb, 3, "Collect", "Scrolls"},   {AchievementType::Monster, 2, "Defeat", "Enemies"},
                        {AchievementType::Distance, 5, "Travel", "Distance"}, {AchievementType::Score, 9, "Get", "Score"},
                        {AchievementType::Coins, 1, "Collect", "Coins"},      {AchievementType::Rings, 3, "Collect", "Rings"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(typeName(c.type));
    // A fresh engine for each case, so that stored counts and notices of the case before cannot
    // reach this one.
    engine = testkit::makeHeadlessEngine();
    ASSERT_NO_FATAL_FAILURE(start());
    const int target = control->targetOf(c.type, c.level);
    // With a target of 3 or more the starting count, two below it, is still positive.
    ASSERT_GE(target, 3) << "the case needs room below the target";
    prefs().setInt(levelKey(c.type), c.level);
    // With a target of 100 the count goes 98, unchanged by 0 and -4, then 99, then 104 with the
    // notice, then 111 without another.
    prefs().setInt(countKey(c.type), target - 2);
    control->addValuesAndCheckAchievements(c.type, 0);
    control->addValuesAndCheckAchievements(c.type, -4);
    EXPECT_EQ(count(c.type), target - 2);
    control->addValuesAndCheckAchievements(c.type, 1);
    EXPECT_EQ(ready(c.type), 0) << "one short";
    EXPECT_TRUE(notices().empty());
    control->addValuesAndCheckAchievements(c.type, 5);
    EXPECT_EQ(count(c.type), target + 4);
    EXPECT_EQ(ready(c.type), 1);
    // The text names the target and not the sum reached. Its verb differs by type and from the
    // window, whose coin row says "Get" where the notice says "Collect".
    EXPECT_EQ(notices(), std::vector<std::string>{std::string(c.verb) + " " + std::to_string(target) + " " + c.noun});
    control->addValuesAndCheckAchievements(c.type, 7);
    EXPECT_EQ(count(c.type), target + 11);
    EXPECT_EQ(notices().size(), 1u) << "no second notice while the reward waits";
    EXPECT_EQ(level(c.type), c.level) << "only a claim moves the level";
  }
}

TEST_F(AchievementFixture, NoticesStackAndGoAfterAWhile) {
  const int orb = control->targetOf(AchievementType::Orb, 0);
  const int coins = control->targetOf(AchievementType::Coins, 0);
  // Stored counts start at 0, so adding the whole target reaches level 0 in one step.
  control->addValuesAndCheckAchievements(AchievementType::Orb, orb);
  control->addValuesAndCheckAchievements(AchievementType::Coins, coins);
  ASSERT_EQ(notices().size(), 2u);
  std::vector<float> ys;
  for (Transform* c : grid->transform().children()) ys.push_back(c->localPosition().y);
  ASSERT_EQ(ys.size(), 2u);
  // Half a unit of slack on the spacing; abs is used because the order of the children is not what
  // is tested.
  EXPECT_GE(std::abs(ys[0] - ys[1]), control->noticeSpacing - 0.5f) << "the second sits below the first";
  // The lifetime is in seconds and a second has 60 frames; five more frames leave room for the
  // removal.
  engine->runFrames(static_cast<int>(control->noticeLifetime * 60) + 5);
  // Notices must be gone from the grid, not merely hidden, or they would pile up there.
  EXPECT_TRUE(grid->transform().children().empty());
}

TEST_F(AchievementFixture, ThreeAdvertsMakeTheAdsRewardReadyAtEveryCheck) {
  prefs().setInt(countKey(AchievementType::Ads), 2);
  control->checkAdAchievement();
  EXPECT_EQ(ready(AchievementType::Ads), 0);
  EXPECT_TRUE(notices().empty());
  prefs().setInt(countKey(AchievementType::Ads), 3);
  // The advert check adds nothing itself; it compares the count already in the store with the
  // target.
  control->checkAdAchievement();
  EXPECT_EQ(ready(AchievementType::Ads), 1);
  EXPECT_EQ(notices(), std::vector<std::string>{"Watch 3 Ads"});
  control->checkAdAchievement();  // the next won level, still unclaimed
  // Unlike the counted types, adverts pop a new notice at each check while the reward is
  // unclaimed.
  EXPECT_EQ(notices().size(), 2u);
}

TEST_F(AchievementFixture, BadStoredValuesAreLoggedAndRepaired) {
  // The first three numbers are what is stored, the last three what must be read and written back.
  struct Case { const char* what; int storedCount, storedLevel, storedReady, count, level, ready; };
  // Levels run from 0 to 9, so 14 becomes 9 and -3 becomes 0. One value is bad in each case, which
  // is why one log line is expected.
  const Case cases[] = {{"level too high", 4, 14, 0, 4, 9, 0},
                        {"negative level", 4, -3, 0, 4, 0, 0},
                        {"negative count", -50, 2, 0, 0, 2, 0},
                        {"flag out of range", 0, 1, 6, 0, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AchievementType t = AchievementType::Monster;
    prefs().setInt(countKey(t), c.storedCount);
    prefs().setInt(levelKey(t), c.storedLevel);
    prefs().setInt(readyKey(t), c.storedReady);
    // Opened after the writes and anew in each round, so that it holds the messages of this one
    // read.
    log::LogCapture logs;
    const achievements::Stored s = achievements::readStored(prefs(), t);
    EXPECT_EQ(s.count, c.count);
    EXPECT_EQ(s.level, c.level);
    EXPECT_EQ(s.ready, c.ready == 1);
    EXPECT_EQ(logs.count("Achievements: \"Monster"), 1u);
    EXPECT_EQ(count(t), c.count) << "written back";
    EXPECT_EQ(level(t), c.level);
    EXPECT_EQ(ready(t), c.ready);
    // The repaired values are in the store by now, so a second read has nothing to report.
    log::LogCapture again;
    achievements::readStored(prefs(), t);
    EXPECT_EQ(again.count("Achievements:"), 0u) << "reported once";
  }
  // A count near the top of the integers saturates instead of wrapping.
  prefs().setInt(countKey(AchievementType::Score), 2147483000);
  prefs().setInt(readyKey(AchievementType::Score), 1);
  control->addValuesAndCheckAchievements(AchievementType::Score, 5000);
  EXPECT_EQ(count(AchievementType::Score), 2147483647);
}

TEST(AchievementTargets, BadCellsAreLoggedAndTakeTheLevelBefore) {
  AchievementRows rows(10);
  // Targets 3, 6, 9 and so on up to 30, before some of them are spoiled below.
  for (int i = 0; i < 10; ++i) rows[static_cast<std::size_t>(i)]["RINGS"] = 3.0 * (i + 1);
  rows[2].erase("RINGS");       // missing
  rows[4]["RINGS"] = 0;         // would be reached for nothing
  rows[6]["RINGS"] = 7.5;       // not whole
  // Too large is treated differently from the other bad cells: it is cut to the 32-bit maximum and
  // does not take the value before.
  rows[8]["RINGS"] = 1e12;      // beyond 32 bits
  rows.pop_back();              // a row short
  log::LogCapture logs;
  const achievements::Targets t = achievements::targetsFrom(rows, "RINGS");
  // Level 2 repeats the 6 of level 1, level 4 the 12 of level 3 and level 6 the 18 of level 5.
  // Level 8 is cut to the maximum, and level 9, whose row is gone, repeats that.
  const achievements::Targets expected = {3, 6, 6, 12, 12, 18, 18, 24, 2147483647, 2147483647};
  EXPECT_EQ(t, expected);
  EXPECT_EQ(logs.count("Achievements: no RINGS target for level 2"), 1u);
  EXPECT_EQ(logs.count("the RINGS target of level 4 is 0"), 1u);
  EXPECT_EQ(logs.count("the RINGS target of level 6 is 7.5"), 1u);
  EXPECT_EQ(logs.count("the RINGS target of level 8 is"), 1u);
  EXPECT_EQ(logs.count("it is read as 2147483647"), 1u);
  EXPECT_EQ(logs.count("no RINGS target for level 9"), 1u);
  // An empty table: every target 1, each level reported.
  log::LogCapture none;
  // Level 0 has no level before it to copy, so it falls back to 1 and the others repeat that.
  const achievements::Targets ones = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(achievements::targetsFrom({}, "ORB"), ones);
  EXPECT_EQ(none.count("no ORB target"), 10u);
}

TEST(AchievementTargets, ATextCellInTheShippedTableFileIsReported) {
  namespace fs = std::filesystem;
  // The whole asset folder is copied, so the engine finds everything else it loads while the
  // shipped table stays as it is.
  testkit::TempDir content;
  fs::copy(TARVOLO_ASSET_DIR, content.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // The unnamed stream closes at the end of this statement, so the table is complete on disk
  // before the engine is made. Binary mode keeps the line ends exactly as written.
  std::ofstream(content.file("tables/Achievements.csv"), std::ios::binary)
      << "ORB,ENEMY,DISTANCE,SCORE,COINS,RINGS\r\n1,10,100,500,50,3\r\nlots,20,200,900,90,6\r\n";
  auto engine = testkit::makeHeadlessEngine({.assetRoot = content.path()});
  // Opened before the template is instantiated, because the table is read and its errors are
  // logged during that call, without a frame being run.
  log::LogCapture logs;
  GameObject* proto = engine->findTemplate("AchievementManager");
  ASSERT_NE(proto, nullptr);
  engine->instantiate(*proto);
  AchievementsControl* control = AchievementsControl::Instance(*engine);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(logs.count("level 1 column ORB holds 'lots', not a number"), 1u);
  // Level 0 is 1, the word at level 1 repeats it, and the missing rows repeat it again.
  EXPECT_EQ(control->orbAchievementLevels, (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  // The bad word spoils its own column alone: this one reads 10 and 20 and then repeats 20 for the
  // missing rows.
  EXPECT_EQ(control->enemyAchievementLevels, (std::vector<std::int32_t>{10, 20, 20, 20, 20, 20, 20, 20, 20, 20}));
}

TEST(AchievementManagerLife, OneControllerLivesAcrossSceneLoads) {
  auto engine = testkit::makeHeadlessEngine();
  engine->prefs().setInt(keys::FirstTimePlay, 1);
  ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
  engine->runFrames(2);
  AchievementsControl* first = AchievementsControl::Instance(*engine);
  ASSERT_NE(first, nullptr);
  engine->prefs().setInt(keys::CurrentLvl, 1);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
  engine->runFrames(2);
  // Compares the pointers: it has to be the same object and not an equal one, since the first
  // controller outlives the scene it came with.
  EXPECT_EQ(AchievementsControl::Instance(*engine), first) << "the first one lives on";
  EXPECT_EQ(engine->findObjectsOfType<AchievementsControl>().size(), 1u) << "the scene's copy removed itself";
  // The lookup by name must also give the survivor, not a leftover of the copy that came with the
  // second scene.
  GameObject* found = engine->find("AchievementManager");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->getComponent<AchievementsControl>(), first);
}

// ------------------------------------------------------------ the level select

struct AchievementWindow : testkit::LevelSelectFixture {
  GameObject& row(const std::string& kind) { return part("AchievementsWindow/Panel/Rows/" + kind); }
  AchievementElement& element(const std::string& kind) { return *row(kind).getComponent<AchievementElement>(); }
  AchievementWindowButton& windowButton() { return *part("BottomBar/Achievements").getComponent<AchievementWindowButton>(); }
  Image& buttonImage() { return *part("BottomBar/Achievements").getComponent<Image>(); }
  // Asks the badge's own switch and not its parents.
  bool badgeShown() { return part("BottomBar/Achievements/Ready").activeSelf(); }
  void openWindow() {
    ASSERT_NO_FATAL_FAILURE(tap(part("BottomBar/Achievements")));
    engine->runFrames(2);
    ASSERT_EQ(screen->openWindowName(), "achievements");
  }
  bool claimable(const std::string& kind) { return element(kind).claimButton->interactable; }
  // Targets come from the running controller, so the tests hold when numbers in the table change.
  int target(AchievementType t, int lv) { return AchievementsControl::Instance(*engine)->targetOf(t, lv); }
};

TEST_F(AchievementWindow, TheButtonShowsAWaitingRewardAndTheRowsTheirProgress) {
  ASSERT_NO_FATAL_FAILURE(open(3, 4));
  EXPECT_FALSE(windowButton().showsReady());
  EXPECT_FALSE(badgeShown());
  // A copy of the sprite's name, because the image it comes from goes away with the scene loaded
  // below.
  const std::string plain = buttonImage().sprite;
  // A reward became ready elsewhere (a level): the next scene shows it.
  engine->prefs().setInt(levelKey(AchievementType::Coins), 2);
  // Six beyond the target, to see how the row shows a surplus and what the claim does with it.
  engine->prefs().setInt(countKey(AchievementType::Coins), target(AchievementType::Coins, 2) + 6);
  engine->prefs().setInt(readyKey(AchievementType::Coins), 1);
  engine->prefs().setInt(countKey(AchievementType::Orb), 1);
  ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
  engine->runFrames(4);
  // The load replaced the level select, so the pointer set by open must be fetched again before it
  // is used.
  screen = engine->findObjectOfType<LevelSelectUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(windowButton().showsReady());
  EXPECT_TRUE(badgeShown());
  EXPECT_NE(buttonImage().sprite, plain);

  ASSERT_NO_FATAL_FAILURE(openWindow());
  const int coinTarget = target(AchievementType::Coins, 2);
  EXPECT_EQ(textOf(row("Coins"), "Header"), "Get " + std::to_string(coinTarget) + " Coins");
  // The label shows the real count, so a target of 100 would read "106/100", while the slider
  // below stops at its full value of 1.
  EXPECT_EQ(textOf(row("Coins"), "Bar/Count"), std::to_string(coinTarget + 6) + "/" + std::to_string(coinTarget));
  EXPECT_FLOAT_EQ(element("Coins").achivementProgressSlider->value, 1.0f);
  EXPECT_TRUE(claimable("Coins"));
  const int orbTarget = target(AchievementType::Orb, 0);
  EXPECT_EQ(textOf(row("Orb"), "Header"), "Get " + std::to_string(orbTarget) + " Scrolls");
  EXPECT_EQ(textOf(row("Orb"), "Bar/Count"), "1/" + std::to_string(orbTarget));
  EXPECT_FALSE(claimable("Orb"));
  EXPECT_EQ(element("Orb").achievementIcon->sprite, AchievementsControl::Instance(*engine)->iconOf(0));
  EXPECT_EQ(textOf(row("Ads"), "Header"), "Watch 3 Ads");
  EXPECT_EQ(textOf(row("Ads"), "Bar/Count"), "0/3");

  // The claim: one gem, the next level's target from 0, the button plain again.
  ASSERT_NO_FATAL_FAILURE(tap(element("Coins").claimButton->gameObject()));
  // Frames for the labels, the button and the gem display to take over the new values.
  engine->runFrames(2);
  EXPECT_EQ(gems(), 5);
  // The surplus of six is dropped and not carried into the next level.
  EXPECT_EQ(engine->prefs().getInt(countKey(AchievementType::Coins)), 0);
  EXPECT_EQ(engine->prefs().getInt(levelKey(AchievementType::Coins)), 3);
  EXPECT_EQ(engine->prefs().getInt(readyKey(AchievementType::Coins)), 0);
  const int next = target(AchievementType::Coins, 3);
  EXPECT_EQ(textOf(row("Coins"), "Header"), "Get " + std::to_string(next) + " Coins");
  EXPECT_EQ(textOf(row("Coins"), "Bar/Count"), "0/" + std::to_string(next));
  EXPECT_FALSE(claimable("Coins"));
  EXPECT_FALSE(windowButton().showsReady());
  EXPECT_FALSE(badgeShown());
  EXPECT_EQ(textOf(*engine->find("GetAnyGems"), "Panel/Amount"), "+ 1");
  EXPECT_EQ(textOf(*engine->find("TopHud"), "Gems/Count"), "x5");

  // Nothing waits now: a second claim pays nothing.
  log::LogCapture logs;
  // Called directly because the button is disabled by now: the method itself has to check the
  // flag, or a second call would pay again.
  element("Coins").claimAchievement();
  EXPECT_EQ(gems(), 5);
  EXPECT_EQ(engine->prefs().getInt(levelKey(AchievementType::Coins)), 3);
  EXPECT_EQ(logs.count("Coins has no reward waiting"), 1u);
}

TEST_F(AchievementWindow, TheLastLevelCanBeClaimedAgainAndAgain) {
  ASSERT_NO_FATAL_FAILURE(open(3, 0));
  // Level 9 is the last of the ten targets.
  engine->prefs().setInt(levelKey(AchievementType::Rings), 9);
  engine->prefs().setInt(countKey(AchievementType::Rings), target(AchievementType::Rings, 9) + 30);
  engine->prefs().setInt(readyKey(AchievementType::Rings), 1);
  ASSERT_NO_FATAL_FAILURE(openWindow());
  ASSERT_NO_FATAL_FAILURE(tap(element("Rings").claimButton->gameObject()));
  // The level stays at 9, since a 10 would point beyond the table; the same target is simply set
  // again.
  EXPECT_EQ(engine->prefs().getInt(levelKey(AchievementType::Rings)), 9);
  EXPECT_EQ(engine->prefs().getInt(countKey(AchievementType::Rings)), 0) << "progress beyond the target is lost";
  EXPECT_EQ(gems(), 1);
  // Earned again at level 9.
  AchievementsControl* control = AchievementsControl::Instance(*engine);
  // The count began at 0 again after the claim, so it takes the full target to raise the flag once
  // more.
  control->addValuesAndCheckAchievements(AchievementType::Rings, target(AchievementType::Rings, 9));
  EXPECT_EQ(engine->prefs().getInt(readyKey(AchievementType::Rings)), 1);
}

TEST_F(AchievementWindow, ThreeAdvertsMakeTheAdsRowClaimableWhenItShows) {
  ASSERT_NO_FATAL_FAILURE(open(3, 0));
  // Only the count is written, not the flag: opening the window has to run the advert check
  // itself.
  engine->prefs().setInt(countKey(AchievementType::Ads), 3);
  ASSERT_NO_FATAL_FAILURE(openWindow());
  EXPECT_EQ(engine->prefs().getInt(readyKey(AchievementType::Ads)), 1);
  EXPECT_TRUE(claimable("Ads"));
  EXPECT_EQ(textOf(row("Ads"), "Bar/Count"), "3/3");
  ASSERT_NO_FATAL_FAILURE(tap(element("Ads").claimButton->gameObject()));
  EXPECT_EQ(gems(), 1);
  // Adverts start again from 0 after a claim, so three more are needed for the next gem.
  EXPECT_EQ(engine->prefs().getInt(countKey(AchievementType::Ads)), 0);
  EXPECT_EQ(textOf(row("Ads"), "Bar/Count"), "0/3");
  EXPECT_FALSE(claimable("Ads"));
}

// ------------------------------------------------------------------ in a level

struct AchievementsInLevel : ::testing::Test {
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();

  // Plays level 10 of world 1 through "Main" with the launch of the level
  // tests (pressed on the ninja as a player does) until the victory page
  // shows; level 1 is completed, so the first play's opening is over.
  void winLevelTen() {
    engine->prefs().setInt(keys::levelStars(1, keys::StarFamily::Regular), 1);
    engine->prefs().setInt(keys::CurrentLvl, 10);
    engine->prefs().setInt(keys::CurrentWorld, 1);
    ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
    ShotDriver driver({{{-1.711f, -0.891f}, 0}});
    driver.setSkipIntro(true);
    // The manager and its menu are tested for null, because the question is already asked before
    // the first frame has been stepped.
    auto victoryShown = [&] {
      UIManager* ui = UIManager::Instance(*engine);
      return ui && ui->victoryMenu && ui->victoryMenu->activeInHierarchy();
    };
    // The limit of 900 frames ends a shot that does not win, so that the test fails below and does
    // not hang.
    for (int frame = 0; frame < 900 && !victoryShown(); ++frame) {
      // Comes before the step, so that the driver's input is there for the frame it is meant for.
      driver.beforeFrame(*engine);
      engine->step(testkit::kFrame);
    }
    // On a failure the summary of the run is printed, which shows how the level ended up instead
    // of a win.
    ASSERT_TRUE(victoryShown()) << buildRunSummary(*engine, engine->time().frameCount()).dump();
    engine->runFrames(10);
  }
  int count(AchievementType t) { return engine->prefs().getInt(countKey(t)); }
};

TEST_F(AchievementsInLevel, AFirstWinCountsScoreDistanceAndCoinsAReplayOnlyCoins) {
  ASSERT_NO_FATAL_FAILURE(winLevelTen());
  GameController* gc = GameController::Instance(*engine);
  ASSERT_NE(gc, nullptr);
  // Copied into plain numbers, because the controller they come from belongs to the scene and the
  // replay loads that scene anew.
  const int score = gc->scoreTotalThisLevel;
  const int distance = gc->totDist;
  const int coins = UIManager::Instance(*engine)->getCoinsCollected();
  // A score of 0 would make the comparison after the replay pass without showing anything.
  ASSERT_GT(score, 0);
  EXPECT_EQ(count(AchievementType::Score), score);
  EXPECT_EQ(count(AchievementType::Distance), distance);
  EXPECT_EQ(count(AchievementType::Coins), coins);
  EXPECT_EQ(count(AchievementType::Orb), 0);
  EXPECT_EQ(count(AchievementType::Monster), 0) << "a score level counts no enemies";

  // The store still holds the first win, which makes this second run of the same level a replay.
  ASSERT_NO_FATAL_FAILURE(winLevelTen());
  gc = GameController::Instance(*engine);
  const int coinsAgain = UIManager::Instance(*engine)->getCoinsCollected();
  EXPECT_EQ(count(AchievementType::Score), score) << "a replay adds no score";
  EXPECT_EQ(count(AchievementType::Distance), distance);
  // Coins are counted on both runs, so the stored count is the sum of the two.
  EXPECT_EQ(count(AchievementType::Coins), coins + coinsAgain);
}

TEST_F(AchievementsInLevel, AReachedTargetPopsANoticeOnTheVictory) {
  const CsvRows table = CSVReaderShort::Read(engine->assets(), "Achievements", 1, 11);
  ASSERT_FALSE(table.empty());
  const auto scoreTarget = csvNumber(table[0], "SCORE");
  ASSERT_TRUE(scoreTarget.has_value());
  // One below the target of level 0, the level an untouched store stands at, so a single point of
  // score is enough to reach it.
  engine->prefs().setInt(countKey(AchievementType::Score), static_cast<int>(*scoreTarget) - 1);
  // The target for adverts is already met, so winning the level has to run the advert check too.
  engine->prefs().setInt(countKey(AchievementType::Ads), 3);
  ASSERT_NO_FATAL_FAILURE(winLevelTen());
  GameObject* grid = engine->find("Achievements Notifcation Grid");
  ASSERT_NE(grid, nullptr);
  std::vector<std::string> headers;
  // All headers are gathered and then searched, so other notices of the same win and their order
  // do not disturb the test.
  for (Transform* c : grid->transform().children()) headers.push_back(textOf(c->gameObject(), "Header"));
  EXPECT_NE(std::find(headers.begin(), headers.end(),
                      "Get " + std::to_string(static_cast<int>(*scoreTarget)) + " Score"),
            headers.end());
  EXPECT_NE(std::find(headers.begin(), headers.end(), "Watch 3 Ads"), headers.end());
  EXPECT_EQ(engine->prefs().getInt(readyKey(AchievementType::Score)), 1);
}

// ------------------------------------------------------- labels, every language

class AchievementLabelsFit : public ::testing::TestWithParam<const char*> {};

TEST_P(AchievementLabelsFit, RowsAndNoticesFit) {
  auto engine = testkit::makeHeadlessEngineIn(GetParam());
  engine->prefs().setInt(keys::FirstTimePlay, 1);
  for (AchievementType t : kCounted) {
    engine->prefs().setInt(levelKey(t), 9);  // the largest targets
    // Seven digits make the count label about as wide as real play is expected to.
    engine->prefs().setInt(countKey(t), 1234567);
  }
  ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
  engine->runFrames(3);
  LevelSelectUI* screen = engine->findObjectOfType<LevelSelectUI>();
  ASSERT_NE(screen, nullptr);
  screen->openAchievementDetails();
  engine->runFrames(3);
  GameObject* rows = engine->find("LevelInfoCanvas/AchievementsWindow/Panel/Rows");
  ASSERT_NE(rows, nullptr);
  int checked = 0;
  ASSERT_NO_FATAL_FAILURE(testkit::expectLabelsInsideTheirBoxes(*engine, checked, [&](const GameObject& label) {
    // Climbs the parents until it meets the rows, so labels elsewhere on the screen are neither
    // measured nor counted.
    for (const Transform* p = &label.transform(); p; p = p->parent()) {
      if (&p->gameObject() == rows) return true;
    }
    return false;
  }));
  // Six counted types and the adverts make seven rows, with three labels in each: 21.
  EXPECT_EQ(checked, 7 * 3) << "header, count and claim caption of seven rows";

  // The longest notices, in a level.
  engine->prefs().setInt(keys::CurrentLvl, 1);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
  engine->runFrames(2);
  AchievementsControl* control = AchievementsControl::Instance(*engine);
  ASSERT_NE(control, nullptr);
  for (AchievementType t : kCounted) {
    // A type whose flag is already up pops no notice, so the flags are cleared first. The stored
    // counts are still large, and adding 1 is enough to reach the target again.
    engine->prefs().setInt(readyKey(t), 0);
    control->addValuesAndCheckAchievements(t, 1);
  }
  engine->prefs().setInt(countKey(AchievementType::Ads), 3);
  control->checkAdAchievement();
  // Long enough for the notices to take their places and short enough that all seven are still on
  // show.
  engine->runFrames(30);
  GameObject* grid = engine->find("Achievements Notifcation Grid");
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->transform().children().size(), 7u);
  ASSERT_NO_FATAL_FAILURE(testkit::expectLabelsInsideTheirBoxes(*engine, checked, [&](const GameObject& label) {
    // Accepts labels that sit directly in a notice: the label's parent is the notice and the
    // notice's parent is the grid.
    return label.transform().parent() && label.transform().parent()->parent() == &grid->transform();
  }));
  // Seven and not 28: the helper sets the number anew on each call and does not add to the 21 from
  // the window.
  EXPECT_EQ(checked, 7);
}

// The language code becomes the end of the test's name, which gtest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, AchievementLabelsFit, ::testing::Values("en", "fr", "de", "es"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace tarvolo
