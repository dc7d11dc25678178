/*
 * Puts engine frames on an SDL2 renderer and passes SDL events back to the engine. Each render
 * call has FrameBuilder fill one DrawList, which execute walks in order, handing text to SdlText
 * and runs of similar meshes to drawMeshes. The list is kept after the frame, so saveScreenshot
 * can replay it into a texture, and it depends on an earlier render having built the list, the
 * builder and the text drawer. The window mapping is shared by drawing and pointer input, and is
 * recomputed when the window or the logical size changes.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL_image.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/input/SdlInput.h"
#include "platform/render/SdlTextures.h"
#include "platform/text/SdlText.h"

namespace tarvolo {

namespace {

SDL_BlendMode sdlBlend(BlendMode b) { return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

}  // namespace

std::unique_ptr<Renderer> makeSdlRenderer(bool window, int logicalWidth, int logicalHeight,
                                          const std::optional<std::string>& spriteCacheFolder) {
  // When start fails halfway, returning null destroys the object, and its destructor releases
  // whatever had been created by then.
  auto r = std::make_unique<SdlRenderer>();
  if (!r->start(window, logicalWidth, logicalHeight, spriteCacheFolder.value_or(SpriteRasterCache::defaultFolder()))) return nullptr;
  return r;
}

bool SdlRenderer::start(bool window, int logicalW, int logicalH, const std::string& spriteCacheFolder) {
  windowed_ = window;
  mapping_.logicalW = logicalW;
  mapping_.logicalH = logicalH;
  // One pointer abstraction: no synthetic mouse from touch or touch from mouse.
  disableSyntheticPointerEvents();
  trapPhoneBackButton();
  // SDL reads this hint when a texture is created, so it has to be set before the first texture is
  // made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!window) {
    // Offscreen: plain memory framebuffers, no GPU driver behind them.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // The driver hints above must come first, because SDL picks its video driver during this call.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error("SDL video did not start: {}", SDL_GetError());
    return false;
  }
  // Lets the destructor quit the video subsystem only if this object started it; SDL counts starts
  // and quits, so the two must balance.
  videoStarted_ = true;

  Uint32 flags = window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow("Tarvolo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, logicalW, logicalH, flags);
  if (!window_) {
    log::error("No window: {}", SDL_GetError());
    return false;
  }
  if (window) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  }
  // Reached offscreen, and also for a window whose accelerated renderer could not be created.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    log::error("No renderer: {}", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  // Asks the renderer that was really created, since a window may have fallen back to software;
  // drawMeshes uses the answer to decide whether triangles need fitting.
  softwareRaster_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  log::info("Renderer: {} ({}x{} logical, {})", info.name ? info.name : "?", logicalW, logicalH, window ? "window" : "offscreen");
  textures_ = std::make_unique<SdlTextures>(renderer_, spriteCacheFolder);
  updateMapping();
  return true;
}

SdlRenderer::~SdlRenderer() {
  // Textures belong to the SDL renderer, so their holders go before it, and the renderer goes
  // before its window.
  text_.reset();
  textures_.reset();
  if (capture_) SDL_DestroyTexture(capture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlRenderer::updateMapping() {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  // Output size is in pixels and can exceed the window size on a high-DPI display: an 800x600
  // window may have a 1600x1200 output. If the query fails, one pixel per window point is assumed.
  if (SDL_GetRendererOutputSize(renderer_, &dw, &dh) != 0) {
    dw = ww;
    dh = wh;
  }
  mapping_.update(ww, wh, dw, dh);
  // SDL reports the pointer in window points, the logical screen fitted in them.
  pointerMapping_ = PointerMapping::fit(ww, wh, mapping_.logicalW, mapping_.logicalH);
}

void SdlRenderer::reloadTextures() {
  if (textures_) textures_->clear();
  if (text_) text_->clearTextures();
  if (capture_) {
    SDL_DestroyTexture(capture_);
    capture_ = nullptr;
  }
}

void SdlRenderer::pollEvents(Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // An event accepted by the pointer or key feed stops here and never reaches the switch below.
    if (feedSdlPointerEvent(engine.input(), e, pointerMapping_)) continue;
    if (feedSdlKeyEvent(engine.input(), e)) continue;
    switch (e.type) {
      case SDL_QUIT: engine.requestQuit(); break;
      case SDL_APP_WILLENTERBACKGROUND: engine.setApplicationPaused(true); break;
      case SDL_APP_DIDENTERFOREGROUND: engine.setApplicationPaused(false); break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        log::info("Render device reset: textures are made again");
        reloadTextures();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_FOCUS_LOST: engine.setApplicationPaused(true); break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED: engine.setApplicationPaused(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
          case SDL_WINDOWEVENT_DISPLAY_CHANGED: updateMapping(); break;
          default: break;
        }
        break;
      default: break;
    }
  }
}

void SdlRenderer::render(Engine& engine) {
  engine_ = &engine;
  // Built on the first frame because both need the engine's assets, which start does not receive.
  if (!builder_) builder_ = std::make_unique<FrameBuilder>(engine.assets());
  if (!text_) text_ = std::make_unique<SdlText>(renderer_, engine.assets());
  // The engine may change its logical size between frames; the mapping has to follow before the
  // list is built, since build takes the scale.
  if (engine.logicalWidth() != mapping_.logicalW || engine.logicalHeight() != mapping_.logicalH) {
    mapping_.logicalW = engine.logicalWidth();
    mapping_.logicalH = engine.logicalHeight();
    updateMapping();
  }
  builder_->build(engine, list_, mapping_.scale);

  // Letterbox bars, then the logical screen scaled into the window.
  SDL_RenderSetScale(renderer_, 1, 1);
  // Viewport and scale persist from the previous frame, so both are reset before the whole output
  // is cleared to black.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderSetScale(renderer_, mapping_.scale, mapping_.scale);
  // SDL multiplies the viewport by the render scale, so the pixel offset is divided by it first:
  // an offset of 100 at scale 2 becomes 50, which lands on pixel 100 again.
  SDL_Rect viewport{static_cast<int>(mapping_.offsetX / mapping_.scale), static_cast<int>(mapping_.offsetY / mapping_.scale),
                    mapping_.logicalW, mapping_.logicalH};
  SDL_RenderSetViewport(renderer_, &viewport);
  execute(list_, mapping_.scale);
  if (windowed_) {
    SDL_RenderPresent(renderer_);
  } else {
    SDL_RenderFlush(renderer_);  // nothing is shown, but the frame is drawn now
  }
  text_->endFrame();
  drewFrame_ = true;
}

void SdlRenderer::execute(const DrawList& list, float rasterScale) {
  const Color bg = list.clearColor;
  // The background is a filled rectangle and not a clear, because SDL_RenderClear ignores the
  // viewport and would paint over the letterbox bars. Blending is off so the colour replaces what
  // was there.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, bg.r8(), bg.g8(), bg.b8(), 255);
  SDL_FRect all{0, 0, static_cast<float>(mapping_.logicalW), static_cast<float>(mapping_.logicalH)};
  SDL_RenderFillRectF(renderer_, &all);

  size_t i = 0;
  while (i < list.items.size()) {
    const DrawItem& item = list.items[i];
    if (item.kind == DrawItem::Kind::Text) {
      text_->draw(list.texts[static_cast<size_t>(item.text)], rasterScale);
      ++i;
      continue;
    }
    // Consecutive meshes with one texture and blend are one geometry call.
    size_t j = i + 1;
    // Only neighbours are merged, so the drawing order stays intact. Items A, A, B, text, A become
    // the runs [0,2) and [2,3), the text, then [4,5).
    while (j < list.items.size() && list.items[j].kind == DrawItem::Kind::Mesh && list.items[j].sprite == item.sprite &&
           list.items[j].rasterWidth == item.rasterWidth && list.items[j].rasterHeight == item.rasterHeight &&
           list.items[j].blend == item.blend) {
      ++j;
    }
    drawMeshes(list, i, j, rasterScale);
    i = j;
  }
}

void SdlRenderer::drawMeshes(const DrawList& list, size_t first, size_t last, float pixelScale) {
  const DrawItem& head = list.items[first];
  SDL_Texture* texture = nullptr;
  if (head.sprite != kNoSprite) {
    const SpriteInfo* info = builder_->sprites().byId(head.sprite);
    texture = info ? textures_->get(*info, head.rasterWidth, head.rasterHeight) : nullptr;
    // Without a texture the whole run is skipped, not drawn as plain coloured triangles.
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, sdlBlend(head.blend));
  } else {
    // With no texture, SDL takes the blend mode for geometry from the renderer's draw state.
    SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(head.blend));
  }
  batch_.clear();
  batchItemEnds_.clear();
  for (size_t k = first; k < last; ++k) {
    const DrawItem& it = list.items[k];
    batch_.insert(batch_.end(), list.indices.begin() + it.firstIndex, list.indices.begin() + it.firstIndex + it.indexCount);
    // Ends are running totals: items of 6 and 12 indices give 6 and 18. The fit needs these
    // borders to choose one split depth per item.
    batchItemEnds_.push_back(batch_.size());
  }
  if (batch_.empty() || list.vertices.empty()) return;
  const int stride = static_cast<int>(sizeof(DrawVertex));
  if (texture && softwareRaster_) {
    int texW = 0, texH = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    // Even when this returns false it has reordered corners inside batch_, and the indexed call
    // below draws that new order. When it returns true, the split vertices replace the batch and
    // need no indices.
    if (softwareFit_.fit(list.vertices, batch_, batchItemEnds_, texW, texH, pixelScale)) {
      const auto& split = softwareFit_.vertices();
      const DrawVertex& s0 = split.front();
      SDL_RenderGeometryRaw(renderer_, texture, &s0.position.x, stride, &s0.color, stride, &s0.uv.x, stride,
                            static_cast<int>(split.size()), nullptr, 0, 0);
      return;
    }
  }
  const DrawVertex& v0 = list.vertices.front();
  // Indices in batch_ refer to the frame's full vertex array, so all of it is passed for every
  // run.
  SDL_RenderGeometryRaw(renderer_, texture, &v0.position.x, stride, &v0.color, stride, &v0.uv.x, stride,
                        static_cast<int>(list.vertices.size()), batch_.data(), static_cast<int>(batch_.size()), sizeof(int));
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
  // Until render has completed once there is no builder or text drawer, and execute relies on
  // both.
  if (!drewFrame_) {
    log::warn("No screenshot written to {}: no frame has been drawn", path);
    return false;
  }
  const int w = mapping_.logicalW, h = mapping_.logicalH;
  if (!capture_) {
    capture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!capture_) {
      log::error("No screenshot written to {}: {}", path, SDL_GetError());
      return false;
    }
  }
  // The last frame drawn again, at the logical resolution.
  if (SDL_SetRenderTarget(renderer_, capture_) != 0) {
    log::error("No screenshot written to {}: {}", path, SDL_GetError());
    return false;
  }
  // The capture texture has one pixel per logical pixel, so neither scale nor letterbox offset
  // applies.
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
  execute(list_, 1.0f);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  // SDL reads from the current render target, so this must happen before the target is switched
  // back to the window.
  bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  // Runs whether or not the read succeeded, so later frames do not end up in the capture texture.
  SDL_SetRenderTarget(renderer_, nullptr);
  if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) log::error("No screenshot written to {}: {}", path, SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace tarvolo
