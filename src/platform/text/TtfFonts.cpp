/*
 * Opens the game's fonts and lays out text with them. The constructor starts SDL_ttf and settles
 * the two font paths; fonts are opened on first use and cached by style, size and outline. The
 * metrics measure with that same cache, so layout and drawing share one set of fonts. If no
 * regular font is named, ready() stays false, metrics() gives null and layout() returns an empty
 * block.
 */
#include "platform/text/TtfFonts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace tarvolo {

namespace {

// Font files come from the system's font folder (a Debian font package) or
// from the game's assets; nothing else is opened.
std::string resolveFontPath(Assets& assets, const std::string& named) {
  namespace fs = std::filesystem;
  if (named.empty()) return {};
  if (named.front() == '/') {
    std::error_code ec;
    // Links and ".." are resolved before the folder is compared, so /usr/share/fonts/../x is
    // judged as /usr/share/x. A file that does not exist can still pass here and then fails when
    // it is opened.
    fs::path canonical = fs::weakly_canonical(named, ec);
    const std::string p = canonical.string();
    if (ec || p.rfind("/usr/share/fonts/", 0) != 0) {
      log::error("{}: font '{}' is outside /usr/share/fonts and is not used", TtfFonts::kFontsFile, named);
      return {};
    }
    return p;
  }
  std::string p = assets.pathOf(named);
  if (p.empty()) log::error("{}: font '{}' is not a valid asset path", TtfFonts::kFontsFile, named);
  return p;
}

// Looks its font up again for each measurement and owns none. TtfFonts owns these objects, so the
// reference lasts as long as they do.
class TtfMetrics final : public FontMetrics {
 public:
  TtfMetrics(TtfFonts& fonts, int size) : fonts_(fonts), size_(size) {}
  float width(const std::string& s, bool bold) override {
    TTF_Font* f = fonts_.font(bold, size_, 0);
    int w = 0, h = 0;
    // Text that cannot be measured counts as zero wide.
    if (!f || s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
  }
  float lineHeight() override {
    // The regular font sets the line height for bold text too, so mixed lines keep one spacing.
    TTF_Font* f = fonts_.font(false, size_, 0);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(size_);
  }

 private:
  TtfFonts& fonts_;
  int size_;
};

}  // namespace

TtfFonts::TtfFonts(Assets& assets) {
  if (TTF_Init() != 0) {
    log::error("Text is not drawn: SDL_ttf did not start: {}", TTF_GetError());
    return;
  }
  // Tells the destructor that a TTF_Quit is owed, even when the constructor returns early below.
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
    // Without a bold font, bold text is drawn with the regular one.
    boldPath_ = regularPath_;
  }
}

TtfFonts::~TtfFonts() {
  // Fonts have to be closed before TTF_Quit. Entries that failed to open are null and are skipped.
  for (auto& [key, f] : fonts_) {
    if (f) TTF_CloseFont(f);
  }
  fonts_.clear();
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TtfFonts::font(bool bold, int size, int outline) {
  const auto key = std::make_tuple(bold, size, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& path = bold ? boldPath_ : regularPath_;
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
  if (!f && !path.empty()) log::error("Font {} did not open at size {}: {}", path, size, TTF_GetError());
  if (f) {
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
  }
  // Null is stored as well, so a font that fails is neither opened nor logged again for this
  // style, size and outline.
  fonts_[key] = f;
  return f;
}

FontMetrics* TtfFonts::metrics(int size) {
  if (!ready()) return nullptr;
  // The unique_ptr keeps the object in place, so pointers handed out stay valid while the map
  // grows.
  auto& m = metrics_[size];
  if (!m) m = std::make_unique<TtfMetrics>(*this, size);
  return m.get();
}

LaidOutText TtfFonts::layout(const TextDraw& t, float rasterScale) {
  LaidOutText out;
  // Fonts are opened at whole pixel sizes, so the size is rounded and held between 1 and 512.
  const int size = std::clamp(static_cast<int>(std::lround(t.pixelSize * rasterScale)), 1, 512);
  // With no minimum given, it equals the full size, which stops fitText from shrinking.
  const int minSize = t.minPixelSize > 0 ? std::clamp(static_cast<int>(std::lround(t.minPixelSize * rasterScale)), 1, size) : size;
  // Layout in raster pixels at the full size's scale; the box stays put
  // while the letters shrink.
  const float toLogical = t.pixelSize / static_cast<float>(size);
  TextBox box{t.x / toLogical, t.y / toLogical, t.width / toLogical, t.height / toLogical, t.wrap, t.align, t.lineSpacing};
  out.fitted = fitText(t.spans, box, size, minSize, [this](int s) { return metrics(s); });
  out.toLogical = toLogical;
  return out;
}

}  // namespace tarvolo
