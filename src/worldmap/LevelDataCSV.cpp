/*
 * Turns one line of the current world's level table into the details a level window shows. The
 * world code in the preferences picks the table, the line is parsed into rows, and the cells are
 * then checked in turn. An unknown objective ends the read with the details still unusable, while
 * a bad amount or a missing challenge mark is logged and leaves the default. Each read replaces
 * the rows kept in the component.
 */
#include "worldmap/LevelDataCSV.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "progress/SaveKeys.h"
#include "worldmap/CSVReader.h"

namespace tarvolo {

namespace {

constexpr std::array<const char*, 5> kObjectiveTypes = {"ORB", "ENEMY", "DISTANCE", "RINGS", "SCORE"};

// The match is exact: "orb" is refused.
bool isObjectiveType(const std::string& type) {
  for (const char* known : kObjectiveTypes) {
    if (type == known) return true;
  }
  return false;
}

std::string describeCell(const CsvValue& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return "'" + *text + "'";
  return fmt::format("{}", std::get<double>(value));
}

}  // namespace

const char* LevelDataCSV::tableFor(int worldCode) {
  if (worldCode == keys::kCyberWorld) return kCyberTable;
  if (worldCode == keys::kAlienWorld) return kAlienTable;
  return kRegularTable;
}

CsvRows LevelDataCSV::readLevelCSV(int levelToRead) {
  const char* table = tableFor(prefs().getInt(keys::CurrentWorld));
  // levelToRead + 1 cannot overflow: the largest level has no line anyway.
  const int end = levelToRead < std::numeric_limits<int>::max() ? levelToRead + 1 : levelToRead;
  data = CSVReaderShort::Read(engine().assets(), table, levelToRead, end);
  return data;
}

LevelDetails LevelDataCSV::readLevelDetails(int level) {
  LevelDetails details;
  const CsvRows rows = readLevelCSV(level);
  const char* table = tableFor(prefs().getInt(keys::CurrentWorld));
  if (rows.empty()) {
    log::warn("Level {} has no row in table {}: its window shows no objective", level, table);
    return details;
  }
  const CsvRow& row = rows.front();
  const std::string* type = csvText(row, "TYPE");
  if (!type || !isObjectiveType(*type)) {
    // Looked up again because csvText gives null both for an absent column and for a number, and
    // the log tells them apart.
    auto it = row.find("TYPE");
    log::warn("Level {} in table {}: TYPE {} is not an objective: its window shows no objective", level, table,
              it == row.end() ? std::string("is missing") : describeCell(it->second));
    return details;
  }
  // Set before the amount is read, so a bad amount still leaves the objective shown.
  details.usable = true;
  details.type = *type;

  auto amount = row.find("AMT");
  // Both bounds below are exclusive: 2147483647.9 passes and truncates to 2147483647, while
  // 2147483648 is refused.
  const std::optional<double> number = csvNumber(row, "AMT");
  // Truncated like a cast, but only where the result exists as an int32.
  if (number && *number > -2147483649.0 && *number < 2147483648.0) {
    details.amount = static_cast<std::int32_t>(std::trunc(*number));
  } else {
    log::warn("Level {} in table {}: AMT {} is not a whole number in range, read as 0", level, table,
              amount == row.end() ? std::string("is missing") : describeCell(amount->second));
  }

  const std::string* challenge = csvText(row, "CHLNG");
  details.challenge = challenge && *challenge == "Y";
  if (!row.contains("CHLNG")) log::warn("Level {} in table {} has no CHLNG: shown as an ordinary level", level, table);
  return details;
}

void LevelDataCSV::reflect(TypeBuilder<LevelDataCSV>&) {}

TARVOLO_COMPONENT(LevelDataCSV);

}  // namespace tarvolo
