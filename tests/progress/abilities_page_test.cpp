// The abilities page of the level select, played with taps: the tabs, an
// ability's details, learning it for a skill point and its gems, the errors
// (nothing is spent on one), the rank and prerequisite locks, unlocking a
// ninja for gems with its reward screen and skill point, buying a skill
// point, the first-ability tutorial, and stored values that the game's own
// writes cannot produce.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/stats/ScriptedStats.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/SkillIndividual.h"
#include "progress/SkillsMaster.h"
#include "worldmap/LevelSelectFixture.h"

namespace tarvolo {
namespace {

// Plays the abilities page by taps in a headless level select and judges it by its labels, by what
// is visible and by the stored values. openPage fills the store, opens the page and sets the page
// pointer that the lookups below go through, so it has to come before them; the last test does the
// same steps by hand. LearnErrors runs one flow from a table of refusals. Labels show what the
// player is told, while points, gems and stored tell whether something was really spent.
struct AbilitiesPage : testkit::LevelSelectFixture {
  SkillsMaster* page = nullptr;

  // The level select with this store, the page opened from its icon.
  void openPage(int gems, int points, int rank) {
    open(3, gems);
    // Points and rank go into the store before the tap, so that the page finds them when it opens.
    engine->prefs().setInt(keys::NinjaSkillPoints, points);
    engine->prefs().setInt(keys::NinjaRank, rank);
    tap(part("BottomBar/Abilities"));
    engine->runFrames(2);
    page = engine->findObjectOfType<SkillsMaster>();
    // A fatal assertion needs a function returning void, which is why the page is kept in a member
    // and not returned.
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject().activeInHierarchy()) << "the abilities icon opens the page";
  }
  // Paths start at the page, not at the scene. A missing one is recorded as a failure and the
  // page's own object stands in, so the reference stays valid and the test can go on to its other
  // checks.
  GameObject& on(const std::string& path) {
    Transform* t = page->gameObject().transform().find(path);
    if (!t) ADD_FAILURE() << "no '" << path << "' on the page";
    return t ? t->gameObject() : page->gameObject();
  }
  SkillIndividual& ability(const std::string& tree, const std::string& name) {
    auto* a = on("Panel/Trees/" + tree + "/" + name).getComponent<SkillIndividual>();
    EXPECT_NE(a, nullptr);
    return *a;
  }
  void tapAbility(const std::string& tree, const std::string& name) { tap(on("Panel/Trees/" + tree + "/" + name)); }
  void tapLearn() { tap(on("Panel/Ability/Learn")); }
  // Asks about the whole parent chain, so an object that is active itself but sits in a closed
  // panel counts as hidden.
  bool shown(const std::string& path) { return on(path).activeInHierarchy(); }
  std::string text(const std::string& path) { return on(path).getComponent<Text>()->getText(); }
  // Reads the flag on the button, which says nothing about whether the button is visible.
  bool learnEnabled() { return page->learnSkillButton->interactable; }
  int points() { return engine->prefs().getInt(keys::NinjaSkillPoints); }
  int stored(const std::string& key) { return engine->prefs().getInt(key); }
};

TEST_F(AbilitiesPage, OpensOnTheBasicTreeWithItsTitlesAndTheRedPointsLabel) {
  openPage(0, 0, 0);
  EXPECT_EQ(screen->openWindowName(), "abilities");
  EXPECT_TRUE(shown("Panel/Trees/BasicTree"));
  for (const char* tree : {"SamuraiTree", "LegendTree", "CyberTree"}) EXPECT_FALSE(shown(std::string("Panel/Trees/") + tree));
  EXPECT_EQ(text("Panel/Ninja/Title"), "Basic Ninja");
  EXPECT_EQ(text("Panel/Ninja/Subtitle"), "Balanced and Agile");
  EXPECT_EQ(text("Panel/Ability/Name"), "Select An Ability");
  // The colour tag is part of the label's text: red at zero points, green once there is one to
  // spend.
  EXPECT_EQ(text("Panel/PointsAvailable"), "<color=red>Points Available: 0");
  EXPECT_FALSE(shown("Panel/Ability/Learn"));
  EXPECT_FALSE(shown("Panel/Ninja/Unlock")) << "the basic ninja is always owned";
  for (const char* lock : {"Samurai", "Legend", "Cyber"}) EXPECT_TRUE(shown(std::string("Panel/Tabs/") + lock + "/Lock"));
  EXPECT_EQ(page->basicNinjaSkills.size(), 7u);
  for (ninjaType t : kNinjaTypes) EXPECT_EQ(page->skillsOf(t).size(), 7u) << ninjaTypeName(t);
  // The order of the list matters here, since the first entry is where the tutorial begins.
  EXPECT_EQ(page->basicNinjaSkills.front()->abilityKey(), "basicDblJump") << "the tutorial's first ability";

  // A tab can be looked at before its ninja is owned: the cyber tree shows, together with the
  // unlock button and its price.
  tap(on("Panel/Tabs/Cyber"));
  EXPECT_TRUE(shown("Panel/Trees/CyberTree"));
  EXPECT_FALSE(shown("Panel/Trees/BasicTree"));
  EXPECT_EQ(text("Panel/Ninja/Title"), "Cyber Ninja");
  EXPECT_EQ(text("Panel/Ninja/Subtitle"), "Quick and Powerful");
  EXPECT_TRUE(shown("Panel/Ninja/Unlock"));
  EXPECT_EQ(text("Panel/Ninja/Unlock/Price/Amount"), "30");
  EXPECT_TRUE(page->cyberClicked);
  tap(on("Panel/Close"));
  EXPECT_FALSE(screen->windowOpen);
}

TEST_F(AbilitiesPage, LearningSpendsAPointAndTheGemsAndTurnsTheAbilityGreen) {
  openPage(12, 2, 3);
  tapAbility("BasicTree", "DblJump");
  EXPECT_EQ(text("Panel/Ability/Name"), "Double Jump");
  EXPECT_FALSE(shown("Panel/Ability/Price")) << "a free ability shows no price";
  EXPECT_TRUE(shown("Panel/Ability/Learn"));
  EXPECT_EQ(text("Panel/Ability/Learn/Label"), "Learn Ability");
  ASSERT_TRUE(learnEnabled());
  tapLearn();
  EXPECT_EQ(stored("basicDblJump"), 1);
  EXPECT_EQ(points(), 1);
  // The double jump is free, so learning it takes one of the two points and leaves the 12 gems
  // alone.
  EXPECT_EQ(gems(), 12);
  EXPECT_EQ(text("Panel/PointsAvailable"), "<color=green>Points Available: 1");
  EXPECT_EQ(text("Panel/Ability/Learn/Label"), "Learned!");
  EXPECT_FALSE(learnEnabled());
  EXPECT_EQ(on("Panel/Trees/BasicTree/DblJump").getComponent<Image>()->color, SkillIndividual::kLearnedColor);

  // The next one needs the double jump, which is now learned, and costs gems.
  tapAbility("BasicTree", "TripleJump");
  EXPECT_TRUE(shown("Panel/Ability/Price"));
  // The price is read from the ability, so the sums below follow a change of cost as long as it
  // stays between 1 and 12 gems.
  const int price = ability("BasicTree", "TripleJump").abilityCost;
  ASSERT_GT(price, 0);
  EXPECT_EQ(text("Panel/Ability/Price/Amount"), std::to_string(price));
  ASSERT_TRUE(learnEnabled());
  tapLearn();
  EXPECT_EQ(stored("basicTripleJump"), 1);
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(gems(), 12 - price);

  // A learned ability shows as learned and cannot be learned again.
  tapAbility("BasicTree", "DblJump");
  EXPECT_EQ(text("Panel/Ability/Learn/Label"), "Learned!");
  EXPECT_FALSE(learnEnabled());
}

struct ErrorCase {
  const char* name;
  int gems, points;
  const char* tab;  // tab object, or "" for the basic tree
  const char* tree;
  const char* ability;
  const char* message;
};

// AbilitiesPage already brings the gtest Test base, so only the parameter interface is added;
// TestWithParam would bring in a second Test.
class LearnErrors : public AbilitiesPage, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(LearnErrors, ShowTheirTextAndSpendNothing) {
  const ErrorCase& c = GetParam();
  // Rank 25 is the highest the page reads, so a low rank is not what stops these cases.
  openPage(c.gems, c.points, 25);
  // Storing the prerequisites as learned leaves the gems, the points or the ownership as the
  // reason for the refusal.
  engine->prefs().setInt("basicDblJump", 1);
  engine->prefs().setInt("basicHigherScore", 1);
  // The flags were written after the page had opened, so it must look again: tapping a tab does
  // that, and the basic tree, which is already open, is refreshed directly. An empty tab name
  // reads as false through its first character.
  if (*c.tab) tap(on(std::string("Panel/Tabs/") + c.tab));
  else page->refreshAllRequirements();
  tapAbility(c.tree, c.ability);
  tapLearn();
  EXPECT_TRUE(shown("ErrorPanel"));
  EXPECT_EQ(text("ErrorPanel/Panel/Message"), c.message);
  EXPECT_EQ(gems(), c.gems);
  EXPECT_EQ(points(), c.points);
  EXPECT_EQ(stored(keys::ability(ninjaTypeName(ability(c.tree, c.ability).ourNinjaType), c.ability)), 0);
  tap(on("ErrorPanel/Panel/Ok"));
  EXPECT_FALSE(shown("ErrorPanel"));
}

INSTANTIATE_TEST_SUITE_P(
    Page, LearnErrors,
    ::testing::Values(ErrorCase{"PointButTooFewGems", 0, 1, "", "BasicTree", "TripleJump", "Not Enough Gems"},
                      ErrorCase{"GemsButNoPoint", 50, 0, "", "BasicTree", "TripleJump", "Not Enough Skill Points"},
                      ErrorCase{"NinjaNotOwned", 50, 1, "Samurai", "SamuraiTree", "SpikeBreak", "Ninja Not Unlocked"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AbilitiesPage, AnUnlearnedPrerequisiteOrALowRankKeepsAnAbilityGreyAndItsButtonDisabled) {
  // Gems, points and rank are all plentiful, which leaves the missing double jump as the lock
  // under test.
  openPage(50, 3, 25);
  tapAbility("BasicTree", "TripleJump");  // needs the double jump
  EXPECT_FALSE(ability("BasicTree", "TripleJump").canLearn);
  EXPECT_EQ(on("Panel/Trees/BasicTree/TripleJump").getComponent<Image>()->color, SkillIndividual::kLockedColor);
  EXPECT_FALSE(learnEnabled());
  // The direct call goes past the button and its interactable flag, so the page's own method has
  // to refuse.
  page->clickLearnAbility();  // pressed anyway: nothing changes
  EXPECT_EQ(stored("basicTripleJump"), 0);
  EXPECT_EQ(points(), 3);

}

TEST_F(AbilitiesPage, ARankBelowTheAbilitysRankKeepsItLocked) {
  openPage(50, 3, 0);
  auto* first = &ability("BasicTree", "DblJump");
  // Without a required rank above 0, a stored rank of 0 would not be too low and the test would
  // prove nothing.
  ASSERT_GT(first->rankPreReq, 0);
  tapAbility("BasicTree", "DblJump");
  EXPECT_FALSE(first->canLearn) << "rank 0 is below the double jump's rank";
  EXPECT_FALSE(learnEnabled());
}

TEST_F(AbilitiesPage, UnlockingTheLegendNinjaSpendsItsPriceAndGrantsAPointWithNoError) {
  openPage(25, 0, 0);
  tap(on("Panel/Tabs/Legend"));
  EXPECT_EQ(text("Panel/Ninja/Title"), "Legend Ninja");
  EXPECT_EQ(text("Panel/Ninja/Unlock/Price/Amount"), "20");
  tap(on("Panel/Ninja/Unlock"));
  EXPECT_FALSE(shown("ErrorPanel"));
  // The legend ninja is stored, counted and drawn under the old man names, so this key belongs to
  // the tab called Legend.
  EXPECT_EQ(stored(keys::OldManSkinOwned), 1);
  // 25 gems less the price of 20.
  EXPECT_EQ(gems(), 5);
  EXPECT_EQ(points(), 1);
  EXPECT_EQ(text("Panel/PointsAvailable"), "<color=green>Points Available: 1");
  EXPECT_TRUE(shown("RewardScreen"));
  EXPECT_EQ(on("RewardScreen/Panel/Ninja").getComponent<Image>()->sprite, page->oldmanSprite);
  EXPECT_FALSE(shown("Panel/Tabs/Legend/Lock"));
  EXPECT_FALSE(shown("Panel/Ninja/Unlock"));
  EXPECT_EQ(engine->services().scripted()->stats().count("BoughtOldMan"), 1u);
  tap(on("RewardScreen/Panel/Great"));
  EXPECT_FALSE(shown("RewardScreen"));

  // The legend tree can now be learned from; the cyber ninja is still too dear.
  tap(on("Panel/Tabs/Cyber"));
  // The cyber ninja costs 30 and 5 gems are left.
  tap(on("Panel/Ninja/Unlock"));
  EXPECT_TRUE(shown("ErrorPanel"));
  // Purchases use this lower-case wording; learning an ability without enough gems says "Not
  // Enough Gems".
  EXPECT_EQ(text("ErrorPanel/Panel/Message"), "Not enough gems");
  EXPECT_EQ(stored(keys::CyberNinjaSkinOwned), 0);
  EXPECT_EQ(gems(), 5);
  EXPECT_EQ(points(), 1);
}

TEST_F(AbilitiesPage, ASkillPointCostsFifteenGems) {
  // Enough for exactly one point: 16 - 15 leaves 1, so the second tap has to fail and change
  // nothing.
  openPage(16, 0, 0);
  tap(on("Panel/BuyPoint"));
  EXPECT_EQ(points(), 1);
  EXPECT_EQ(gems(), 1);
  EXPECT_EQ(engine->services().scripted()->stats().count("BoughtSkillPoint"), 1u);
  tap(on("Panel/BuyPoint"));
  EXPECT_TRUE(shown("ErrorPanel"));
  EXPECT_EQ(text("ErrorPanel/Panel/Message"), "Not enough gems");
  EXPECT_EQ(points(), 1);
  EXPECT_EQ(gems(), 1);
  seconds(1);  // the bursts have played and gone
  EXPECT_EQ(on("Panel/BuyPoint").transform().find("RewardBurst(Clone)"), nullptr);
}

TEST_F(AbilitiesPage, TheTutorialLeadsFromTheFirstAbilityToTheLearnButtonAndThenToTheSamurai) {
  openPage(0, 1, 1);
  // One finger object is moved from target to target, so this reference holds for the whole test
  // and its parent tells where it points.
  GameObject& finger = *page->tutorialFinger;
  EXPECT_TRUE(finger.activeInHierarchy());
  EXPECT_EQ(finger.transform().parent(), &on("Panel/Trees/BasicTree/DblJump").transform());
  tapAbility("BasicTree", "DblJump");
  EXPECT_EQ(finger.transform().parent(), &on("Panel/Ability/Learn").transform());
  EXPECT_TRUE(finger.activeInHierarchy());
  tapLearn();
  EXPECT_EQ(stored(keys::SkillsTutorialP1), 1);
  // 1 means the finger waits on the samurai tab, 2 that the tab was tapped and the tutorial is
  // over.
  EXPECT_EQ(stored(keys::ClickOnSamTut), 1);
  EXPECT_EQ(finger.transform().parent(), &on("Panel/Tabs/Samurai/Lock").transform());
  EXPECT_TRUE(finger.activeInHierarchy());
  tap(on("Panel/Tabs/Samurai"));
  EXPECT_EQ(stored(keys::ClickOnSamTut), 2);
  EXPECT_FALSE(finger.activeInHierarchy());
}

TEST_F(AbilitiesPage, StoredValuesTheGameCannotWriteAreLoggedAndLoseNothing) {
  // Opened before the page, because the messages are written while the page reads the store.
  log::LogCapture capture;
  // openPage is not used here, since the two flags have to be stored between opening the level
  // select and tapping the icon.
  open(3, 0);
  engine->prefs().setInt(keys::NinjaSkillPoints, -4);
  engine->prefs().setInt("basicDblJump", 7);
  engine->prefs().setInt(keys::SamuraiSkinOwned, 3);
  engine->prefs().setInt(keys::NinjaRank, 400);
  tap(part("BottomBar/Abilities"));
  page = engine->findObjectOfType<SkillsMaster>();
  ASSERT_NE(page, nullptr);
  // -4 is shown as 0 and in the red of an empty purse.
  EXPECT_EQ(text("Panel/PointsAvailable"), "<color=red>Points Available: 0");
  EXPECT_TRUE(capture.contains("\"NinjaSkillPoints\" holds -4"));
  // A flag that is neither 0 nor 1 counts as not learned, and the stored 7 stays as it was.
  EXPECT_FALSE(ability("BasicTree", "DblJump").isLearned);
  EXPECT_TRUE(capture.contains("\"basicDblJump\" holds 7, not a flag"));
  EXPECT_EQ(stored("basicDblJump"), 7) << "left for a later fix";
  EXPECT_TRUE(shown("Panel/Tabs/Samurai/Lock"));
  EXPECT_EQ(stored(keys::SamuraiSkinOwned), 3);
  // 400 is cut to 25 for the page's own use, while the store keeps 400.
  EXPECT_EQ(page->ninjaRank(), 25);
  EXPECT_TRUE(capture.contains("\"NinjaRank\" holds 400"));
  EXPECT_EQ(stored(keys::NinjaRank), 400) << "the rank belongs to the experience holder";
}

}  // namespace
}  // namespace tarvolo
