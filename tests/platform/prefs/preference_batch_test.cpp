// Batches: the changes of one batch reach the file together or not at all,
// reads inside see them, leaving without a commit undoes them, and batches
// nest. The same rules hold for the memory store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "testkit/StoreFile.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

class PreferenceBatchTest : public ::testing::TestWithParam<bool> {
 protected:
  bool onDisk() const { return GetParam(); }
  std::unique_ptr<PreferenceStore> open() {
    return onDisk() ? openPreferenceStore(dir.file("prefs.sqlite")) : makeMemoryPreferenceStore();
  }
  testkit::TempDir dir;
};

TEST_P(PreferenceBatchTest, CommittedChangesLandTogetherAndReadsInsideSeeThem) {
  auto store = open();
  store->setInt("Stars", 1);
  store->setInt("Best", 100);
  {
    PreferenceBatch batch(*store);
    store->setInt("Stars", 3);
    store->setInt("Best", 450);
    store->setString("Time", "42");
    store->deleteKey("Never");
    EXPECT_EQ(store->getInt("Stars"), 3);
    EXPECT_EQ(store->getString("Time"), "42");
    if (onDisk()) {
      // Nothing of the batch is in the file before it commits.
      EXPECT_EQ(testkit::storeFileValue(dir.file("prefs.sqlite"), "Stars"), 1);
      EXPECT_EQ(testkit::storeFileValue(dir.file("prefs.sqlite"), "Best"), 100);
    }
    batch.commit();
  }
  EXPECT_EQ(store->getInt("Stars"), 3);
  EXPECT_EQ(store->getInt("Best"), 450);
  if (onDisk()) {
    store.reset();
    store = open();
    EXPECT_EQ(store->getInt("Stars"), 3);
    EXPECT_EQ(store->getInt("Best"), 450);
    EXPECT_EQ(store->getString("Time"), "42");
  }
}

TEST_P(PreferenceBatchTest, LeavingWithoutCommitUndoesEverything) {
  auto store = open();
  store->setInt("Coins", 10);
  store->setString("Skin", "old");
  {
    PreferenceBatch batch(*store);
    store->setInt("Coins", 0);
    store->deleteAll();
    store->setString("Skin", "new");
    EXPECT_EQ(store->getInt("Coins", -1), -1);
  }
  EXPECT_EQ(store->getInt("Coins"), 10);
  EXPECT_EQ(store->getString("Skin"), "old");
  store->setInt("Gems", 2);  // the next plain write carries nothing of the batch
  if (onDisk()) {
    store.reset();
    store = open();
  }
  EXPECT_EQ(store->getInt("Coins"), 10);
  EXPECT_EQ(store->getString("Skin"), "old");
  EXPECT_EQ(store->getInt("Gems"), 2);
}

TEST_P(PreferenceBatchTest, NestedBatchesJoinTheOutermost) {
  auto store = open();
  store->setInt("A", 1);
  {
    PreferenceBatch outer(*store);
    store->setInt("A", 2);
    {
      PreferenceBatch inner(*store);
      store->setInt("B", 2);
      inner.commit();
    }
    {
      PreferenceBatch dropped(*store);
      store->setInt("A", 99);
      store->setInt("C", 99);
    }  // undoes only its own changes
    EXPECT_EQ(store->getInt("A"), 2);
    EXPECT_EQ(store->getInt("C", -1), -1);
    if (onDisk()) {
      EXPECT_EQ(testkit::storeFileValue(dir.file("prefs.sqlite"), "B"), std::nullopt) << "an inner commit writes nothing yet";
    }
    outer.commit();
  }
  {
    PreferenceBatch outer(*store);
    {
      PreferenceBatch inner(*store);
      store->setInt("B", 7);
      inner.commit();
    }
  }  // the outer rollback takes the inner batch's changes with it
  if (onDisk()) {
    store.reset();
    store = open();
  }
  EXPECT_EQ(store->getInt("A"), 2);
  EXPECT_EQ(store->getInt("B"), 2);
  EXPECT_EQ(store->getInt("C", -1), -1);
}

INSTANTIATE_TEST_SUITE_P(BothStores, PreferenceBatchTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Sqlite" : "Memory"); });

// A batch whose commit cannot write (another program holds the write lock)
// stays whole in memory and is saved whole with the next change.
TEST(PreferenceBatchFile, FailedCommitIsKeptWholeAndSavedLater) {
  testkit::TempDir dir;
  const std::string path = dir.file("prefs.sqlite");
  auto opened = SqlitePreferenceStore::open(path, std::chrono::milliseconds(20));
  ASSERT_EQ(opened.status, SqlitePreferenceStore::OpenStatus::Opened) << opened.reason;
  SqlitePreferenceStore& store = *opened.store;
  store.setInt("Stars", 1);

  sqlite3* locker = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &locker), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  log::LogCapture log;
  {
    PreferenceBatch batch(store);
    store.setInt("Stars", 3);
    store.setInt("Best", 450);
    batch.commit();
  }
  EXPECT_TRUE(log.contains("a batch of 2 preference changes"));
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_EQ(store.getInt("Stars"), 3);
  EXPECT_EQ(testkit::storeFileValue(path, "Stars"), 1);
  EXPECT_EQ(testkit::storeFileValue(path, "Best"), std::nullopt);
  sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(locker);

  store.setInt("Coins", 5);
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_EQ(testkit::storeFileValue(path, "Stars"), 3);
  EXPECT_EQ(testkit::storeFileValue(path, "Best"), 450);
  EXPECT_EQ(testkit::storeFileValue(path, "Coins"), 5);
}

}  // namespace
}  // namespace tarvolo
