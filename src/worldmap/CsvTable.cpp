#include "worldmap/CsvTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tarvolo {
namespace csv {

// The splits are written out rather than run through std::regex: the
// library's matcher recurses once per character and rescans the rest of the
// line at every comma, so a long line would overflow the stack. The results
// are those of the patterns "\r\n|\n\r|\n|\r" and
// ",(?=(?:[^"]*"[^"]*")*(?![^"]*"))".

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t begin = 0;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    size_t end = 0;
    if (c == '\r') end = (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    if (c == '\n') end = (i + 1 < text.size() && text[i + 1] == '\r') ? 2 : 1;
    if (end == 0) {
      ++i;
      continue;
    }
    lines.push_back(text.substr(begin, i - begin));
    i += end;
    begin = i;
  }
  lines.push_back(text.substr(begin));
  return lines;
}

std::vector<std::string_view> splitCells(std::string_view line) {
  const size_t quotes = static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
  std::vector<std::string_view> cells;
  size_t begin = 0;
  size_t quotesSeen = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      ++quotesSeen;
    } else if (line[i] == ',' && (quotes - quotesSeen) % 2 == 0) {
      cells.push_back(line.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  cells.push_back(line.substr(begin));
  return cells;
}

std::string cleanCell(std::string_view cell) {
  const size_t first = cell.find_first_not_of('"');
  if (first == std::string_view::npos) return {};
  const size_t last = cell.find_last_not_of('"');
  std::string out(cell.substr(first, last - first + 1));
  std::erase(out, '\\');
  return out;
}

std::optional<double> parseNumber(std::string_view cell) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = cell.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  cell = cell.substr(first, cell.find_last_not_of(kBlanks) - first + 1);
  if (cell.front() == '+') cell.remove_prefix(1);
  // from_chars would also take "inf" and "nan"; a table number starts with a
  // digit or a decimal point after its sign.
  const size_t body = (!cell.empty() && cell.front() == '-') ? 1 : 0;
  if (body >= cell.size()) return std::nullopt;
  const char lead = cell[body];
  if (!(lead >= '0' && lead <= '9') && lead != '.') return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value, std::chars_format::general);
  if (error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace csv

CsvRows parseCsv(std::string_view text, int iterateStart, int iterateEnd, CsvCells cells) {
  CsvRows rows;
  const std::vector<std::string_view> lines = csv::splitLines(text);
  if (lines.size() < 2) return rows;
  const std::vector<std::string_view> header = csv::splitCells(lines[0]);
  // Line 0 is the header, never a row; lines past the end do not exist.
  const long long first = std::max<long long>(iterateStart, 1);
  const long long last = std::min<long long>(iterateEnd, static_cast<long long>(lines.size()));
  for (long long i = first; i < last; ++i) {
    const std::vector<std::string_view> line = csv::splitCells(lines[static_cast<size_t>(i)]);
    if (line.empty() || line.front().empty()) continue;
    CsvRow row;
    for (size_t j = 0; j < std::min(header.size(), line.size()); ++j) {
      std::string value = csv::cleanCell(line[j]);
      std::optional<double> number = cells == CsvCells::NumbersAndText ? csv::parseNumber(value) : std::nullopt;
      row[std::string(header[j])] = number ? CsvValue(*number) : CsvValue(std::move(value));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

CsvRows parseCsv(std::string_view text, CsvCells cells) { return parseCsv(text, 1, std::numeric_limits<int>::max(), cells); }

const std::string* csvText(const CsvRow& row, const std::string& column) {
  auto it = row.find(column);
  return it == row.end() ? nullptr : std::get_if<std::string>(&it->second);
}

std::optional<double> csvNumber(const CsvRow& row, const std::string& column) {
  auto it = row.find(column);
  if (it == row.end()) return std::nullopt;
  if (const double* number = std::get_if<double>(&it->second)) return *number;
  return std::nullopt;
}

}  // namespace tarvolo
