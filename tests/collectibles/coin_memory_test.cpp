// The stored form of a level's coin memory: exact bytes and text, and every
// way a stored text can be refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "collectibles/Base64.h"
#include "collectibles/CoinMemory.h"

namespace tarvolo {
namespace {

namespace cm = coinmemory;

// The stored form is one marker byte of value 1 followed by four bytes per entry, lowest byte
// first, with no entry count. The reader gets the count from the length, so three entries are 1 +
// 3 * 4 = 13 bytes, which makes 20 characters ending in "==". Changing the layout would make
// memories already stored by players unreadable.
TEST(CoinMemory, FiveEntriesAreAMarkerByteAndLittleEndianIntegersInBase64) {
  struct Case {
    std::vector<std::int32_t> entries;
    const char* text;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, "AQAAAAAAAAAAAAAAAAAAAAAAAAAA"},
      {{1, 0, 1, 0, 0}, "AQEAAAAAAAAAAQAAAAAAAAAAAAAA"},
      {{1, 1, 1, 0, 0}, "AQEAAAABAAAAAQAAAAAAAAAAAAAA"},
      {{-1, 2147483647, -2147483648, 7, 0}, "Af////////9/AAAAgAcAAAAAAAAA"},
      {{}, "AQ=="},
      {{1, 1, 0}, "AQEAAAABAAAAAAAAAA=="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cm::encode(c.entries), c.text);
    const cm::Decoded back = cm::decode(c.text);
    EXPECT_TRUE(back.ok()) << c.text << ": " << back.error;
    EXPECT_EQ(back.entries, c.entries) << c.text;
  }
  // Five entries give 1 + 5 * 4 = 21 bytes, seven whole groups of three, hence 7 * 4 = 28
  // characters and no padding.
  EXPECT_EQ(cm::encode(std::vector<std::int32_t>(5, 0)).size(), 28u);
}

// An unset preference reads as empty text and must not count as damage. It differs from a stored
// empty array, which is the marker byte alone, although both decode to no entries.
TEST(CoinMemory, NothingStoredIsNoMemoryAndNoError) {
  const cm::Decoded none = cm::decode("");
  EXPECT_TRUE(none.ok());
  EXPECT_TRUE(none.entries.empty());
}

TEST(CoinMemory, RefusedTextsGiveNoEntriesAndSayWhy) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Each reason is a fragment of the error text, and positions count from zero. The length is
  // checked on the whole text, so a trailing newline is reported as 29 characters and is not
  // trimmed.
  const Case cases[] = {
      {"AgEAAAAAAAAAAAAAAAAAAAAAAAAA", "type marker 2"},         // marker 2, five entries
      {"AQAAAAAB", "6 bytes"},                                  // marker and five bytes
      {"AQAAAA==", "4 bytes"},                                  // marker and three bytes
      {"AA==", "type marker 0"},                                // a lone zero byte
      {"AQAAAA!AAAAAAAAAAAAAAAAAAAAA", "'!' at position 6"},
      {"AQAAAAAAAAAAAAAAAAAAAAAAAAA", "27 characters"},
      {"AQAAAAAAAAAAAAAAAAAAAAAAAAAA\n", "29 characters"},
      {"AQAAAAAAAAAAAAAA AAAAAAAAAAA", "position 16"},
      {"AQ=A", "'=' at position 2"},
      {"A===", "'=' at position 1"},
      {"AR==", "bits set beyond the data"},                     // 'R' leaves low bits the padding drops
      {"====", "'=' at position 0"},
  };
  for (const Case& c : cases) {
    const cm::Decoded d = cm::decode(c.text);
    EXPECT_FALSE(d.ok()) << c.text;
    EXPECT_TRUE(d.entries.empty()) << c.text;
    EXPECT_NE(d.error.find(c.reason), std::string::npos) << c.text << " -> " << d.error;
  }
}

TEST(CoinMemory, Base64MatchesTheStandardAlphabetWithPadding) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* text;
  };
  // The rows cover one, two and no bytes left over after the groups of three. The last row needs
  // '+' and '/', the two characters in which the URL-safe alphabet differs.
  const Case cases[] = {{{}, ""},
                        {{'f'}, "Zg=="},
                        {{'f', 'o'}, "Zm8="},
                        {{'f', 'o', 'o'}, "Zm9v"},
                        {{'f', 'o', 'o', 'b', 'a', 'r'}, "Zm9vYmFy"},
                        {{0xfb, 0xff, 0xbf}, "+/+/"}};
  for (const Case& c : cases) {
    EXPECT_EQ(base64::encode(c.bytes), c.text);
    std::vector<std::uint8_t> back;
    std::string error;
    EXPECT_TRUE(base64::decode(c.text, back, error)) << c.text << ": " << error;
    EXPECT_EQ(back, c.bytes);
  }
}

}  // namespace
}  // namespace tarvolo
