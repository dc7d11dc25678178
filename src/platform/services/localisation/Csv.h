#pragma once
// Reads comma-separated tables (RFC 4180): rows end with LF or CRLF; a field
// in double quotes may hold commas, line breaks and doubled quotes ("" for
// one "). A UTF-8 byte-order mark is skipped; blank lines are skipped.
//
// Damaged input loses as little as possible: text after a closing quote is
// kept as part of the field and a quote opened but never closed drops only
// that last row; each is reported as a problem with its line number.
#include <string>
#include <string_view>
#include <vector>

namespace tarvolo {

struct CsvParse {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> problems;  // "line N: ..."
};

CsvParse parseCsv(std::string_view text);

}  // namespace tarvolo
