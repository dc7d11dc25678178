// libFuzzer target: the reader of a level's stored coin memory. Any text is
// either refused with a reason and no entries, or read as entries that write
// back to exactly the same text (the empty text is no memory: no entries);
// entries made from the input survive a write and a read unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "collectibles/CoinMemory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace cm = tarvolo::coinmemory;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const cm::Decoded read = cm::decode(text);
  if (text.empty()) {
    if (!read.ok() || !read.entries.empty()) std::abort();
  } else if (read.ok()) {
    if (cm::encode(read.entries) != text) std::abort();
  } else if (!read.entries.empty()) {
    std::abort();
  }

  std::vector<std::int32_t> entries(size / 4);
  if (!entries.empty()) std::memcpy(entries.data(), data, entries.size() * 4);
  const cm::Decoded back = cm::decode(cm::encode(entries));
  if (!back.ok() || back.entries != entries) std::abort();
  return 0;
}
