#pragma once
// Base64 with the standard alphabet (A-Z a-z 0-9 + /) and '=' padding, as
// used for byte sequences kept as text in the preference store.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolo::base64 {

std::string encode(std::span<const std::uint8_t> bytes);

// Decodes `text` into `out`. Only the canonical form is accepted: a length
// that is a multiple of 4, alphabet characters only (no white space), at most
// two '=' and only at the end, and zero bits where the padding cuts the last
// character. Anything else returns false with `error` saying what is wrong;
// `out` is then empty.
bool decode(std::string_view text, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace tarvolo::base64
