#pragma once
// The readers of the game's tables: each loads the text resource `file`
// (assets/tables/<file>.csv, read afresh on every call) and parses it with
// the rules of CsvTable.h. A resource that cannot be read is logged and gives
// no rows.
#include <string>

#include "worldmap/CsvTable.h"

namespace tarvolo {

class Assets;

// Where a table's text resource lives under the assets folder.
std::string csvResourcePath(const std::string& file);

// The reader the game uses: the rows of lines iterateStart .. iterateEnd - 1
// only (line n is the n-th data line), numbers as numbers.
class CSVReaderShort {
 public:
  static CsvRows Read(const Assets& assets, const std::string& file, int iterateStart, int iterateEnd);
};

// Every data line, numbers as numbers.
class CSVReader {
 public:
  static CsvRows Read(const Assets& assets, const std::string& file);
};

// Every data line, every cell as text.
class CSVReaderString {
 public:
  static CsvRows Read(const Assets& assets, const std::string& file);
};

}  // namespace tarvolo
