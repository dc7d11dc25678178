#pragma once
// Text for the SDL renderer: the game's fonts (named in assets/fonts.json)
// through SDL2_ttf, laid out with TextLayout and drawn as one texture per run
// of one style, cached while it keeps being drawn.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/render/DrawList.h"

namespace tarvolo {

class Assets;

class SdlText {
 public:
  static constexpr const char* kFontsFile = "fonts.json";
  SdlText(SDL_Renderer* renderer, Assets& assets);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  bool ready() const { return !regularPath_.empty(); }
  // Draws a text block; rasterScale is output pixels per logical pixel.
  void draw(const TextDraw& text, float rasterScale);
  // Once per frame: textures not drawn for a while go.
  void endFrame();
  // After a render-device reset.
  void clearTextures();

 private:
  struct Run {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };
  TTF_Font* font(bool bold, int size, int outline);
  Run* run(const std::string& text, bool bold, int size, int outline);
  friend class SdlFontMetrics;

  SDL_Renderer* renderer_;
  std::string regularPath_, boldPath_;
  std::map<std::tuple<bool, int, int>, TTF_Font*> fonts_;
  std::map<std::tuple<bool, int, int, std::string>, Run> runs_;
  std::uint64_t frame_ = 0;
  bool ttfStarted_ = false;
};

}  // namespace tarvolo
