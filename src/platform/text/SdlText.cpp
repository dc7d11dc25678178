#include "platform/text/SdlText.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/text/TextLayout.h"

namespace tarvolo {

namespace {

// Font files come from the system's font folder (a Debian font package) or
// from the game's assets; nothing else is opened.
std::string resolveFontPath(Assets& assets, const std::string& named) {
  namespace fs = std::filesystem;
  if (named.empty()) return {};
  if (named.front() == '/') {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(named, ec);
    const std::string p = canonical.string();
    if (ec || p.rfind("/usr/share/fonts/", 0) != 0) {
      log::error("{}: font '{}' is outside /usr/share/fonts and is not used", SdlText::kFontsFile, named);
      return {};
    }
    return p;
  }
  std::string p = assets.pathOf(named);
  if (p.empty()) log::error("{}: font '{}' is not a valid asset path", SdlText::kFontsFile, named);
  return p;
}

}  // namespace

class SdlFontMetrics final : public FontMetrics {
 public:
  SdlFontMetrics(SdlText& text, int size) : text_(text), size_(size) {}
  float width(const std::string& s, bool bold) override {
    TTF_Font* f = text_.font(bold, size_, 0);
    int w = 0, h = 0;
    if (!f || s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
  }
  float lineHeight() override {
    TTF_Font* f = text_.font(false, size_, 0);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(size_);
  }

 private:
  SdlText& text_;
  int size_;
};

SdlText::SdlText(SDL_Renderer* renderer, Assets& assets) : renderer_(renderer) {
  if (TTF_Init() != 0) {
    log::error("Text is not drawn: SDL_ttf did not start: {}", TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  std::string error;
  auto json = assets.readJson(kFontsFile, error);
  if (!json || !json->is_object()) {
    log::error("Text is not drawn: {}", json ? std::string(kFontsFile) + " must be an object" : error);
    return;
  }
  auto text = [&](const char* key) {
    auto it = json->find(key);
    return it != json->end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  regularPath_ = resolveFontPath(assets, text("regular"));
  boldPath_ = resolveFontPath(assets, text("bold"));
  if (regularPath_.empty()) {
    log::error("Text is not drawn: {} names no usable 'regular' font", kFontsFile);
  } else if (boldPath_.empty()) {
    boldPath_ = regularPath_;
  }
}

SdlText::~SdlText() {
  clearTextures();
  for (auto& [key, f] : fonts_) {
    if (f) TTF_CloseFont(f);
  }
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlText::font(bool bold, int size, int outline) {
  const auto key = std::make_tuple(bold, size, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& path = bold ? boldPath_ : regularPath_;
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
  if (!f && !path.empty()) log::error("Font {} did not open at size {}: {}", path, size, TTF_GetError());
  if (f) {
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
  }
  fonts_[key] = f;
  return f;
}

SdlText::Run* SdlText::run(const std::string& text, bool bold, int size, int outline) {
  auto key = std::make_tuple(bold, size, outline, text);
  auto it = runs_.find(key);
  if (it == runs_.end()) {
    Run r;
    if (TTF_Font* f = font(bold, size, outline)) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        r.texture = SDL_CreateTextureFromSurface(renderer_, s);
        r.width = s->w;
        r.height = s->h;
        SDL_FreeSurface(s);
        if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
      }
    }
    it = runs_.emplace(std::move(key), r).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

void SdlText::draw(const TextDraw& t, float rasterScale) {
  if (!ready()) return;
  const int size = std::clamp(static_cast<int>(std::lround(t.pixelSize * rasterScale)), 1, 512);
  const float toLogical = t.pixelSize / static_cast<float>(size);  // logical pixels per raster pixel
  // Layout in raster pixels, drawn back at logical size.
  SdlFontMetrics metrics(*this, size);
  TextBox box{t.x / toLogical, t.y / toLogical, t.width / toLogical, t.height / toLogical, t.wrap, t.align, t.lineSpacing};
  const TextBlock block = layoutText(t.spans, box, metrics);
  const int outline = t.outline > 0 ? std::max(1, static_cast<int>(std::lround(t.outline / toLogical))) : 0;

  auto blit = [&](const PlacedRun& r, bool bold, int outlinePx, Color c, Vec2 offset) {
    Run* tex = run(r.text, bold, size, outlinePx);
    if (!tex) return;
    SDL_SetTextureColorMod(tex->texture, c.r8(), c.g8(), c.b8());
    SDL_SetTextureAlphaMod(tex->texture, c.a8());
    SDL_FRect dst{(r.x - static_cast<float>(outlinePx)) * toLogical + offset.x, (r.y - static_cast<float>(outlinePx)) * toLogical + offset.y,
                  static_cast<float>(tex->width) * toLogical, static_cast<float>(tex->height) * toLogical};
    SDL_RenderCopyF(renderer_, tex->texture, nullptr, &dst);
  };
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
