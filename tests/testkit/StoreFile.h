#pragma once
// A preference store file as another program sees it: reading a value and
// running SQL through a connection of its own, next to the game's.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

namespace tarvolo::testkit {

// The whole-number value of `key` in the store file; empty when the file or the key is missing.
inline std::optional<long long> storeFileValue(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<long long> value;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

// Runs fixed SQL on the store file; fails the test when it does not run.
inline void runSqlOnStoreFile(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

}  // namespace tarvolo::testkit
