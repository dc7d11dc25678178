#pragma once
// The game's fonts (named in assets/fonts.json) opened through SDL2_ttf at
// the sizes asked for, and the layout of a label as it is drawn: fitted to
// its box at a whole raster size. Needs no renderer, so a test can measure
// what the screen would show.
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/render/DrawList.h"
#include "platform/text/TextLayout.h"

namespace tarvolo {

class Assets;

// A text draw laid out: the block in raster pixels (toLogical turns them
// back into logical pixels) at the fitted size.
struct LaidOutText {
  FittedText fitted;
  float toLogical = 1;
};

class TtfFonts {
 public:
  static constexpr const char* kFontsFile = "fonts.json";
  explicit TtfFonts(Assets& assets);
  ~TtfFonts();
  TtfFonts(const TtfFonts&) = delete;
  TtfFonts& operator=(const TtfFonts&) = delete;

  bool ready() const { return !regularPath_.empty(); }
  // Null (logged once) when the font does not open.
  TTF_Font* font(bool bold, int size, int outline);
  FontMetrics* metrics(int size);
  LaidOutText layout(const TextDraw& text, float rasterScale);

 private:
  std::string regularPath_, boldPath_;
  std::map<std::tuple<bool, int, int>, TTF_Font*> fonts_;
  std::map<int, std::unique_ptr<FontMetrics>> metrics_;
  bool ttfStarted_ = false;
};

}  // namespace tarvolo
