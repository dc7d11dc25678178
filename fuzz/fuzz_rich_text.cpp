// libFuzzer target: the rich-text tags of labels (<b>, <color=...>, <br>).
// Any text splits into spans; tags never leak into the plain text except as
// written (an unknown tag stays visible).
#include <cstdint>
#include <string>

#include "platform/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  tarvolo::plainText(tarvolo::parseRichText(text));
  tarvolo::plainText(tarvolo::parseRichText(text, tarvolo::Color::white(), true, false));
  return 0;
}
