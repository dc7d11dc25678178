/*
 * Turns sprite bytes into SDL textures and remembers the result per sprite and size, failures
 * included. SVGs pass through rasterise, which tries the disk cache before SDL_image, while
 * bitmaps are decoded directly. The textures belong to the renderer given at construction, so
 * clear, which the destructor also calls, must run while that renderer is alive.
 */
#include "platform/render/SdlTextures.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/Log.h"

namespace tarvolo {

namespace {

// A surface made RGBA (bytes R, G, B, A in memory), as the cache keeps it.
bool toRgba(SDL_Surface* surface, RasterPixels& out) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface's pitch may be larger than its width times 4, while the
    // output is tightly packed.
    std::memcpy(out.rgba.data() + row * static_cast<size_t>(y), static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y), row);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace

bool SdlTextures::rasterise(const SpriteInfo& sprite, int width, int height, RasterPixels& out) {
  if (!sprite.bytes) return false;
  if (cache_.load(*sprite.bytes, width, height, out)) return true;
  SDL_RWops* rw = SDL_RWFromConstMem(sprite.bytes->data(), static_cast<int>(sprite.bytes->size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  // Closes only the reader; the memory under it belongs to sprite.bytes.
  if (rw) SDL_RWclose(rw);
  const bool ok = surface && toRgba(surface, out);
  if (surface) SDL_FreeSurface(surface);
  if (ok) cache_.store(*sprite.bytes, width, height, out);
  return ok;
}

SDL_Texture* SdlTextures::get(const SpriteInfo& sprite, int width, int height) {
  // Requests for a PNG at 64x64 and at 128x128 thus share the key (id, 0, 0), while an SVG gets a
  // texture for each size.
  if (!sprite.isSvg) width = height = 0;  // a bitmap has one size
  const Key key{sprite.id, width, height};
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  // A failed key is not tried or logged again until clear empties the set.
  if (failed_.count(key) || !sprite.bytes) return nullptr;

  SDL_Texture* texture = nullptr;
  if (sprite.isSvg) {
    RasterPixels pixels;
    if (rasterise(sprite, width, height, pixels)) {
      // The surface borrows the memory of pixels, which must outlive it; creating the texture
      // copies the data, so both can go afterwards.
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32, pixels.width * 4,
                                                                SDL_PIXELFORMAT_RGBA32);
      texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
      if (surface) SDL_FreeSurface(surface);
    }
  } else if (SDL_RWops* rw = SDL_RWFromConstMem(sprite.bytes->data(), static_cast<int>(sprite.bytes->size()))) {
    SDL_Surface* surface = IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
  }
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
  // Pointers handed out earlier by get are dangling after this.
  for (auto& [key, tex] : textures_) SDL_DestroyTexture(tex);
  textures_.clear();
  failed_.clear();
}

}  // namespace tarvolo
