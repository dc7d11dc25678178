#include "platform/services/localisation/Csv.h"

#include <fmt/format.h>

namespace tarvolo {

CsvParse parseCsv(std::string_view text) {
  CsvParse out;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  std::vector<std::string> row;
  std::string field;
  bool rowHasContent = false;  // a blank line is not a row
  int line = 1;
  size_t i = 0;

  auto endField = [&] {
    row.push_back(std::move(field));
    field.clear();
  };
  auto endRow = [&] {
    endField();
    if (rowHasContent) out.rows.push_back(std::move(row));
    row.clear();
    rowHasContent = false;
  };

  while (i < text.size()) {
    char c = text[i];
    if (c == '"' && field.empty()) {
      // A quoted field: up to the next quote that is not doubled.
      rowHasContent = true;
      const int openedAt = line;
      ++i;
      bool closed = false;
      while (i < text.size()) {
        char q = text[i];
        if (q == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        if (q == '\n') ++line;
        if (q == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
          ++i;  // CRLF inside a field reads as one line break
          continue;
        }
        field += q;
        ++i;
      }
      if (!closed) {
        out.problems.push_back(fmt::format("line {}: quoted field never closed; row dropped", openedAt));
        return out;
      }
      // Anything up to the next separator is kept, though it should not be there.
      size_t start = i;
      while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') ++i;
      if (i > start) {
        out.problems.push_back(fmt::format("line {}: text after a closing quote kept in the field", line));
        field.append(text.substr(start, i - start));
      }
      continue;
    }
    if (c == ',') {
      rowHasContent = true;
      endField();
      ++i;
    } else if (c == '\n' || c == '\r') {
      endRow();
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      ++line;
    } else {
      rowHasContent = true;
      field += c;
      ++i;
    }
  }
  endRow();
  return out;
}

}  // namespace tarvolo
