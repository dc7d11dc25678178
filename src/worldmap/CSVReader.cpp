/*
 * Three readers share one path: readTableLines loads the text and hands it to parseCsv, and the
 * readers differ only in line range and cell mode. A failed load travels back as an empty optional
 * and ends as an empty row list, so callers cannot tell it from a table without rows.
 */
#include "worldmap/CSVReader.h"

#include <limits>
#include <optional>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace tarvolo {

std::string csvResourcePath(const std::string& file) { return "tables/" + file + ".csv"; }

namespace {

std::optional<std::string> loadTableText(const Assets& assets, const std::string& file) {
  std::string text;
  std::string error;
  if (!assets.readText(csvResourcePath(file), text, error)) {
    log::error("Table '{}' cannot be read: {}", file, error);
    return std::nullopt;
  }
  return text;
}

CsvRows readTableLines(const Assets& assets, const std::string& file, int iterateStart, int iterateEnd, CsvCells cells) {
  // An empty range needs no file (and logs nothing when it is missing).
  if (iterateStart >= iterateEnd) return {};
  std::optional<std::string> text = loadTableText(assets, file);
  return text ? parseCsv(*text, iterateStart, iterateEnd, cells) : CsvRows{};
}

}  // namespace

CsvRows CSVReaderShort::Read(const Assets& assets, const std::string& file, int iterateStart, int iterateEnd) {
  return readTableLines(assets, file, iterateStart, iterateEnd, CsvCells::NumbersAndText);
}

CsvRows CSVReader::Read(const Assets& assets, const std::string& file) {
  return readTableLines(assets, file, 1, std::numeric_limits<int>::max(), CsvCells::NumbersAndText);
}

CsvRows CSVReaderString::Read(const Assets& assets, const std::string& file) {
  // TextOnly skips number parsing, so a cell 007 stays "007" instead of becoming 7.
  return readTableLines(assets, file, 1, std::numeric_limits<int>::max(), CsvCells::TextOnly);
}

}  // namespace tarvolo
