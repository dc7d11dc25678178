#pragma once
// The --window flag: "WIDTHxHEIGHT" in pixels, each side within limits a
// screen can have.
#include <optional>
#include <string>
#include <utility>

namespace tarvolo {

inline constexpr int kMinWindowSide = 240;
inline constexpr int kMaxWindowSide = 7680;

// Width and height, or nothing when the text is not such a size.
std::optional<std::pair<int, int>> parseWindowSize(const std::string& text);

}  // namespace tarvolo
