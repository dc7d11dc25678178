#pragma once
// The level select's reader of the level tables (on "CSVReaderTest"): the
// row of one level from the table of the world in force.
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "worldmap/CsvTable.h"

namespace tarvolo {

// What the level window shows of a level's row.
struct LevelDetails {
  // False when the level has no row, or its row names no known objective:
  // the window then shows no objective picture (the reason is logged once).
  bool usable = false;
  std::string type;         // "ORB", "ENEMY", "DISTANCE", "RINGS" or "SCORE" when usable
  std::int32_t amount = 0;  // "AMT" truncated; 0 when it is not a usable number (logged)
  bool challenge = false;   // "CHLNG" is "Y"
};

class LevelDataCSV : public Component {
 public:
  static constexpr const char* kRegularTable = "NinjaLevelData";
  static constexpr const char* kCyberTable = "CyberPunkData";
  static constexpr const char* kAlienTable = "AlienWorldData";

  CsvRows data;  // the rows of the last read

  // The table of a world code: 999 Cyber, 998 Alien, any other regular.
  static const char* tableFor(int worldCode);

  // The row of level `levelToRead` (line levelToRead of the world's table),
  // kept in `data` too: one row, or none when the level has no usable line.
  CsvRows readLevelCSV(int levelToRead);
  // The same row, read for the level window.
  LevelDetails readLevelDetails(int level);

  static void reflect(TypeBuilder<LevelDataCSV>& t);
};

}  // namespace tarvolo
