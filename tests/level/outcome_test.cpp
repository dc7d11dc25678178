// The outcome of a level: the victory sequence (once), the stars under the
// right key, the best results, the achievements and experience reached
// through their interfaces, the defeat's heart and pages, the star reveal
// and the run summary.
#include <gtest/gtest.h>

#include "app/RunSummary.h"
#include "audio/SoundManager.h"
#include "level/LevelResultKit.h"
#include "ninja/Skull.h"
#include "platform/scene/Registry.h"
#include "progress/AchievementCounter.h"
#include "progress/ExperienceHolder.h"

namespace tarvolo {
namespace {

using testkit::LevelResultOptions;
using testkit::LevelResultWorld;
using keys::StarFamily;

// Stand-ins for the achievement controller and the experience holder: they
// implement the interfaces the controller looks for and record what they
// were asked.
class RecordingAchievements : public Component, public AchievementCounter {
 public:
  // Kept in call order, because the achievement test compares the whole list, order included.
  std::vector<std::pair<int, int>> added;  // (type, value)
  int adChecks = 0;
  void addValuesAndCheckAchievements(AchievementType type, int value) override {
    added.emplace_back(static_cast<int>(type), value);
  }
  void checkAdAchievement() override { ++adChecks; }
};
TARVOLO_COMPONENT(RecordingAchievements);

class RecordingExpHolder : public Component, public ExperienceHolder {
 public:
  Ref<GameObject> plusOneXPText;
  int skillPoints = 0;
  int rankCalls = 0;
  int sliderCalls = 0;
  int starsWhenRanked = -1;  // the level's stars as calculateRank saw them
  void calculateRank() override {
    ++rankCalls;
    // Read during the call, not after the victory, so a test can tell whether the stars were
    // stored first. A missing key reads as 0, so a remaining -1 means calculateRank was never
    // called.
    starsWhenRanked = prefs().getInt(GameController::GetLevelKey(prefs().getInt(keys::CurrentLvl, 1)));
  }
  void updateNinjaSlider() override { ++sliderCalls; }
  int getNinjaSkillPoint() const override { return skillPoints; }
  GameObject* plusOneXPLabel() const override { return plusOneXPText.get(); }
};
TARVOLO_COMPONENT(RecordingExpHolder);

const StarFamily kFamilies[] = {StarFamily::Regular, StarFamily::NewGamePlus, StarFamily::Cyber,
                                StarFamily::CyberNewGamePlus, StarFamily::Alien, StarFamily::AlienNewGamePlus};

TEST(Victory, StoresTheStarsUnderTheKeyOfTheWorldAndMode) {
  struct Case { int world; int ngp; StarFamily family; const char* event; };
  // World 999 selects the Cyber keys, 998 the Alien keys, and 1 and 3 the regular ones;
  // NewGamePlus then picks the second family of the pair. The three New Game Plus cases share one
  // event name, while the other three have a name each.
  for (Case c : {Case{1, 0, StarFamily::Regular, "level_complete"}, Case{3, 1, StarFamily::NewGamePlus, "NGPlevel_complete"},
                 Case{999, 0, StarFamily::Cyber, "level_completeCyber"},
                 Case{999, 1, StarFamily::CyberNewGamePlus, "NGPlevel_complete"},
                 Case{998, 0, StarFamily::Alien, "level_completeAlien"},
                 Case{998, 1, StarFamily::AlienNewGamePlus, "NGPlevel_complete"}}) {
    SCOPED_TRACE(testing::Message() << "world " << c.world << " ngp " << c.ngp);
    // Built anew for each case, so that stars and events from one case cannot be counted in the
    // next.
    LevelResultWorld w;
    ASSERT_TRUE(w.gc && w.ui);
    PreferenceStore& prefs = w.engine().prefs();
    // Written after the world is built, so the case covers a world and mode that are looked up
    // when the victory is shown.
    prefs.setInt(keys::CurrentWorld, c.world);
    prefs.setInt(keys::NewGamePlus, c.ngp);
    // The argument is the number of ninjas used before the winning one: 0 earns 3 stars, 2 earns 2
    // and 3 earns 1, as the other tests here show.
    w.winAndShowVictory(0);
    // Goes through all six keys, so stars written to a second family as well would fail too, not
    // just stars missing from the right one.
    for (StarFamily f : kFamilies) {
      EXPECT_EQ(prefs.getInt(keys::levelStars(1, f)), f == c.family ? 3 : 0) << keys::levelStars(1, f);
    }
    ASSERT_EQ(w.stats().events().size(), 1u);
    const StatEvent& e = w.stats().events()[0];
    EXPECT_EQ(e.name, c.event);
    EXPECT_EQ(e.data.at("level_index"), StatValue(std::int64_t{1}));
  }
}

TEST(Victory, ShowsTheResultScreenAndAReplayStoresItsOwnStars) {
  LevelResultWorld w;
  ASSERT_TRUE(w.gc && w.ui);
  PreferenceStore& prefs = w.engine().prefs();
  // The stored 3 is higher than the 1 star this win earns, so the check below can tell replacing
  // from keeping the better result.
  prefs.setInt(keys::levelStars(1, StarFamily::Regular), 3);  // won before with the first ninja
  w.winAndShowVictory(3);
  EXPECT_EQ(prefs.getInt(keys::levelStars(1, StarFamily::Regular)), 1) << "the fourth ninja's 1 star replaces the 3";
  for (auto* page : {&w.ui->blackBkDrop, &w.ui->victoryMenu, &w.ui->statsMenu, &w.ui->statsMenuResults, &w.ui->playerGemsObj}) {
    EXPECT_TRUE(w.shown(*page)) << (*page)->name();
  }
  EXPECT_FALSE(w.shown(w.ui->pauseBtn));
  EXPECT_EQ(w.text(w.ui->ninjasUsedTxt), "3");
  EXPECT_EQ(w.stars->ea, 1) << "the reveal shows the stars won";
  EXPECT_EQ(w.engine().time().timeScale(), 1) << "the slow motion is over";
}

TEST(Victory, RunsOnceHoweverOftenItIsAsked) {
  LevelResultWorld w;
  ASSERT_TRUE(w.gc && w.ui);
  GameController& gc = *w.gc;
  gc.getMapScript()->levelGameMode = gameMode::MonsterDefeat;
  // Leaves a combo open with one trick of 100 points. The victory has to close it, and closing it
  // a second time would show in the total.
  gc.ActivateScoreObj(100, {0, 0}, 7, "Wood Tap");
  gc.enemyAmount = 1;
  // Takes away the last monster, which decides a MonsterDefeat level. Three more requests follow:
  // two through startVictoryDisplay and one that starts the routine directly.
  gc.UpdateEnemyAmount();
  gc.startVictoryDisplay();  // the ninja in flight is done
  gc.startVictoryDisplay();  // and something else asks as well
  gc.startRoutine(gc.WaitBeforeDisplayVictory());
  // Already true before any time is stepped, so the flag marks a victory that has begun, not a
  // result screen that has finished opening.
  EXPECT_TRUE(gc.victoryShown());
  // Long enough for a second sequence, had one started, to log its own event and be counted below.
  w.stepSeconds(4);
  EXPECT_EQ(w.stats().count("level_complete"), 1u);
  EXPECT_EQ(gc.scoreTotalThisLevel, 100) << "the running combo is closed once";
  EXPECT_EQ(w.text(w.ui->totalScoreTxt), "100");
}

TEST(Victory, HandsOnTheNextLevelOnlyAwayFromTheChoosersLevel) {
  struct Case { int maxLvl; int nextLvl; };
  // The level won is 1. With MaxLvl also 1, nextLvl stays 0; with MaxLvl 5 it becomes 1 + 1 = 2.
  for (Case c : {Case{0, 0}, Case{5, 2}}) {  // 0: not stored, read as 1
    LevelResultWorld w;
    ASSERT_TRUE(w.gc && w.ui);
    // A case of 0 leaves the key unwritten, so it exercises the fallback value and not a stored 0.
    if (c.maxLvl) w.engine().prefs().setInt(keys::MaxLvl, c.maxLvl);
    w.winAndShowVictory(0);
    EXPECT_EQ(w.ui->nextLvl, c.nextLvl) << "MaxLvl " << c.maxLvl;
  }
}

TEST(BestResults, ANewBestIsStoredAndShowsItsBadge) {
  LevelResultWorld w;
  ASSERT_TRUE(w.gc && w.ui);
  GameController& gc = *w.gc;
  PreferenceStore& prefs = w.engine().prefs();
  using keys::PersonalBest;
  struct Case {
    PersonalBest key;
    int stored;
    int value;
    bool newBest;
  };
  // Score, distance and combo must be strictly higher to count, so 12 against a stored 12 is no
  // new best. Time and ninjas must be lower: 40 beats 50 but not 30.
  const Case cases[] = {
      {PersonalBest::Score, 500, 400, false},  {PersonalBest::Score, 300, 400, true},
      {PersonalBest::Time, 0, 40, true},       // no time stored yet: any time is a best
      {PersonalBest::Time, 30, 40, false},     {PersonalBest::Time, 50, 40, true},
      {PersonalBest::Distance, 12, 12, false}, {PersonalBest::Distance, 11, 12, true},
      {PersonalBest::Combo, 4, 3, false},      {PersonalBest::Combo, 2, 3, true},
      {PersonalBest::NinjaLost, 5, 2, true},   {PersonalBest::NinjaLost, 1, 2, false},
  };
  // Pointers to members, so one loop can reach each badge through w.ui and compare its key with
  // that of the case.
  const std::pair<PersonalBest, Ref<GameObject> UIManager::*> badges[] = {
      {PersonalBest::Score, &UIManager::bestScore}, {PersonalBest::Time, &UIManager::bestTime},
      {PersonalBest::Distance, &UIManager::bestDistance}, {PersonalBest::Combo, &UIManager::bestCombo},
      {PersonalBest::NinjaLost, &UIManager::bestNinjas}};
  // The run's results are set by hand and stay the same for the whole table; what changes from
  // case to case is the stored record.
  gc.scoreTotalThisLevel = 400;
  gc.timeToComplete = 40;
  gc.totDist = 12;
  gc.highestCombo = 3;
  gc.ninjasUsed = 2;
  for (const Case& c : cases) {
    const std::string key = keys::personalBest(1, c.key);
    SCOPED_TRACE(key + " stored " + std::to_string(c.stored));
    // Every other record is unbeatable, so only this one can change.
    prefs.setInt(keys::personalBest(1, PersonalBest::Score), 1000000);
    // 1 and not 0, because a stored time of 0 counts as no record and any time would beat it. For
    // the ninjas further down, 0 is a real record that cannot be beaten.
    prefs.setInt(keys::personalBest(1, PersonalBest::Time), 1);
    prefs.setInt(keys::personalBest(1, PersonalBest::Distance), 1000000);
    prefs.setInt(keys::personalBest(1, PersonalBest::Combo), 1000000);
    prefs.setInt(keys::personalBest(1, PersonalBest::NinjaLost), 0);
    // Has to come after the five writes above, since it replaces the unbeatable value of the one
    // record under test.
    prefs.setInt(key, c.stored);
    // Hidden again for each case, or a badge left over from the case before would pass for a new
    // best.
    for (auto [which, badge] : badges) (w.ui->*badge)->setActive(false);
    gc.detectHighScores();
    EXPECT_EQ(prefs.getInt(key), c.newBest ? c.value : c.stored);
    // Checks all five badges: the one for this record shows if it was beaten, and the other four
    // must stay hidden.
    for (auto [which, badge] : badges) EXPECT_EQ(w.shown(w.ui->*badge), which == c.key && c.newBest);
  }
}

TEST(Achievements, AFirstCompletionCountsTheLevelAndAReplayOnlyItsCoins) {
  LevelResultWorld w;
  ASSERT_TRUE(w.gc && w.ui);
  Engine& e = w.engine();
  // The collaborators are looked up on objects with these names, "AchievementManager" and
  // "TopHud", so both must exist before the victory asks for them.
  auto* achievements = e.createObject("AchievementManager")->addComponent<RecordingAchievements>();
  GameObject* hud = e.createObject("TopHud");
  auto* exp = hud->addComponent<RecordingExpHolder>();
  exp->plusOneXPText = e.createObject("PlusOneXP", &hud->transform());
  GameController& gc = *w.gc;
  gc.getMapScript()->levelGameMode = gameMode::MonsterDefeat;
  // This count from the map script is what gets reported for the monsters: it comes back as the
  // pair {1, 4} below.
  gc.getMapScript()->enemyAmount = 4;
  gc.scoreTotalThisLevel = 900;
  gc.totDist = 23;
  w.winAndShowVictory(0);
  // Types: Orb 0, Monster 1, Distance 2, Score 3, Coins 4, Rings 5.
  EXPECT_EQ(achievements->added, (std::vector<std::pair<int, int>>{{1, 4}, {3, 900}, {2, 23}, {4, 0}}));
  EXPECT_EQ(achievements->adChecks, 1);
  EXPECT_EQ(exp->rankCalls, 1);
  EXPECT_EQ(exp->sliderCalls, 1);
  EXPECT_EQ(exp->starsWhenRanked, 3) << "the rank is computed after the stars are saved";
  EXPECT_TRUE(exp->plusOneXPText->activeSelf()) << "a first completion earns experience";

  // Replays: the label announcing experience goes, unless a skill point waits.
  achievements->added.clear();
  // The victory above has stored stars for the level, so the next checkAchievements() call sees a
  // replay: the monster, score and distance entries are left out and the coins entry {4, 0}
  // remains.
  exp->skillPoints = 1;
  gc.checkAchievements();
  EXPECT_EQ(achievements->added, (std::vector<std::pair<int, int>>{{4, 0}}));
  EXPECT_TRUE(exp->plusOneXPText->activeSelf());
  exp->skillPoints = 0;
  gc.checkAchievements();
  EXPECT_FALSE(exp->plusOneXPText->activeSelf());
  // One check from the victory and one from each of the two replays, so the ad achievement does
  // not depend on a first completion.
  EXPECT_EQ(achievements->adChecks, 3);
}

TEST(Achievements, MissingCollaboratorsAreLoggedOnceAndSkipped) {
  // Created before the world, so that messages logged while the world is being built are captured
  // too.
  log::LogCapture logs;
  LevelResultWorld w;
  ASSERT_TRUE(w.gc && w.ui);
  w.winAndShowVictory(0);
  // Asks a second time, so a message written on each attempt would be counted twice below.
  w.gc->checkAchievements();
  EXPECT_EQ(logs.count("no AchievementsControl on \"AchievementManager\""), 1u);
  EXPECT_EQ(logs.count("no PlayerExpHolder on \"TopHud\""), 1u);
  EXPECT_EQ(w.engine().prefs().getInt(keys::levelStars(1, StarFamily::Regular)), 3) << "the rest of the victory ran";
}

TEST(Defeat, CostsOneHeartAndOffersWhatTheHeartsLeftAllow) {
  struct Case { int hearts; int ngp; int left; bool gameOverMenu; bool cheapOptions; bool noLivesPage; };
  // The hearts go from 3 to 2, 2 to 1 and 1 to 0. The cheap options appear when exactly one heart
  // is left, and with none left the restrictPlay page takes the place of the game over menu. The
  // last case also runs in New Game Plus to cover the other event name.
  for (Case c : {Case{3, 0, 2, true, false, false}, Case{2, 0, 1, true, true, false}, Case{1, 1, 0, false, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.hearts << " hearts");
    LevelResultWorld w({.hearts = c.hearts});
    ASSERT_TRUE(w.gc && w.ui);
    PreferenceStore& prefs = w.engine().prefs();
    prefs.setInt(keys::CurrentLvl, 4);  // from level 4 on the ninjas are counted
    prefs.setInt(keys::NewGamePlus, c.ngp);
    GameController& gc = *w.gc;
    // Down to the last ninja, so the single update that follows uses it up and loses the level.
    gc.lifeTotal = 1;
    gc.UpdateLifeTotal();
    ASSERT_TRUE(gc.GameOver());
    EXPECT_EQ(prefs.getInt(keys::PlayerLives), c.left);
    EXPECT_EQ(w.shown(w.ui->gameOverMenu), c.gameOverMenu);
    EXPECT_EQ(w.shown(w.ui->gameOverTwoLifeOption), c.cheapOptions);
    EXPECT_EQ(w.shown(w.ui->skipLvAdOption), c.cheapOptions);
    EXPECT_EQ(w.shown(w.ui->restrictPlay), c.noLivesPage);
    EXPECT_TRUE(w.shown(w.ui->blackBkDrop));
    EXPECT_TRUE(w.shown(w.ui->playerGemsObj));
    EXPECT_FALSE(w.shown(w.ui->pauseBtn));
    // A defeat logs exactly one event, named after the level: "Lv4" for level 4, with NGP in front
    // in New Game Plus. The key of its value takes the same prefix.
    ASSERT_EQ(w.stats().events().size(), 1u);
    const StatEvent& e = w.stats().events()[0];
    EXPECT_EQ(e.name, c.ngp ? "NGPLv4" : "Lv4");
    EXPECT_EQ(e.data.at(c.ngp ? "NGPLifeLost" : "LifeLost"), StatValue(std::int64_t{1}));
    // Gives a delayed victory time to appear, so the check does not pass merely by looking too
    // early.
    w.stepSeconds(2);
    EXPECT_FALSE(gc.victoryShown());
  }
}

TEST(Defeat, PagesCloseAndTheMinusLifePageReplacesTheGameOverMenu) {
  LevelResultWorld w({.hearts = 2});
  ASSERT_TRUE(w.gc && w.ui);
  w.engine().prefs().setInt(keys::CurrentLvl, 4);
  w.gc->lifeTotal = 1;
  w.gc->UpdateLifeTotal();
  ASSERT_TRUE(w.shown(w.ui->gameOverMenu));
  // The menu and the gems display give way to the new page, while the backdrop stays up because
  // that page needs it as well.
  w.gc->showMinusLifePage();
  EXPECT_FALSE(w.shown(w.ui->gameOverMenu));
  EXPECT_FALSE(w.shown(w.ui->playerGemsObj));
  EXPECT_TRUE(w.shown(w.ui->minusOnigiriPage));
  EXPECT_TRUE(w.shown(w.ui->blackBkDrop));

  // Opened by hand, since a defeat with one heart left shows the menu and not this page. The gems
  // display was hidden by showMinusLifePage(), so it is shown again to prove that closing hides
  // it.
  w.ui->restrictPlay->setActive(true);
  w.ui->playerGemsObj->setActive(true);
  w.gc->closeRestrictPlay();
  EXPECT_FALSE(w.shown(w.ui->restrictPlay));
  EXPECT_FALSE(w.shown(w.ui->blackBkDrop));
  EXPECT_FALSE(w.shown(w.ui->playerGemsObj));
}

TEST(StarReveal, ShowsOneStarPerDelayWithAChime) {
  auto engine = testkit::makeHeadlessEngine();
  NullAudio& audio = *NullAudio::of(engine->audio());
  if (GameObject* sound = engine->findTemplate("PersistentSoundManager")) engine->instantiate(*sound);
  GameObject* root = engine->createObject("Stars");
  auto* reveal = root->addComponent<starFxController>();
  for (int i = 0; i < 3; ++i) reveal->starFX.emplace_back(engine->createObject("Star", &root->transform()));
  reveal->delay = 0.5f;
  // Asks for two of the three stars, which leaves one that must never appear.
  reveal->ea = 2;
  engine->step(testkit::kFrame);
  EXPECT_EQ(starFxController::myStarFxController(*engine), reveal);
  // Drops anything played during the setup, so the count further down holds the chimes alone.
  audio.clearEvents();
  auto shown = [&] {
    int n = 0;
    for (auto& s : reveal->starFX) n += s->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_EQ(shown(), 0);
  auto stepSeconds = [&](float s) {
    // Turns seconds into whole frames; adding 0.5 before the cast rounds to the nearest, so 0.55
    // seconds become 33 frames even if the product falls slightly short of 33.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) engine->step(testkit::kFrame);
  };
  // The extra 0.05 puts the checks just behind the moments a star is due: the looks at 0.55 and
  // 1.05 seconds follow the stars at 0.5 and 1.0.
  stepSeconds(0.55f);
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(reveal->starFX[0]->activeSelf());
  stepSeconds(0.5f);
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(audio.playedClips().size(), 2u) << "one chime per star";
  stepSeconds(0.5f);
  EXPECT_TRUE(reveal->isEnd);
  EXPECT_EQ(reveal->currentEa, 0);
  stepSeconds(1);
  EXPECT_EQ(shown(), 2) << "the third star stays hidden";

  // Puts the reveal back to its state before the first star: all hidden and no longer marked as
  // ended.
  reveal->reset();
  EXPECT_EQ(shown(), 0);
  EXPECT_FALSE(reveal->isEnd);
}

TEST(FirstNinja, IsTheNinjaOfTheLevelDataAndStays) {
  LevelResultWorld w;
  ASSERT_TRUE(w.gc && w.world.ninja);
  EXPECT_EQ(w.gc->firstNinja.get(), w.world.ninja);
  // A second ninja placed under the bow becomes the current one after a step, while firstNinja
  // must keep pointing at the ninja the level began with.
  GameObject* next = w.engine().instantiate(*w.gc->skull, {0, 0}, 0, &w.gc->longBow->transform());
  w.world.step();
  EXPECT_EQ(w.gc->ourCurrentPlayerObj.get(), next->getComponent<Skull>());
  EXPECT_EQ(w.gc->firstNinja.get(), w.world.ninja);
}

TEST(RunSummary, ReportsTheOutcomeAndTheWallet) {
  {
    // The block ends this world before the defeat below builds its own, so the two outcomes share
    // no preferences.
    LevelResultWorld w({.hearts = 2});
    ASSERT_TRUE(w.gc);
    w.engine().prefs().setInt(keys::PlayerTotalGems, 7);
    w.engine().prefs().setInt(keys::PlayerTotalCoins, 120);
    w.gc->scoreTotalThisLevel = 640;
    w.gc->highestCombo = 4;
    w.winAndShowVictory(2);
    auto s = buildRunSummary(w.engine(), 0);
    EXPECT_EQ(s["won"], true);
    EXPECT_EQ(s["stars"], 2);
    EXPECT_EQ(s["score"], 640);
    EXPECT_EQ(s["highestCombo"], 4);
    // A win costs no heart, so the two at the start are still there; the defeat further down
    // leaves 2 - 1 = 1.
    EXPECT_EQ(s["hearts"], 2);
    EXPECT_EQ(s["gems"], 7);
    EXPECT_EQ(s["coins"], 120);
    // A lower bound, because the level clock runs with the stepped time and the exact second is
    // not what this test is about.
    EXPECT_GE(s["timeToComplete"].get<int>(), 1);
    EXPECT_EQ(s["totDist"], 0);
  }
  {
    LevelResultWorld w({.hearts = 2});
    ASSERT_TRUE(w.gc);
    w.engine().prefs().setInt(keys::CurrentLvl, 4);
    w.gc->lifeTotal = 1;
    w.gc->UpdateLifeTotal();
    auto s = buildRunSummary(w.engine(), 0);
    EXPECT_EQ(s["won"], false);
    EXPECT_EQ(s["stars"], 0);
    EXPECT_EQ(s["hearts"], 1);
  }
}

}  // namespace
}  // namespace tarvolo
