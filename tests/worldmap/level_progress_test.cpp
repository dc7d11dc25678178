// The star records and the rules on them: one key per level and family, the
// unlock rule in the family in force, and completing a level from the map.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/SaveKeys.h"
#include "worldmap/LevelProgress.h"
#include "worldmap/MapProgressManager.h"

namespace tarvolo {
namespace {

using keys::StarFamily;
using StoredManager = StoredMapProgressManager;

// The store is declared first because the two objects after it are built on it: members are made
// in this order and destroyed in reverse. Both work on the same store, so a test can write through
// one and read through the other.
struct LevelProgressTest : ::testing::Test {
  std::unique_ptr<PreferenceStore> prefs = makeMemoryPreferenceStore();
  StoredMapProgressManager manager{*prefs};
  LevelProgress progress{manager, *prefs};

  // Writes just the two settings that choose the family. `progress` is not told of the change, so
  // its rules have to read the store at each call.
  void inWorld(int world, int newGamePlus = 0) {
    prefs->setInt(keys::CurrentWorld, world);
    prefs->setInt(keys::NewGamePlus, newGamePlus);
  }
};

// Each family's key builder, load and save work on the same key, and only it.
TEST_F(LevelProgressTest, EachFamilyHasItsOwnKeyBuilderLoadAndSave) {
  // One row per family. The key builders are static and fit a std::function; load and save are
  // member pointers and need a manager to be called on.
  struct Family {
    StarFamily family;
    std::function<std::string(int)> key;
    int (StoredManager::*load)(int);
    void (StoredManager::*save)(int, int);
    // The logged text is the key with this directly behind it, so the leading blanks belong to it.
    const char* logNote;
  };
  const std::vector<Family> families = {
      {StarFamily::Regular, StoredManager::GetLevelKey, &StoredManager::LoadLevelStarsCount, &StoredManager::SaveLevelStarsCount, "   for saving"},
      {StarFamily::NewGamePlus, StoredManager::GetLevelKeyNGP, &StoredManager::LoadLevelStarsCountNGP, &StoredManager::SaveLevelStarsCountNGP,
       "   for saving NGP stars"},
      {StarFamily::Cyber, StoredManager::GetLevelKeyCYBER, &StoredManager::LoadLevelStarsCountCYBER, &StoredManager::SaveLevelStarsCountCYBER,
       "   for saving CYBER stars"},
      {StarFamily::CyberNewGamePlus, StoredManager::GetLevelKeyCYBER_NGP, &StoredManager::LoadLevelStarsCountCYBER_NGP,
       &StoredManager::SaveLevelStarsCountCYBER_NGP, "   for saving ngp CYBER stars"},
      {StarFamily::Alien, StoredManager::GetLevelKeyALIEN, &StoredManager::LoadLevelStarsCountALIEN, &StoredManager::SaveLevelStarsCountALIEN,
       "   for saving ALIEN stars"},
      {StarFamily::AlienNewGamePlus, StoredManager::GetLevelKeyALIEN_NGP, &StoredManager::LoadLevelStarsCountALIEN_NGP,
       &StoredManager::SaveLevelStarsCountALIEN_NGP, "   for saving ngp ALIEN stars"},
  };
  // Family i stores i + 1, so the six records of level 7 hold 1 to 6. With six different values,
  // two families sharing a key would show in the second loop.
  for (size_t i = 0; i < families.size(); ++i) {
    const Family& f = families[i];
    SCOPED_TRACE(f.key(7));
    // The manager's own builder has to agree with the shared one, since other code reaches the
    // same record through keys::levelStars.
    EXPECT_EQ(f.key(7), keys::levelStars(7, f.family));
    log::LogCapture captured;
    (manager.*f.save)(7, static_cast<int>(i) + 1);
    EXPECT_TRUE(captured.contains(f.key(7) + f.logNote));
    EXPECT_EQ(prefs->getInt(f.key(7)), static_cast<int>(i) + 1);
    EXPECT_EQ((manager.*f.load)(7), static_cast<int>(i) + 1);
    // A third way to the same record: by family, not by a method of its own.
    EXPECT_EQ(progress.stars(7, f.family), static_cast<int>(i) + 1);
  }
  // Every family wrote its own key: none overwrote another.
  for (size_t i = 0; i < families.size(); ++i) EXPECT_EQ((manager.*families[i].load)(7), static_cast<int>(i) + 1);
  // Formats are stored data: a few exactly, five digits untruncated.
  EXPECT_EQ(StoredManager::GetLevelKey(7), "Level.0007.StarsCount");
  // Shorter numbers are filled with zeros to four digits: 7 gives 0007 and 150 gives 0150.
  EXPECT_EQ(StoredManager::GetLevelKeyCYBER(150), "Level.0150.StarsCountCYBER");
  EXPECT_EQ(StoredManager::GetLevelKey(10000), "Level.10000.StarsCount");
  EXPECT_EQ(StoredManager::GetLevelKeyALIEN_NGP(12345), "Level.12345.StarsCountALIEN_NGP");
}

TEST_F(LevelProgressTest, FamilyInForceFollowsWorldAndNewGamePlus) {
  struct Case { int world, ngp; StarFamily family; };
  // World 999 is Cyber and 998 is Alien; the other worlds here, 0 included, use the regular
  // records. NewGamePlus counts as on for any value but 0, hence the 2 and the -1.
  const Case cases[] = {{0, 0, StarFamily::Regular},       {1, 0, StarFamily::Regular},
                        {7, 2, StarFamily::NewGamePlus},   {999, 0, StarFamily::Cyber},
                        {999, 1, StarFamily::CyberNewGamePlus}, {998, 0, StarFamily::Alien},
                        {998, -1, StarFamily::AlienNewGamePlus}};
  for (const Case& c : cases) {
    inWorld(c.world, c.ngp);
    EXPECT_EQ(progress.family(), c.family) << "world " << c.world << ", NewGamePlus " << c.ngp;
  }
}

TEST_F(LevelProgressTest, LoadsAndSavesKeepValuesAsGiven) {
  manager.SaveLevelStarsCount(3, 3);
  manager.SaveLevelStarsCount(3, 1);  // a lower count replaces a higher one
  EXPECT_EQ(manager.LoadLevelStarsCount(3), 1);
  // Written past the manager, so the value read back shows what loading alone does.
  prefs->setInt(StoredManager::GetLevelKey(4), 17);  // not clamped on reading
  EXPECT_EQ(manager.LoadLevelStarsCount(4), 17);
  EXPECT_EQ(manager.LoadLevelStarsCountNGP(99), 0);  // missing reads as 0
}

TEST_F(LevelProgressTest, ClearLevelProgressForgetsOnlyTheRegularRecord) {
  for (StarFamily f : {StarFamily::Regular, StarFamily::NewGamePlus, StarFamily::Cyber, StarFamily::CyberNewGamePlus,
                       StarFamily::Alien, StarFamily::AlienNewGamePlus}) {
    // All six records of level 5 get stars, so a clear that reached too far would leave a 0 in one
    // of the checks below.
    progress.saveStars(5, f, 2);
  }
  // A neighbour with stars shows that the clear stops at the level asked for.
  progress.saveStars(6, StarFamily::Regular, 2);
  manager.ClearLevelProgress(5);
  EXPECT_EQ(manager.LoadLevelStarsCount(5), 0);
  EXPECT_EQ(manager.LoadLevelStarsCountNGP(5), 2);
  EXPECT_EQ(manager.LoadLevelStarsCountCYBER(5), 2);
  EXPECT_EQ(manager.LoadLevelStarsCountCYBER_NGP(5), 2);
  EXPECT_EQ(manager.LoadLevelStarsCountALIEN(5), 2);
  EXPECT_EQ(manager.LoadLevelStarsCountALIEN_NGP(5), 2);
  EXPECT_EQ(manager.LoadLevelStarsCount(6), 2);

  const std::vector<int> shown = {5, 6};
  // Takes the level numbers to clear. Here too the regular record alone goes: level 5 keeps its
  // two New Game Plus stars.
  progress.ClearAllProgress(shown);
  EXPECT_EQ(manager.LoadLevelStarsCount(6), 0);
  EXPECT_EQ(manager.LoadLevelStarsCountNGP(5), 2);
}

TEST_F(LevelProgressTest, FreshGameOpensLevelOneOfEveryFamilyOnly) {
  // Three worlds in two modes reach all six families, each time with no stars stored.
  for (int world : {1, 999, 998}) {
    for (int ngp : {0, 1}) {
      inWorld(world, ngp);
      SCOPED_TRACE(testing::Message() << "world " << world << ", NewGamePlus " << ngp);
      EXPECT_FALSE(progress.IsLevelLocked(1));
      // Level 0 is open like level 1, with no record behind it.
      EXPECT_FALSE(progress.IsLevelLocked(0));
      EXPECT_TRUE(progress.IsLevelLocked(2));
      EXPECT_TRUE(progress.IsLevelLocked(10000));
    }
  }
}

TEST_F(LevelProgressTest, UnlockLooksAtThePreviousLevelInTheFamilyInForce) {
  // One star on level 4 is enough to open level 5. Level 4 itself stays locked because level 3 has
  // none.
  prefs->setInt(keys::levelStars(4, StarFamily::Regular), 1);
  inWorld(2, 0);
  EXPECT_FALSE(progress.IsLevelLocked(5));
  EXPECT_TRUE(progress.IsLevelLocked(4)) << "only the level before counts";
  inWorld(2, 1);
  EXPECT_TRUE(progress.IsLevelLocked(5)) << "New Game Plus has its own records";

  // Cyber level 2 opens through the Cyber record of level 1 only.
  prefs->setInt(keys::levelStars(1, StarFamily::Regular), 3);
  inWorld(999, 0);
  EXPECT_FALSE(progress.IsLevelLocked(1));
  EXPECT_TRUE(progress.IsLevelLocked(2));
  prefs->setInt(keys::levelStars(1, StarFamily::Cyber), 1);
  EXPECT_FALSE(progress.IsLevelLocked(2));
  inWorld(998, 0);
  EXPECT_TRUE(progress.IsLevelLocked(2)) << "the Alien world keeps its own records";
  // A level whose predecessor has stars counts as reached even with gaps before.
  inWorld(1, 0);
  // Levels 5 to 7 have no stars, and level 9 still opens, because level 8 alone is asked.
  prefs->setInt(keys::levelStars(8, StarFamily::Regular), 2);
  EXPECT_FALSE(progress.IsLevelLocked(9));
}

TEST_F(LevelProgressTest, CompleteLevelKeepsTheLargerRegularCount) {
  // Level 1 needs no earlier stars, so the empty store will do.
  EXPECT_TRUE(progress.CompleteLevel(1, 2));
  EXPECT_EQ(manager.LoadLevelStarsCount(1), 2);
  // True says that the completion was accepted, not that the record changed: 1 against a stored 2
  // leaves 2.
  EXPECT_TRUE(progress.CompleteLevel(1, 1));
  EXPECT_EQ(manager.LoadLevelStarsCount(1), 2) << "never lowered";
  EXPECT_TRUE(progress.CompleteLevel(1));
  EXPECT_EQ(manager.LoadLevelStarsCount(1), 3) << "three stars by default";

  // The record written is the regular one, whatever the family in force.
  inWorld(999, 0);
  // Two stars against the regular record of 3 leave it at 3, and the Cyber record stays at 0
  // although that family is in force.
  EXPECT_TRUE(progress.CompleteLevel(1, 2));
  EXPECT_EQ(manager.LoadLevelStarsCountCYBER(1), 0);
  EXPECT_EQ(manager.LoadLevelStarsCount(1), 3);
}

TEST_F(LevelProgressTest, CompleteLevelRefusesBadCountsAndLockedLevels) {
  // One star on level 3 opens level 4, so the refusals below come from the star count and not from
  // the lock.
  manager.SaveLevelStarsCount(3, 1);
  for (int bad : {0, 4, -1}) {
    log::LogCapture captured;
    EXPECT_FALSE(progress.CompleteLevel(4, bad));
    EXPECT_TRUE(captured.contains(fmt::format("Can't complete level 4. Invalid stars count {}.", bad)));
  }
  // The fallback -7 comes back when the key is missing. With a fallback of 0, a stored 0 would
  // look the same as no record.
  EXPECT_EQ(prefs->getInt(StoredManager::GetLevelKey(4), -7), -7) << "nothing stored";

  log::LogCapture captured;
  // Three is a valid count, so this refusal comes from the lock: level 5 has no stars.
  EXPECT_FALSE(progress.CompleteLevel(6, 3));
  EXPECT_TRUE(captured.contains("Can't complete locked level 6."));
  EXPECT_EQ(prefs->getInt(StoredManager::GetLevelKey(6), -7), -7);
}

}  // namespace
}  // namespace tarvolo
