#pragma once
// Text for the SDL renderer: labels laid out and fitted by TtfFonts, drawn as
// one texture per run of one style, cached while it keeps being drawn.
#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/render/DrawList.h"
#include "platform/text/TtfFonts.h"

namespace tarvolo {

class Assets;

class SdlText {
 public:
  SdlText(SDL_Renderer* renderer, Assets& assets);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  bool ready() const { return fonts_.ready(); }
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
  Run* run(const std::string& text, bool bold, int size, int outline);

  SDL_Renderer* renderer_;
  TtfFonts fonts_;
  std::map<std::tuple<bool, int, int, std::string>, Run> runs_;
  std::uint64_t frame_ = 0;
};

}  // namespace tarvolo
