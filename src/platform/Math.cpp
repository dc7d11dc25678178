/*
 * Turns colour text into a Color and back. Text starting with '#' is read as pairs of hex digits,
 * and anything else is looked up by name, ignoring case.
 */
#include "platform/Math.h"

#include <array>
#include <cctype>
#include <fmt/format.h>

namespace tarvolo {

namespace {
struct NamedColor { const char* name; Color color; };
// Names must be lowercase to match the lowered input, and the array size must equal the number of
// entries, since a spare slot would hold a null name.
constexpr std::array<NamedColor, 14> kNamedColors{{
    {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},          {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},       {"blue", {0, 0, 1, 1}},           {"yellow", {1, 0.92f, 0.016f, 1}},
    {"cyan", {0, 1, 1, 1}},        {"magenta", {1, 0, 1, 1}},        {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},   {"purple", {0.5f, 0, 0.5f, 1}},
    {"clear", {0, 0, 0, 0}},       {"lime", {0, 1, 0, 1}},
}};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

bool Color::parse(const std::string& text, Color& out) {
  if (!text.empty() && text[0] == '#') {
    if (text.size() != 7 && text.size() != 9) return false;
    // Alpha starts at 1, so the six-digit form is opaque: "#FF8000" gives 1, 128/255, 0, 1.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 1, p = 0; i < text.size(); i += 2, ++p) {
      int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
      if (hi < 0 || lo < 0) return false;
      parts[p] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written only after each pair has parsed, so a bad digit leaves out untouched.
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
  }
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& n : kNamedColors) {
    if (lower == n.name) { out = n.color; return true; }
  }
  return false;
}

std::string Color::toHex() const { return fmt::format("#{:02X}{:02X}{:02X}{:02X}", r8(), g8(), b8(), a8()); }

}  // namespace tarvolo
