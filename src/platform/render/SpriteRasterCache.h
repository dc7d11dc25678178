#pragma once
// Rasterised SVG sprites kept on disk between runs, so a level's art is
// drawn from ready pixels on its next start instead of rasterised again.
//
// An entry is keyed by the SVG file's content (a hash and its length) and
// the raster size asked for, so an edited file or another size is simply
// another entry. Each file holds a header (magic, version, size, the content
// hash, a checksum of the pixels) and the RGBA pixels, rows top down. An
// entry that is short, damaged or unreadable counts as missing and is
// written again. Entries are written to a temporary file and renamed into
// place, so a run killed midway leaves no half entry behind.
#include <cstdint>
#include <string>
#include <vector>

namespace tarvolo {

struct RasterPixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

class SpriteRasterCache {
 public:
  // `folder` empty: nothing is kept.
  explicit SpriteRasterCache(std::string folder) : folder_(std::move(folder)) {}

  // The user's cache folder for sprites: $XDG_CACHE_HOME/tarvolo/sprites,
  // else ~/.cache/tarvolo/sprites; empty when neither variable is set.
  static std::string defaultFolder();

  const std::string& folder() const { return folder_; }
  bool enabled() const { return !folder_.empty(); }

  // The raster of `content` asked for at width x height; false when there
  // is no usable entry.
  bool load(const std::string& content, int width, int height, RasterPixels& out) const;
  // Keeps a raster; a folder that cannot be written is logged once and the
  // cache then keeps nothing more.
  void store(const std::string& content, int width, int height, const RasterPixels& pixels);

  // Where the entry of this content and size lives.
  std::string entryPath(const std::string& content, int width, int height) const;

 private:
  std::string folder_;
  bool writeFailed_ = false;
};

}  // namespace tarvolo
