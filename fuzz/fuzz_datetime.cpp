// libFuzzer target: the ISO 8601 date-time reader. A value it accepts must
// write back to text that reads as the same moment.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/clock/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tarvolo::DateTime;
  const tarvolo::DateTimeParse parsed = DateTime::parseIso8601(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed) return 0;
  const tarvolo::DateTimeParse again = DateTime::parseIso8601(parsed.value->toIso8601());
  if (!again || !again.value->identical(*parsed.value)) std::abort();
  tarvolo::PackedDateTime packed;
  std::string error;
  tarvolo::unpackDateTime(parsed.value->toPacked(), packed, error);
  return 0;
}
