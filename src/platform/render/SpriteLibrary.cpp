/*
 * Loads sprite files by path, reads size and metadata from their headers without decoding any
 * image, and hands out numeric ids. Results are remembered for good, including failures, so each
 * path is read once. Each SpriteInfo is held by its own pointer and keeps its address while the
 * list grows.
 */
#include "platform/render/SpriteLibrary.h"

#include <cstdlib>
#include <regex>
#include <sstream>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace tarvolo {

namespace {

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The value of attribute `name` inside one element's opening tag.
bool attribute(const std::string& tag, const std::string& name, std::string& out) {
  // The name must follow whitespace or the start of the tag, so "width" does not match inside
  // "stroke-width". Group 3 holds a double-quoted value, group 4 a single-quoted one.
  const std::regex re("(^|\\s)" + name + "\\s*=\\s*(\"([^\"]*)\"|'([^']*)')");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) return false;
  out = m[3].matched ? m[3].str() : m[4].str();
  return true;
}

// Leading number of an SVG length ("128", "128px", "12.5"); false for units
// that are not pixels or a missing number.
bool pixelLength(const std::string& text, float& out) {
  char* end = nullptr;
  // For "128px" parsing stops at "px", which is accepted; "50%" leaves "%" and is refused.
  float v = std::strtof(text.c_str(), &end);
  if (end == text.c_str()) return false;
  std::string unit(end);
  if (!unit.empty() && unit != "px") return false;
  out = v;
  return true;
}

std::vector<float> numbers(const std::string& text) {
  std::vector<float> out;
  std::string cleaned = text;
  for (char& c : cleaned) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(cleaned);
  float v;
  while (in >> v) out.push_back(v);
  return out;
}

}  // namespace

bool SpriteLibrary::readSvgHeader(const std::string& svg, SpriteInfo& out) {
  auto start = svg.find("<svg");
  if (start == std::string::npos) return false;
  auto end = svg.find('>', start);
  if (end == std::string::npos) return false;
  const std::string tag = svg.substr(start + 4, end - start - 4);

  std::string value;
  float w = 0, h = 0;
  if (attribute(tag, "width", value)) pixelLength(value, w);
  if (attribute(tag, "height", value)) pixelLength(value, h);
  // One unusable length is enough to take both sizes from the viewBox: "0 0 64 32" gives 64 by 32.
  if ((w <= 0 || h <= 0) && attribute(tag, "viewBox", value)) {
    auto box = numbers(value);
    if (box.size() == 4) {
      w = box[2];
      h = box[3];
    }
  }
  if (w <= 0 || h <= 0) return false;
  out.width = w;
  out.height = h;
  if (attribute(tag, "data-pixels-per-unit", value)) {
    float ppu = std::strtof(value.c_str(), nullptr);
    if (ppu > 0) out.pixelsPerUnit = ppu;
  }
  if (attribute(tag, "data-pivot", value)) {
    auto p = numbers(value);
    if (p.size() == 2) out.pivot = {p[0], p[1]};
  }
  if (attribute(tag, "data-border", value)) {
    auto b = numbers(value);
    // A list of any other length is ignored and the border keeps its default; negative widths
    // become 0.
    if (b.size() == 4) {
      for (size_t i = 0; i < 4; ++i) out.border[i] = std::max(0.0f, b[i]);
    }
  }
  return true;
}

bool SpriteLibrary::readPngHeader(const std::string& png, SpriteInfo& out) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // The 24 bytes cover the signature (0-7), the chunk length (8-11), "IHDR" (12-15), then width
  // and height at 16 and 20.
  if (png.size() < 24 || png.compare(0, 8, kSignature, 8) != 0 || png.compare(12, 4, "IHDR") != 0) return false;
  auto be32 = [&](size_t at) {
    // The cast to unsigned char keeps bytes of 128 and more from being sign-extended. Bytes 0, 0,
    // 1, 0 read as 256.
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(png[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(png[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(png[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(png[at + 3]));
  };
  out.width = static_cast<float>(be32(16));
  out.height = static_cast<float>(be32(20));
  return out.width > 0 && out.height > 0;
}

const SpriteInfo* SpriteLibrary::get(const std::string& path) {
  if (path.empty()) return nullptr;
  if (auto it = byPath_.find(path); it != byPath_.end()) return sprites_[it->second - 1].get();

  SpriteId id = static_cast<SpriteId>(sprites_.size() + 1);
  // Recorded before the file is read, so a failing path is found here next time and is not loaded
  // or logged again.
  byPath_[path] = id;
  auto info = std::make_unique<SpriteInfo>();
  info->id = id;
  info->path = path;
  std::string bytes, error;
  bool ok = false;
  if (!assets_.readText(path, bytes, error)) {
    log::warn("Sprite '{}' is not drawn: {}", path, error);
  } else if (endsWith(path, ".svg")) {
    info->isSvg = true;
    ok = readSvgHeader(bytes, *info);
    if (!ok) log::warn("Sprite '{}' is not drawn: the SVG has no width and height (or viewBox) in pixels", path);
  } else if (endsWith(path, ".png")) {
    ok = readPngHeader(bytes, *info);
    if (!ok) log::warn("Sprite '{}' is not drawn: not a PNG file", path);
  } else {
    log::warn("Sprite '{}' is not drawn: only .svg and .png sprites are supported", path);
  }
  if (ok) info->bytes = std::make_shared<const std::string>(std::move(bytes));
  // A failure still takes a slot, as null, because the sprite with id n must sit at index n - 1.
  sprites_.push_back(ok ? std::move(info) : nullptr);
  return sprites_.back().get();
}

const SpriteInfo* SpriteLibrary::byId(SpriteId id) const {
  if (id == kNoSprite || id > sprites_.size()) return nullptr;
  return sprites_[id - 1].get();
}

}  // namespace tarvolo
