#pragma once
// Sprite textures of one SDL renderer, made on first use: SVGs rasterised
// at the size asked for (or taken from the disk cache of earlier runs),
// PNGs loaded once. A render-device reset drops them all; they are made
// again as they are drawn.
#include <SDL.h>

#include <map>
#include <set>
#include <tuple>

#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRasterCache.h"

namespace tarvolo {

class SdlTextures {
 public:
  // `rasterCache`: where SVG rasters are kept between runs (empty: nowhere).
  explicit SdlTextures(SDL_Renderer* renderer, std::string rasterCache = {}) : renderer_(renderer), cache_(std::move(rasterCache)) {}
  ~SdlTextures() { clear(); }
  SdlTextures(const SdlTextures&) = delete;
  SdlTextures& operator=(const SdlTextures&) = delete;

  // Null (logged once) when the sprite cannot be turned into a texture.
  SDL_Texture* get(const SpriteInfo& sprite, int width, int height);
  void clear();
  size_t size() const { return textures_.size(); }

  // The SVG's pixels at width x height, from the disk cache or rasterised
  // (and then kept there); false (SDL's error set) when it cannot be done.
  bool rasterise(const SpriteInfo& sprite, int width, int height, RasterPixels& out);

 private:
  using Key = std::tuple<SpriteId, int, int>;
  SDL_Renderer* renderer_;
  SpriteRasterCache cache_;
  std::map<Key, SDL_Texture*> textures_;
  std::set<Key> failed_;
};

}  // namespace tarvolo
