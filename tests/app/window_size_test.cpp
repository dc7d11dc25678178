// The --window flag's size text.
#include <gtest/gtest.h>

#include "app/WindowSize.h"

namespace tarvolo {
namespace {

// Each text goes through parseWindowSize and the answer must equal the pair beside it, or nullopt
// where the text is to be refused.
TEST(WindowSize, ReadsWidthByHeightWithinScreenLimits) {
  using Size = std::optional<std::pair<int, int>>;
  // Widths 240 and 239 straddle the lower limit, heights 7680 and 7681 the upper one. The last
  // width does not fit an int.
  const std::pair<const char*, Size> cases[] = {
      {"1170x540", std::pair{1170, 540}}, {"1280x720", std::pair{1280, 720}}, {"240x7680", std::pair{240, 7680}},
      {"1170", std::nullopt},            {"1170x", std::nullopt},            {"x540", std::nullopt},
      {"239x540", std::nullopt},         {"1170x7681", std::nullopt},        {"-1170x540", std::nullopt},
      {"1170x540x2", std::nullopt},      {"1170 x 540", std::nullopt},       {"99999999999x540", std::nullopt},
  };
  for (const auto& [text, size] : cases) EXPECT_EQ(parseWindowSize(text), size) << text;
}

}  // namespace
}  // namespace tarvolo
