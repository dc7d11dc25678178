#pragma once
// Sprite textures of one SDL renderer, made on first use: SVGs rasterised
// at the size asked for, PNGs loaded once. A render-device reset drops them
// all; they are made again as they are drawn.
#include <SDL.h>

#include <map>
#include <set>
#include <tuple>

#include "platform/render/SpriteLibrary.h"

namespace tarvolo {

class SdlTextures {
 public:
  explicit SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextures() { clear(); }
  SdlTextures(const SdlTextures&) = delete;
  SdlTextures& operator=(const SdlTextures&) = delete;

  // Null (logged once) when the sprite cannot be turned into a texture.
  SDL_Texture* get(const SpriteInfo& sprite, int width, int height);
  void clear();
  size_t size() const { return textures_.size(); }

 private:
  using Key = std::tuple<SpriteId, int, int>;
  SDL_Renderer* renderer_;
  std::map<Key, SDL_Texture*> textures_;
  std::set<Key> failed_;
};

}  // namespace tarvolo
