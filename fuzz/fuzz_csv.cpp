// libFuzzer target: the comma-separated table reader (translations). Every
// input parses to rows and problems; nothing may crash.
#include <cstdint>
#include <string_view>

#include "platform/services/localisation/Csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvolo::parseCsv(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
