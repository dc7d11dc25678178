#pragma once
// What the renderer knows of each sprite file without a graphics device: its
// native size in pixels, pixels per world unit, pivot and nine-slice border,
// and the file's bytes for the backend to rasterise.
//
// Sprites are SVG (vector art, rasterised by the backend at the size drawn)
// or PNG. An SVG carries its own metadata on the root element:
//   <svg width="128" height="128" data-pixels-per-unit="100"
//        data-pivot="0.5 0.5" data-border="24 24 24 24" ...>
// pivot is a fraction of the size measured from the bottom left; border is
// left, bottom, right, top in native pixels. Missing values take defaults
// (100 pixels per unit, centred pivot, no border).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tarvolo {

class Assets;

using SpriteId = std::uint32_t;
constexpr SpriteId kNoSprite = 0;

struct SpriteInfo {
  SpriteId id = kNoSprite;
  std::string path;
  bool isSvg = false;
  float width = 0, height = 0;  // native pixels
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};
  std::array<float, 4> border{0, 0, 0, 0};  // left, bottom, right, top
  std::shared_ptr<const std::string> bytes;

  Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
  bool hasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

class SpriteLibrary {
 public:
  explicit SpriteLibrary(Assets& assets) : assets_(assets) {}

  // The sprite at an asset path ("art/sandbox/ball.svg"), loaded once; null
  // (logged once per path) when it is missing or not a sprite.
  const SpriteInfo* get(const std::string& path);
  // By id, for the backend; null for kNoSprite or unknown ids.
  const SpriteInfo* byId(SpriteId id) const;

  // Reads the metadata of an SVG document; false when it has no usable size.
  static bool readSvgHeader(const std::string& svg, SpriteInfo& out);
  // Reads the size from a PNG's header; false when it is not a PNG.
  static bool readPngHeader(const std::string& png, SpriteInfo& out);

 private:
  Assets& assets_;
  std::map<std::string, SpriteId> byPath_;
  std::vector<std::unique_ptr<SpriteInfo>> sprites_;  // index = id - 1; null: failed
};

}  // namespace tarvolo
