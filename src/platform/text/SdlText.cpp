/*
 * Draws laid-out labels as tinted textures, one per run of text. The layout comes from fonts_, and
 * run() finds or makes the texture for a text, style, size and outline. Colour is left out of that
 * key because textures are made white and coloured when drawn. Drawing stamps a texture with the
 * frame number that endFrame advances, and endFrame drops those left unused.
 */
#include "platform/text/SdlText.h"

#include <algorithm>
#include <cmath>

namespace tarvolo {

SdlText::SdlText(SDL_Renderer* renderer, Assets& assets) : renderer_(renderer), fonts_(assets) {}

// Destroying textures needs their renderer, so this object has to go before it.
SdlText::~SdlText() { clearTextures(); }

SdlText::Run* SdlText::run(const std::string& text, bool bold, int size, int outline) {
  auto key = std::make_tuple(bold, size, outline, text);
  auto it = runs_.find(key);
  if (it == runs_.end()) {
    Run r;
    if (TTF_Font* f = fonts_.font(bold, size, outline)) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        r.texture = SDL_CreateTextureFromSurface(renderer_, s);
        r.width = s->w;
        r.height = s->h;
        SDL_FreeSurface(s);
        if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
      }
    }
    // A failure is stored too, as a null texture, so it is not tried again while the text keeps
    // being drawn. Map entries do not move, so the returned pointer holds until its entry is
    // erased.
    it = runs_.emplace(std::move(key), r).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

void SdlText::draw(const TextDraw& t, float rasterScale) {
  if (!ready()) return;
  const LaidOutText laid = fonts_.layout(t, rasterScale);
  const TextBlock& block = laid.fitted.block;
  const int size = laid.fitted.size;
  const float toLogical = laid.toLogical;
  // The outline shrinks with the letters.
  const float shrink = static_cast<float>(size) * toLogical / t.pixelSize;
  // `shrink` is the fitted size over the full size. Fitted from 40 down to 30, an outline of 4
  // raster pixels becomes 3; rounding never takes it below 1.
  const int outline = t.outline > 0 ? std::max(1, static_cast<int>(std::lround(t.outline / toLogical * shrink))) : 0;

  auto blit = [&](const PlacedRun& r, bool bold, int outlinePx, Color c, Vec2 offset) {
    Run* tex = run(r.text, bold, size, outlinePx);
    if (!tex) return;
    SDL_SetTextureColorMod(tex->texture, c.r8(), c.g8(), c.b8());
    SDL_SetTextureAlphaMod(tex->texture, c.a8());
    // An outlined texture has a border of outlinePx around the letters. Moving it back by that
    // much lines it up with the plain letters.
    SDL_FRect dst{(r.x - static_cast<float>(outlinePx)) * toLogical + offset.x, (r.y - static_cast<float>(outlinePx)) * toLogical + offset.y,
                  static_cast<float>(tex->width) * toLogical, static_cast<float>(tex->height) * toLogical};
    SDL_RenderCopyF(renderer_, tex->texture, nullptr, &dst);
  };
  // Shadows and outlines of the whole block go down before the letters, or one run's outline would
  // cover its neighbour's letters.
  for (const auto& r : block.runs) {
    if (r.text.empty() || r.text.find_first_not_of(' ') == std::string::npos) continue;
    if (t.shadow) {
      Color c = t.shadowColor;
      c.a *= r.color.a;
      blit(r, r.bold, outline, c, t.shadowOffset);
    }
    if (outline > 0) {
      Color c = t.outlineColor;
      c.a *= r.color.a;
      blit(r, r.bold, outline, c, {});
    }
  }
  for (const auto& r : block.runs) {
    if (r.text.empty() || r.text.find_first_not_of(' ') == std::string::npos) continue;
    blit(r, r.bold, 0, r.color, {});
  }
}

void SdlText::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = runs_.begin(); it != runs_.end();) {
    // With a sweep each 60 frames, a texture goes 121 to 180 frames after its last use: last drawn
    // in frame 60, it survives the sweep at 180 and goes at 240.
    if (frame_ - it->second.lastUsed > 120) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlText::clearTextures() {
  for (auto& [key, r] : runs_) {
    if (r.texture) SDL_DestroyTexture(r.texture);
  }
  runs_.clear();
}

}  // namespace tarvolo
