#pragma once
// The game's comma-separated tables (level objectives, achievement targets),
// parsed from text held in memory. The first line names the columns; every
// later line is a row mapping column name to value.
//
// Lines end with CR LF, LF CR, LF or CR (tried in that order at each place).
// A comma splits cells only outside double quotes, that is when an even
// number of '"' follow it up to the end of the line. Data cells are cleaned:
// '"' removed from both ends (any number), then every backslash removed.
// Header cells are taken as split. A line whose first cell is empty gives no
// row but still counts as a line. A row pairs the i-th header cell with the
// i-th cell for i below both counts: extra cells are dropped, missing
// trailing cells leave their columns out of the row.
//
// Nothing here throws or recurses on the input: any text is safe to parse
// (parseCsv is the entry point for fuzzing).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvolo {

// A number cell (the text parses whole as a finite decimal number) or a text.
using CsvValue = std::variant<double, std::string>;
using CsvRow = std::map<std::string, CsvValue>;
using CsvRows = std::vector<CsvRow>;

enum class CsvCells { NumbersAndText, TextOnly };

namespace csv {

// The table's lines, empty ones included; "" gives one empty line.
std::vector<std::string_view> splitLines(std::string_view text);
// The cells of one line, as split (not cleaned); "" gives one empty cell.
std::vector<std::string_view> splitCells(std::string_view line);
// Quotes off both ends, then backslashes out.
std::string cleanCell(std::string_view cell);
// The number a cleaned cell holds: optional surrounding blanks, an optional
// sign, decimal digits with an optional fraction and exponent. Infinities,
// NaN and anything else are not numbers.
std::optional<double> parseNumber(std::string_view cell);

}  // namespace csv

// The rows of lines iterateStart .. iterateEnd - 1 (line 0 is the header, so
// line n is the n-th data line). Lines past the end of the text, and line 0,
// give no row; fewer than two lines give no rows at all.
CsvRows parseCsv(std::string_view text, int iterateStart, int iterateEnd, CsvCells cells = CsvCells::NumbersAndText);
// The rows of every data line.
CsvRows parseCsv(std::string_view text, CsvCells cells = CsvCells::NumbersAndText);

// Entries of a row; null / nothing when the column is absent or holds the
// other kind.
const std::string* csvText(const CsvRow& row, const std::string& column);
std::optional<double> csvNumber(const CsvRow& row, const std::string& column);

}  // namespace tarvolo
