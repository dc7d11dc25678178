/*
 * Converts the parsed table into rows of plain numbers, where a row's index serves as the level
 * number.
 */
#include "worldmap/AchievementTableReader.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "worldmap/CSVReader.h"

namespace tarvolo {

AchievementRows AchievementTableReader::readAchievementTable() {
  const CsvRows rows = CSVReaderShort::Read(engine().assets(), "Achievements", 1, 11);
  AchievementRows out;
  out.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The row is added before its cells are checked, so a row holding only text still takes its
    // place and later levels keep their index.
    AchievementRow& row = out.emplace_back();
    for (const auto& [column, value] : rows[i]) {
      if (const double* number = std::get_if<double>(&value)) {
        row[column] = *number;
      } else {
        log::error("Achievements: level {} column {} holds '{}', not a number", i, column, std::get<std::string>(value));
      }
    }
  }
  return out;
}

void AchievementTableReader::reflect(TypeBuilder<AchievementTableReader>&) {}

TARVOLO_COMPONENT(AchievementTableReader);

}  // namespace tarvolo
