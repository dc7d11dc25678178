// Experience and the ninja rank on the real top bar (template "ui/TopHud"):
// the count over the six star families, the ladder and its skill points,
// the XP bar and its rank-up call, bad stored values, and a won level
// through the level play scene "Main".
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/RunSummary.h"
#include "app/ScriptedShots.h"
#include "level/GameController.h"
#include "level/UIManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "progress/ExperienceLadder.h"
#include "progress/PlayerExpHolder.h"
#include "progress/SaveKeys.h"
#include "testkit/LabelFit.h"
#include "testkit/Testkit.h"
#include "worldmap/LevelSelectFixture.h"

namespace tarvolo {
namespace {

using keys::StarFamily;

// The order serves tests that spread experience over the families: k / 151 picks the family and k
// % 151 the level, so k = 151 is level 0 of NewGamePlus. Six families of 151 levels hold at most
// 906 records.
constexpr StarFamily kFamilies[] = {StarFamily::Regular, StarFamily::NewGamePlus, StarFamily::Cyber,
                                    StarFamily::CyberNewGamePlus, StarFamily::Alien, StarFamily::AlienNewGamePlus};

// The tests write stars into the engine's store, open a top bar and then read both the stored rank
// and points and the labels drawn from them. The bar counts experience when it starts, so stars
// written after openHud() show up only through calculateRank() followed by updateNinjaSlider().
struct RankFixture : ::testing::Test {
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  GameObject* hud = nullptr;

  PreferenceStore& prefs() { return engine->prefs(); }
  // Completes `count` different levels of the regular worlds (1, 2, 3, ...).
  void completeLevels(int count, int firstLevel = 1) {
    // The stars cycle through 1, 2, 3, 1 and so on, so a count that added up stars instead of
    // levels would give a wrong total.
    for (int i = 0; i < count; ++i) prefs().setInt(keys::levelStars(firstLevel + i, StarFamily::Regular), 1 + i % 3);
  }
  // Puts a top bar into the scene and lets it start.
  PlayerExpHolder& openHud() {
    GameObject* proto = engine->findTemplate("ui/TopHud");
    EXPECT_NE(proto, nullptr);
    hud = engine->instantiate(*proto);
    // The first frame lets the bar's components start; rank, points and labels are valid only
    // after it.
    engine->runFrames(1);
    return exp();
  }
  // The hud pointer is not cleared here, so exp(), label(), shown() and bar() may be used again
  // only after the next openHud().
  void closeHud() {
    engine->destroy(hud);
    engine->runFrames(1);
  }
  PlayerExpHolder& exp() { return *hud->getComponent<PlayerExpHolder>(); }
  // A missing object or Text yields a marker holding the path, so a failed comparison names the
  // label that was not found.
  std::string label(const std::string& path) {
    Transform* t = hud->transform().find(path);
    Text* text = t ? t->gameObject().getComponent<Text>() : nullptr;
    return text ? text->getText() : "<no label " + path + ">";
  }
  // A path that does not exist counts as not shown, the same as an inactive object.
  bool shown(const std::string& path) {
    Transform* t = hud->transform().find(path);
    return t && t->gameObject().activeInHierarchy();
  }
  // A real bar value lies between 0 and 1, so -1 marks a missing slider and cannot match an
  // expected value.
  float bar() { return exp().ourXP_Slider ? exp().ourXP_Slider->value : -1.0f; }
  int rank() { return prefs().getInt(keys::NinjaRank); }
  int points() { return prefs().getInt(keys::NinjaSkillPoints); }
  // Unspent points make the bar show its rank-up call instead of the count. Spending them and then
  // refreshing brings the plain "n/m" text back, which is what the tests want to read.
  void spendAllPoints() {
    while (exp().getNinjaSkillPoint() > 0) exp().subNinjaSkillPoint();
    exp().updateNinjaSlider();
  }
};

TEST_F(RankFixture, FreshStoreReadsRankZeroAndNoneOfFive) {
  openHud();
  EXPECT_EQ(label("Rank/Title"), "Ninja Rank 0");
  EXPECT_EQ(label("Rank/Bar/Count"), "0/5 XP");
  EXPECT_FLOAT_EQ(bar(), 0.0f);
  EXPECT_FALSE(shown("Rank/Finger"));
  EXPECT_FALSE(shown("Rank/Glow"));
  // In spite of its name, levelsRemaining holds the experience left over after the last rank
  // reached, not what is still missing.
  EXPECT_EQ(exp().levelsRemaining, 0);
  EXPECT_EQ(exp().ourNinjaRank, 0);
  EXPECT_EQ(rank(), 0);
  EXPECT_EQ(points(), 0);
}

// Each case runs from stars through the count, the granted rank and its points to the label, first
// with the points unspent and then with all of them spent.
TEST_F(RankFixture, TheLadderTurnsExperienceIntoRankAndPoints) {
  // Entry i takes rank i to i + 1: 5, 8, 10, 12, 13, 14, then 15 nineteen times.
  struct Case { int xp, rank, remaining; const char* bar; };
  // The first six steps add up to 62, which is rank 6. Eighteen steps of 15 more give 332 for rank
  // 24, and one more gives 347 for rank 25, the top. The cases sit on a threshold or just below
  // one: 12 XP is 5 for rank 1 plus 7 of the next 8. Past the top the surplus is still counted, as
  // 400 - 347 = 53.
  const Case cases[] = {{4, 0, 4, "4/5 XP"},    {5, 1, 0, "0/8 XP"},    {12, 1, 7, "7/8 XP"},  {13, 2, 0, "0/10 XP"},
                        {62, 6, 0, "0/15 XP"},  {76, 6, 14, "14/15 XP"}, {332, 24, 0, "0/15 XP"},
                        {347, 25, 0, "Top Rank"}, {400, 25, 53, "Top Rank"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.xp << " XP");
    // A stored rank is not granted twice. Without the clearing, the 12 XP case would find rank 1
    // already stored by the 5 XP case and its point already spent, and would read 0 points instead
    // of 1.
    prefs().deleteAll();
    // Levels 0 to 150 of one family, then of the next.
    for (int k = 0; k < c.xp; ++k) prefs().setInt(keys::levelStars(k % 151, kFamilies[k / 151]), 3);
    EXPECT_EQ(experience::countExperience(prefs()), c.xp);
    openHud();
    EXPECT_EQ(rank(), c.rank);
    EXPECT_EQ(points(), c.rank) << "one point for each rank reached";
    EXPECT_EQ(exp().levelsRemaining, c.remaining);
    EXPECT_EQ(label("Rank/Title"), "Ninja Rank " + std::to_string(c.rank));
    // At rank 0 no point was granted, so the bar has nothing to call for and shows the count at
    // once.
    if (c.rank > 0) {
      EXPECT_EQ(label("Rank/Bar/Count"), "Rank Up!");
    }
    spendAllPoints();
    EXPECT_EQ(label("Rank/Bar/Count"), c.bar);
    closeHud();
  }
}

// Follows one rank-up through its whole life: just short of it, granted by a recount, still
// pending after the bar is built again, and ended by spending the point.
TEST_F(RankFixture, FiveLevelsReachRankOneAndTheBarCallsUntilThePointIsSpent) {
  completeLevels(4);
  PlayerExpHolder& holder = openHud();
  EXPECT_EQ(label("Rank/Bar/Count"), "4/5 XP");
  EXPECT_FLOAT_EQ(bar(), 0.8f);

  // A fifth level is won: the victory recounts once its stars are saved.
  log::LogCapture logs;
  // Starts at level 5 because levels 1 to 4 already have stars; writing one of those again would
  // leave the count at 4.
  completeLevels(1, 5);
  // calculateRank() recounts the stars and stores the new rank and point, and updateNinjaSlider()
  // then draws from that, so the order matters.
  holder.calculateRank();
  holder.updateNinjaSlider();
  EXPECT_EQ(rank(), 1);
  EXPECT_EQ(points(), 1);
  EXPECT_EQ(logs.count("skill point added"), 1u);
  EXPECT_EQ(label("Rank/Title"), "Ninja Rank 1");
  EXPECT_EQ(label("Rank/Bar/Count"), "Rank Up!");
  // The bar is full while a point waits, although the progress towards rank 2 is 0 of 8.
  EXPECT_FLOAT_EQ(bar(), 1.0f);
  EXPECT_TRUE(shown("Rank/Finger"));
  EXPECT_TRUE(shown("Rank/Glow"));
  ASSERT_TRUE(holder.sliderAnimator);
  EXPECT_TRUE(holder.sliderAnimator->enabled());

  // The call stays through restarts: the rank is granted once.
  closeHud();
  // This is a new bar, so the holder reference from above is dead and the lines below go through
  // exp().
  openHud();
  EXPECT_EQ(points(), 1);
  EXPECT_EQ(label("Rank/Bar/Count"), "Rank Up!");

  // The abilities page spends it, then refreshes the bar.
  exp().subNinjaSkillPoint();
  exp().updateNinjaSlider();
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(label("Rank/Bar/Count"), "0/8 XP");
  EXPECT_FLOAT_EQ(bar(), 0.0f);
  EXPECT_FALSE(shown("Rank/Finger"));
  EXPECT_FALSE(shown("Rank/Glow"));
}

TEST_F(RankFixture, OneExperiencePerCompletedLevelAndFamily) {
  // The same level in normal mode and in New Game Plus counts twice; more
  // stars and replays add nothing.
  prefs().setInt(keys::levelStars(7, StarFamily::Regular), 1);
  prefs().setInt(keys::levelStars(7, StarFamily::NewGamePlus), 3);
  EXPECT_EQ(experience::countExperience(prefs()), 2);
  // Raising the stars from 1 to 3 is what a better replay stores; the level was already counted.
  prefs().setInt(keys::levelStars(7, StarFamily::Regular), 3);
  EXPECT_EQ(experience::countExperience(prefs()), 2);

  // All six families, from level 0 to level 150; nothing past it, and no
  // record at 0 or below.
  prefs().deleteAll();
  for (StarFamily f : kFamilies) {
    // Levels 0 and 150 are the two ends of the counted range, so each family adds exactly 2 and
    // six families give 12. The records at 151, and those holding 0 or -2, must add nothing.
    prefs().setInt(keys::levelStars(0, f), 1);
    prefs().setInt(keys::levelStars(150, f), 2);
    prefs().setInt(keys::levelStars(151, f), 3);
    prefs().setInt(keys::levelStars(20, f), 0);
    prefs().setInt(keys::levelStars(21, f), -2);
  }
  EXPECT_EQ(experience::countExperience(prefs()), 12);
  // The level is padded to four digits and the family is a suffix. These texts are the store's
  // keys, so changing the format would cut players off from the stars they have saved.
  EXPECT_EQ(PlayerExpHolder::GetLevelKeyCyber_NGP(12), "Level.0012.StarsCountCYBER_NGP");
  EXPECT_EQ(PlayerExpHolder::GetLevelKeyALIEN(3), "Level.0003.StarsCountALIEN");
}

// Rank and points only follow the count upwards. A lower count moves the bar, but it takes back no
// rank and, when the stars are won again, must not be a second source of points.
TEST_F(RankFixture, ClearedStarsLowerTheBarButNeitherRankNorPoints) {
  completeLevels(16);  // rank 2 with 3 towards rank 3
  openHud();
  spendAllPoints();
  EXPECT_EQ(label("Rank/Bar/Count"), "3/10 XP");
  // Removes 10 of the 16 levels, leaving levels 11 to 16 and so 6 XP.
  for (int level = 1; level <= 10; ++level) prefs().deleteKey(keys::levelStars(level, StarFamily::Regular));
  exp().calculateRank();
  exp().updateNinjaSlider();
  EXPECT_EQ(rank(), 2);
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(exp().levelsRemaining, 1);  // 6 XP: rank 1 and 1 towards the next
  EXPECT_EQ(label("Rank/Title"), "Ninja Rank 2");
  // The 1 is left over from the rank that 6 XP is worth, while the 10 is the step that belongs to
  // the stored rank 2. The two come from different ranks here, hence 1/10 and a bar of 0.1.
  EXPECT_EQ(label("Rank/Bar/Count"), "1/10 XP");
  EXPECT_FLOAT_EQ(bar(), 0.1f);
}

TEST_F(RankFixture, AJumpOfSeveralRanksIsOneWrite) {
  // The store is torn down in the middle of the jump: nothing of it is kept.
  completeLevels(62);
  GameObject* proto = engine->findTemplate("ui/TopHud");
  ASSERT_NE(proto, nullptr);
  {
    // The bar's own writes fall inside this outer batch. Reads within it already see rank 6 and 6
    // points, and the rollback must drop both together, so no store can end up with a rank but not
    // its points.
    PreferenceBatch outer(prefs());
    hud = engine->instantiate(*proto);
    engine->runFrames(1);
    EXPECT_EQ(rank(), 6);
    EXPECT_EQ(points(), 6);
    outer.rollback();
  }
  // The stars were stored before the batch began; only the jump itself is undone.
  EXPECT_EQ(rank(), 0);
  EXPECT_EQ(points(), 0);
}

TEST_F(RankFixture, BadStoredValuesAreLoggedAndRepairedOnce) {
  struct Case { int storedRank, storedPoints, xp, rank, points; };
  // A rank above the ladder or below 0, and negative points, cannot come from
  // the game's own writes.
  const Case cases[] = {{99, 2, 0, 25, 2}, {-3, 0, 5, 1, 1}, {1, -4, 5, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << c.storedRank << ", points " << c.storedPoints);
    prefs().deleteAll();
    completeLevels(c.xp);
    prefs().setInt(keys::NinjaRank, c.storedRank);
    prefs().setInt(keys::NinjaSkillPoints, c.storedPoints);
    // Opened before the bar because the repair happens, and is logged, while the bar starts.
    log::LogCapture logs;
    openHud();
    EXPECT_EQ(rank(), c.rank);
    EXPECT_EQ(points(), c.points);
    // Stays null for the cases with valid points, which skips the check for that message.
    const char* key = c.storedPoints < 0 ? "\"NinjaSkillPoints\" holds -4" : nullptr;
    // The ladder has 25 steps, so 0 to 25 are the valid ranks. One message, not several, shows
    // that the repaired value was taken up after the first read.
    if (c.storedRank < 0 || c.storedRank > 25) {
      EXPECT_EQ(logs.count("\"NinjaRank\" holds " + std::to_string(c.storedRank)), 1u);
    }
    if (key) {
      EXPECT_EQ(logs.count(key), 1u);
    }
    EXPECT_EQ(label("Rank/Title"), "Ninja Rank " + std::to_string(c.rank));
    closeHud();
  }
  // Spending with no point left keeps 0.
  prefs().deleteAll();
  openHud();
  log::LogCapture logs;
  exp().subNinjaSkillPoint();
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(logs.count("a skill point was spent with none left"), 1u);
}

TEST_F(RankFixture, LabelsAreTranslated) {
  // Replaces the engine the fixture made. This has to come before the stars are written, since
  // prefs() goes through the current engine and the old store is gone with the old engine.
  engine = testkit::makeHeadlessEngineIn("de");
  completeLevels(5);
  openHud();
  EXPECT_EQ(label("Rank/Title"), "Ninja-Rang 1");
  EXPECT_EQ(label("Rank/Bar/Count"), "Aufgestiegen!");
  spendAllPoints();
  EXPECT_EQ(label("Rank/Bar/Count"), "0/8 EP");
}

// ------------------------------------------------------------ in a level

struct RankInLevel : ::testing::Test {
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();

  // Plays `level` of world 1 through "Main" with the launches of the level
  // tests (pressed on the ninja as a player does) until the victory page shows.
  void winLevel(int level, std::vector<Vec2> drags, int frameLimit) {
    // Level 1 always ends up with at least one star, and a higher stored value is kept. It
    // therefore counts as 1 XP in every test here, even one that starts with an empty store.
    engine->prefs().setInt(keys::levelStars(1, StarFamily::Regular),
                           std::max(1, engine->prefs().getInt(keys::levelStars(1, StarFamily::Regular))));
    // Level and world go into the store before the scene loads, because nothing else tells "Main"
    // what to play.
    engine->prefs().setInt(keys::CurrentLvl, level);
    engine->prefs().setInt(keys::CurrentWorld, 1);
    ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
    std::vector<ScriptedShot> shots;
    for (Vec2 d : drags) shots.push_back({d, 0});
    ShotDriver driver(shots);
    driver.setSkipIntro(true);
    // Looks the UI manager up on each call and accepts that it or its menu is not there, so it can
    // be asked on every frame from the first one on.
    auto victoryShown = [&] {
      UIManager* ui = UIManager::Instance(*engine);
      return ui && ui->victoryMenu && ui->victoryMenu->activeInHierarchy();
    };
    // The driver gives its input before the step, so the step of the same frame sees it. The loop
    // ends at the victory page or at the frame limit, whichever comes first.
    for (int frame = 0; frame < frameLimit && !victoryShown(); ++frame) {
      driver.beforeFrame(*engine);
      engine->step(testkit::kFrame);
    }
    ASSERT_TRUE(victoryShown()) << buildRunSummary(*engine, engine->time().frameCount()).dump();
    // Gives the page some frames to bring its labels up to date before a test reads them.
    engine->runFrames(10);
  }
  PlayerExpHolder* holder() {
    GameObject* hud = engine->find("TopHud");
    return hud ? hud->getComponent<PlayerExpHolder>() : nullptr;
  }
  Text* plusOne() {
    PlayerExpHolder* h = holder();
    return h ? h->plusOneXPText.get() : nullptr;
  }
};

TEST_F(RankInLevel, AFifthCompletedLevelRanksUpOnTheVictoryPage) {
  // Four levels are already done and level 10 is not among them, so winning it brings the count to
  // exactly 5, the first rank.
  for (int level = 1; level <= 4; ++level) engine->prefs().setInt(keys::levelStars(level, StarFamily::Regular), 2);
  ASSERT_NO_FATAL_FAILURE(winLevel(10, {{-1.711f, -0.891f}}, 900));
  PlayerExpHolder* h = holder();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->inLv);
  const nlohmann::json s = buildRunSummary(*engine, engine->time().frameCount());
  // The default of -1 makes a field missing from the summary fail instead of passing as 0.
  EXPECT_EQ(s.value("experience", -1), 5) << s.dump();
  EXPECT_EQ(s.value("rank", -1), 1) << s.dump();
  EXPECT_EQ(s.value("skillPoints", -1), 1) << s.dump();
  ASSERT_NE(plusOne(), nullptr);
  EXPECT_TRUE(plusOne()->gameObject().activeInHierarchy());
  // With a point waiting, the label speaks of the ability instead of "+1 XP".
  EXPECT_EQ(plusOne()->getText(), "Unlock New Ability!");
  ASSERT_TRUE(h->expCounter);
  EXPECT_EQ(h->expCounter->getText(), "Rank Up!");

  // Spending the last point in the level hides the call.
  h->subNinjaSkillPoint();
  EXPECT_FALSE(plusOne()->gameObject().activeInHierarchy());
}

TEST_F(RankInLevel, AReplayBringsNoExperienceAndHidesTheLabel) {
  // The level to be played already has its star, so winning it again leaves the count at 1.
  engine->prefs().setInt(keys::levelStars(1, StarFamily::Regular), 1);
  ASSERT_NO_FATAL_FAILURE(winLevel(1, {{-1.966f, 0.527f}}, 600));
  const nlohmann::json s = buildRunSummary(*engine, engine->time().frameCount());
  EXPECT_EQ(s.value("experience", -1), 1) << s.dump();
  EXPECT_EQ(s.value("rank", -1), 0) << s.dump();
  ASSERT_NE(plusOne(), nullptr);
  EXPECT_FALSE(plusOne()->gameObject().activeInHierarchy());
  ASSERT_NE(holder(), nullptr);
  EXPECT_EQ(holder()->expCounter->getText(), "1/5 XP");
}

TEST_F(RankInLevel, AFirstWinAnnouncesOneExperience) {
  ASSERT_NO_FATAL_FAILURE(winLevel(10, {{-1.711f, -0.891f}}, 900));
  ASSERT_NE(plusOne(), nullptr);
  EXPECT_TRUE(plusOne()->gameObject().activeInHierarchy());
  // 2 XP is short of the 5 for rank 1, so no point is waiting and the label shows the plain gain.
  EXPECT_EQ(plusOne()->getText(), "+1 XP");
  EXPECT_EQ(holder()->expCounter->getText(), "2/5 XP");  // level 1 and level 10
}

// ------------------------------------------------- the level select, fitting

using testkit::LevelSelectFixture;

TEST_F(LevelSelectFixture, TappingTheRankOpensTheAbilities) {
  ASSERT_NO_FATAL_FAILURE(open());
  GameObject* hud = engine->find("TopHud");
  ASSERT_NE(hud, nullptr);
  PlayerExpHolder* holder = hud->getComponent<PlayerExpHolder>();
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->inLv);
  ASSERT_TRUE(holder->expCounter);
  EXPECT_EQ(holder->expCounter->getText(), "0/5 XP");
  // Written while the bar is already running, so it takes the explicit recount and refresh below
  // to show them.
  for (int level = 1; level <= 5; ++level) engine->prefs().setInt(keys::levelStars(level, StarFamily::Regular), 3);
  holder->calculateRank();
  holder->updateNinjaSlider();
  ASSERT_TRUE(holder->expCounter);
  EXPECT_EQ(holder->expCounter->getText(), "Rank Up!");
  EXPECT_EQ(engine->prefs().getInt(keys::NinjaSkillPoints), 1);
  Transform* rankPanel = hud->transform().find("Rank");
  ASSERT_NE(rankPanel, nullptr);
  // Makes sure no window is open yet, so that the tap is what opens it.
  ASSERT_FALSE(screen->windowOpen);
  ASSERT_NO_FATAL_FAILURE(tap(rankPanel->gameObject()));
  EXPECT_TRUE(screen->windowOpen);
  EXPECT_EQ(screen->openWindowName(), "abilities");
}

// The rank's labels in each state, on the level play scene's top bar and its
// victory page, stay inside their boxes in every language.
class RankLabelsFit : public ::testing::TestWithParam<const char*> {};

TEST_P(RankLabelsFit, EveryStateFits) {
  struct State { const char* name; int xp, storedRank, points; };
  // Starting the bar still grants what the stars are worth above the stored rank: 5 XP lifts 0 to
  // 1, and 180 XP lifts 12 to 13, since 62 + 7 * 15 = 167. With 347 XP and rank 25 there is
  // nothing left to grant.
  const State states[] = {{"first", 0, 0, 0}, {"rank up", 5, 0, 0}, {"mid ladder", 180, 12, 0}, {"top", 347, 25, 0}};
  for (const State& state : states) {
    SCOPED_TRACE(state.name);
    auto engine = testkit::makeHeadlessEngineIn(GetParam());
    for (int k = 0; k < state.xp; ++k) engine->prefs().setInt(keys::levelStars(k % 151, kFamilies[k / 151]), 3);
    engine->prefs().setInt(keys::NinjaRank, state.storedRank);
    engine->prefs().setInt(keys::NinjaSkillPoints, state.points);
    engine->prefs().setInt(keys::CurrentLvl, 4);
    ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
    engine->runFrames(4);
    GameController* gc = GameController::Instance(*engine);
    ASSERT_NE(gc, nullptr);
    // Opens the victory page directly, so no level has to be won for each state and language.
    gc->showVictoryMenu();
    engine->runFrames(30);
    GameObject* hud = engine->find("TopHud");
    ASSERT_NE(hud, nullptr);
    PlayerExpHolder* holder = hud->getComponent<PlayerExpHolder>();
    ASSERT_TRUE(holder && holder->plusOneXPText && holder->expCounter && holder->playerNinjaRank);
    // Labels are matched by the address of their object, which limits the measuring to these three
    // and leaves the scene's other texts out.
    const GameObject* mine[] = {&holder->plusOneXPText->gameObject(), &holder->expCounter->gameObject(),
                                &holder->playerNinjaRank->gameObject()};
    int checked = 0;
    ASSERT_NO_FATAL_FAILURE(testkit::expectLabelsInsideTheirBoxes(*engine, checked, [&](const GameObject& label) {
      return std::find(std::begin(mine), std::end(mine), &label) != std::end(mine);
    }));
    // Without this count the test would also pass if the filter matched no label at all.
    EXPECT_EQ(checked, 3) << "the rank, the bar's text and the victory's label were measured";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, RankLabelsFit, ::testing::Values("en", "fr", "de", "es"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace tarvolo
