#include "platform/render/SdlTextures.h"

#include <SDL_image.h>

#include "platform/Log.h"

namespace tarvolo {

SDL_Texture* SdlTextures::get(const SpriteInfo& sprite, int width, int height) {
  if (!sprite.isSvg) width = height = 0;  // a bitmap has one size
  const Key key{sprite.id, width, height};
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  if (failed_.count(key) || !sprite.bytes) return nullptr;

  SDL_RWops* rw = SDL_RWFromConstMem(sprite.bytes->data(), static_cast<int>(sprite.bytes->size()));
  SDL_Surface* surface = nullptr;
  if (rw) {
    surface = sprite.isSvg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
  }
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    log::warn("Sprite '{}' could not be made into a texture: {}", sprite.path, SDL_GetError());
    failed_.insert(key);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  textures_[key] = texture;
  return texture;
}

void SdlTextures::clear() {
  for (auto& [key, tex] : textures_) SDL_DestroyTexture(tex);
  textures_.clear();
  failed_.clear();
}

}  // namespace tarvolo
