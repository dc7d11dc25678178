/*
 * Splits the text at its first 'x' and accepts it only if both sides are whole numbers within the
 * limits.
 */
#include "app/WindowSize.h"

#include <charconv>

namespace tarvolo {

std::optional<std::pair<int, int>> parseWindowSize(const std::string& text) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  auto side = [](const char* begin, const char* end) -> std::optional<int> {
    int v = 0;
    auto [ptr, ec] = std::from_chars(begin, end, v);
    // Parsing must reach the end of the side: "1280x720x2" fails because its second side is
    // "720x2".
    if (ec != std::errc() || ptr != end || v < kMinWindowSide || v > kMaxWindowSide) return std::nullopt;
    return v;
  };
  const char* s = text.data();
  auto w = side(s, s + x), h = side(s + x + 1, s + text.size());
  if (!w || !h) return std::nullopt;
  return std::pair{*w, *h};
}

}  // namespace tarvolo
