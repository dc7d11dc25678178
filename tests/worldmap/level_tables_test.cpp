// The shipped level tables against the shipped level scenes, and the level
// select's reader of them with broken rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "level/Map.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"
#include "worldmap/CSVReader.h"
#include "worldmap/LevelDataCSV.h"

namespace tarvolo {
namespace {

namespace fs = std::filesystem;

// Two groups of tests work here. The first walks the shipped scenes folder, loads each level scene
// in a headless engine, works out type and amount from its Map and compares them with the table
// row, then looks for rows that have no scene. The second writes three small tables into a
// temporary folder and reads them through a LevelDataCSV component, so its results do not depend
// on shipped content. There the stored CurrentWorld decides which table answers, and a LogCapture
// opened before a read shows what that read reported.
constexpr const char* kRegenerateHint = "; run tools/content/make_level_tables.py to rewrite the tables";

// What a level's row must say, from the level's Map.
struct RowObjective {
  std::string type;
  int amount = 0;
};

// ENEMY and RINGS both take their number from enemyAmount, while SCORE uses scoreToReach, so a Map
// with enemyAmount 4 in GetTheRings mode expects RINGS with 4.
RowObjective objectiveOf(const Map& map) {
  switch (map.levelGameMode) {
    case gameMode::MonsterDefeat: return {"ENEMY", map.enemyAmount};
    case gameMode::GetTheRings: return {"RINGS", map.enemyAmount};
    case gameMode::ReachTheDistance: return {"DISTANCE", 1};  // one goal event ends the level
    case gameMode::GetTheOrb: return {"ORB", 1};
    case gameMode::GetTheScore: return {"SCORE", map.scoreToReach};
  }
  // A mode without a case gives an empty type and 0, which fails against any row that has a word
  // in TYPE.
  return {};
}

// The shipped level scenes of one table, by level number.
std::map<int, std::string> shippedLevels(const std::string& suffix) {
  std::map<int, std::string> levels;
  // The whole file name must match, so an empty suffix takes "Level 12.json" but not "Level
  // 12C.json", which belongs to the table with suffix C.
  const std::regex name("Level ([0-9]+)" + suffix + "\\.json");
  for (const auto& entry : fs::directory_iterator(fs::path(Assets::defaultRoot()) / "scenes")) {
    std::smatch m;
    const std::string file = entry.path().filename().string();
    // Cutting the five characters of ".json" turns "Level 12C.json" into "Level 12C", the name the
    // scene loader is given; the captured "12" becomes the key.
    if (std::regex_match(file, m, name)) levels[std::stoi(m[1])] = file.substr(0, file.size() - 5);
  }
  return levels;
}

// Ties a table to the letter that ends its scene names; the regular levels have none.
struct LevelTableFamily {
  const char* name;
  const char* suffix;
};

TEST(LevelTables, EveryShippedLevelHasARowThatAgreesWithItsScene) {
  const LevelTableFamily tables[] = {{LevelDataCSV::kRegularTable, ""}, {LevelDataCSV::kCyberTable, "C"}, {LevelDataCSV::kAlienTable, "D"}};
  // Counted across the three tables so that a scan finding no scenes cannot pass: the loops below
  // would simply not run.
  size_t levelsChecked = 0;
  for (const LevelTableFamily& table : tables) {
    const auto levels = shippedLevels(table.suffix);
    auto engine = testkit::makeHeadlessEngine();
    std::string text, error;
    ASSERT_TRUE(engine->assets().readText(csvResourcePath(table.name), text, error)) << error;
    // Includes the header line, and serves as the upper bound for the search for surplus rows.
    const size_t lines = csv::splitLines(text).size();

    for (const auto& [number, scene] : levels) {
      const std::string where = fmt::format("{} row {} (\"{}.json\")", table.name, number, scene);
      std::string loadError;
      ASSERT_TRUE(engine->scenes().loadSceneNow(scene, LoadSceneMode::Single, &loadError)) << loadError;
      const Map* map = engine->findObjectOfType<Map>();
      ASSERT_NE(map, nullptr) << scene << " has no Map";
      const RowObjective expected = objectiveOf(*map);

      // The range is half-open, so number to number + 1 asks for a single row.
      const CsvRows rows = CSVReaderShort::Read(engine->assets(), table.name, number, number + 1);
      ASSERT_EQ(rows.size(), 1u) << where << " is missing" << kRegenerateHint;
      const CsvRow& row = rows.front();
      // A row whose LV differs from the number asked for could still match in TYPE and AMT, so LV
      // is compared on its own.
      EXPECT_EQ(csvNumber(row, "LV"), number) << where << ": LV" << kRegenerateHint;
      const std::string* type = csvText(row, "TYPE");
      EXPECT_EQ(type ? *type : "(none)", expected.type) << where << ": TYPE, the scene's objective is " << expected.type
                                                        << kRegenerateHint;
      EXPECT_EQ(csvNumber(row, "AMT"), expected.amount)
          << where << ": AMT, the scene's amount is " << expected.amount << kRegenerateHint;
      // The scenes carry no challenge mark: a row must say Y or N.
      const std::string* challenge = csvText(row, "CHLNG");
      // The pointer is tested first because a row without the cell gives null.
      EXPECT_TRUE(challenge && (*challenge == "Y" || *challenge == "N")) << where << ": CHLNG must be Y or N";
      ++levelsChecked;
    }
    // No row for a level that does not ship (the map shows those as to come).
    for (size_t line = 1; line < lines; ++line) {
      const int number = static_cast<int>(line);
      // These numbers were compared with their scenes above; what remains must read as empty.
      if (levels.contains(number)) continue;
      EXPECT_TRUE(CSVReaderShort::Read(engine->assets(), table.name, number, number + 1).empty())
          << table.name << " row " << number << " has no level scene" << kRegenerateHint;
    }
  }
  EXPECT_GE(levelsChecked, 10u) << "world 1 ships levels 1 to 10";
}

// The folder is declared before the engine, so it is destroyed after it and the asset root
// outlives its user. The reader is a plain pointer to a component on an engine object and must not
// be used once the engine is gone.
struct LevelDataCSVTest : ::testing::Test {
  testkit::TempDir dir;
  std::unique_ptr<Engine> engine;
  LevelDataCSV* reader = nullptr;

  // The tables are written before the engine is pointed at the folder. Most Ninja rows carry one
  // fault: 3 is blank, 4 has no LV, 5 has a word as AMT, 6 an unknown type, 7 stops before CHLNG,
  // and 8 has an amount too large for an int.
  LevelDataCSVTest() {
    fs::create_directories(dir.file("tables"));
    write("NinjaLevelData",
          "LV,TYPE,AMT,CHLNG\n"
          "1,SCORE,300,N\n"
          "2,ENEMY,3.9,Y\n"
          "\n"
          ",RINGS,4,N\n"
          "5,ORB,lots,N\n"
          "6,JUMP,2,N\n"
          "7,RINGS,5\n"
          "8,DISTANCE,1e12,N\n");
    write("CyberPunkData", "LV,TYPE,AMT,CHLNG\n1,RINGS,6,N\n");
    write("AlienWorldData", "LV,TYPE,AMT,CHLNG\n1,DISTANCE,1,Y\n");
    engine = testkit::makeHeadlessEngine({.assetRoot = dir.path()});
    reader = engine->createObject("CSVReaderTest")->addComponent<LevelDataCSV>();
  }
  // The temporary stream closes at the end of the statement, so the file is complete on return;
  // binary mode keeps the line ends as written.
  void write(const std::string& table, const std::string& text) {
    std::ofstream(dir.file("tables/" + table + ".csv"), std::ios::binary) << text;
  }
};

TEST_F(LevelDataCSVTest, ReadsTheRowOfTheWorldInForce) {
  struct Case { int world, level; const char* type; int amount; bool challenge; };
  // Worlds 0 and 4 are expected to read the regular table like world 1. The AMT of 3.9 must come
  // out as 3, cut and not rounded to 4.
  const Case cases[] = {
      {0, 1, "SCORE", 300, false}, {1, 2, "ENEMY", 3, true}, {4, 1, "SCORE", 300, false},
      {999, 1, "RINGS", 6, false}, {998, 1, "DISTANCE", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "world " << c.world << ", level " << c.level);
    // One reader serves all cases, so a table held over from the previous world would show up as a
    // wrong type or amount.
    engine->prefs().setInt(keys::CurrentWorld, c.world);
    log::LogCapture captured;
    const LevelDetails details = reader->readLevelDetails(c.level);
    EXPECT_TRUE(details.usable);
    EXPECT_EQ(details.type, c.type);
    EXPECT_EQ(details.amount, c.amount);
    EXPECT_EQ(details.challenge, c.challenge);
    EXPECT_TRUE(captured.lines().empty());
    ASSERT_EQ(reader->data.size(), 1u);
    EXPECT_EQ(csvNumber(reader->data.front(), "LV"), c.level);
  }
}

// A level without a usable row opens without an objective, with one line.
TEST_F(LevelDataCSVTest, LevelWithoutUsableRowIsLoggedOnce) {
  // Besides the faulty rows 3, 4 and 6, this tries 9, just past the last row, 0, where the header
  // stands, a negative number, and the largest int, to which 1 cannot be added without overflow.
  for (int level : {3, 4, 6, 9, 5000, 0, -1, 2147483647}) {
    SCOPED_TRACE(level);
    log::LogCapture captured;
    const LevelDetails details = reader->readLevelDetails(level);
    EXPECT_FALSE(details.usable);
    EXPECT_EQ(details.type, "");
    // The space after the number keeps "Level 3 " from matching a line about level 30.
    EXPECT_EQ(captured.count(fmt::format("Level {} ", level)), 1u);
    EXPECT_EQ(captured.lines().size(), 1u);
  }
  // Level 2 has a usable row in the Ninja table, so a failure here shows that the Cyber table was
  // asked.
  engine->prefs().setInt(keys::CurrentWorld, 999);
  EXPECT_FALSE(reader->readLevelDetails(2).usable) << "the Cyber table has one level";
  EXPECT_TRUE(reader->readLevelCSV(2).empty());
  EXPECT_TRUE(reader->data.empty());
}

TEST_F(LevelDataCSVTest, AmountThatIsNotAWholeNumberInRangeReadsAsZero) {
  // Row 5 holds "lots" and row 8 holds 1e12; both keep their type and lose only the amount.
  for (int level : {5, 8}) {
    log::LogCapture captured;
    const LevelDetails details = reader->readLevelDetails(level);
    EXPECT_TRUE(details.usable) << "the objective is still known";
    EXPECT_EQ(details.amount, 0);
    EXPECT_EQ(captured.count(fmt::format("Level {} in table NinjaLevelData: AMT", level)), 1u);
  }
  log::LogCapture captured;
  // Row 7 ends after AMT, so the missing mark reads as no challenge and is logged, while the
  // amount of 5 stands.
  const LevelDetails noMark = reader->readLevelDetails(7);
  EXPECT_TRUE(noMark.usable);
  EXPECT_EQ(noMark.amount, 5);
  EXPECT_FALSE(noMark.challenge);
  EXPECT_TRUE(captured.contains("Level 7 in table NinjaLevelData has no CHLNG"));
}

TEST_F(LevelDataCSVTest, MissingTableIsReportedAndGivesNoRow) {
  // Removed after the engine and reader exist, so the failure has to be noticed at the read
  // itself.
  fs::remove(dir.file("tables/AlienWorldData.csv"));
  engine->prefs().setInt(keys::CurrentWorld, 998);
  log::LogCapture captured;
  EXPECT_FALSE(reader->readLevelDetails(1).usable);
  EXPECT_TRUE(captured.contains("Table 'AlienWorldData' cannot be read"));
}

}  // namespace
}  // namespace tarvolo
