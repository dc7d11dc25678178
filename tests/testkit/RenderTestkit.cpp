/*
 * Supports picture tests from scene to verdict: it makes an offscreen engine, places cameras and
 * UI, feeds pointer input, and compares decoded PNG pixels with expected colours. Draw order can
 * also be read from a freshly built draw list, with no picture involved. Pointer events are queued
 * on the engine's input, while pictures are plain byte buffers that no longer depend on SDL once
 * read.
 */
#include "testkit/RenderTestkit.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/render/FrameBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tarvolo::testkit {

DrawList buildFrame(Engine& engine, float rasterScale) {
  FrameBuilder builder(engine.assets());
  DrawList list;
  builder.build(engine, list, rasterScale);
  return list;
}

std::vector<const Component*> drawOrder(Engine& engine) {
  std::vector<const Component*> out;
  // These pointers refer to live components of the engine, so use them before the scene changes.
  for (const auto& item : buildFrame(engine).items) out.push_back(item.source);
  return out;
}

std::unique_ptr<Engine> makeOffscreenEngine(std::uint64_t seed, const std::string& spriteCacheFolder) {
  EngineConfig config;
  config.seed = seed;
  config.renderer = makeSdlRenderer(false, config.logicalWidth, config.logicalHeight, spriteCacheFolder);
  // Stops before an engine is built, so a caller gets null instead of an engine without a
  // renderer.
  if (!config.renderer) return nullptr;
  return std::make_unique<Engine>(std::move(config));
}

GameObject* addCamera(Engine& engine, Vec2 centre, float orthographicSize) {
  GameObject* o = engine.createObject("Main Camera");
  o->setTag("MainCamera");
  o->transform().setPosition(centre);
  o->addComponent<Camera>()->orthographicSize = orthographicSize;
  return o;
}

GameObject* addCanvas(Engine& engine, const std::string& name) {
  GameObject* o = engine.createObject(name);
  o->addComponent<Canvas>();
  return o;
}

GameObject* addUiRect(Engine& engine, GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                      Vec2 pivot, Vec2 position, Vec2 size) {
  GameObject* o = engine.createObject(name, &parent.transform());
  auto* rt = o->addComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->sizeDelta = size;
  o->transform().setLocalPosition(position);
  return o;
}

void ScreenPointer::send(PointerAction a, Vec2 screen) {
  PointerEvent e;
  e.action = a;
  e.screen = screen;
  engine_.input().queue(e);
}
void ScreenPointer::down(Vec2 screen) { send(PointerAction::Down, screen); }
void ScreenPointer::move(Vec2 screen) { send(PointerAction::Move, screen); }
void ScreenPointer::up(Vec2 screen) { send(PointerAction::Up, screen); }
// Press and release are queued in separate frames, so the engine steps once with the pointer held.
// Unlike down, move and up, this advances the game, by two frames.
void ScreenPointer::tap(Vec2 screen) {
  down(screen);
  engine_.step(1.0f / 60.0f);
  up(screen);
  engine_.step(1.0f / 60.0f);
}

Color Picture::at(int x, int y) const {
  // A probe outside the picture reads as clear instead of running past the buffer.
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::clear();
  // Rows are packed without gaps, four bytes to a pixel: in a picture 100 wide, pixel (3, 2)
  // starts at byte (200 + 3) * 4 = 812.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

bool readPng(const std::string& path, Picture& out, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = IMG_GetError();
    return false;
  }
  // RGBA32 fixes the byte order as r, g, b, a on any machine, which is the order at() reads.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = SDL_GetError();
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
  for (int y = 0; y < rgba->h; ++y) {
    // SDL may pad its rows, so the source advances by pitch while the copy stays tightly packed.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
    std::copy(row, row + rgba->w * 4, out.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return true;
}

float colorDistance(Color a, Color b) {
  // Alpha is left out, so two colours that differ only in opacity have distance 0.
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

Color hex(const char* text) {
  Color c;
  Color::parse(text, c);
  return c;
}

std::string pixelMisses(const Picture& picture, const std::vector<ColorProbe>& probes) {
  std::string misses;
  for (const auto& p : probes) {
    Color got = picture.at(p.x, p.y);
    // The limit is inclusive. An expected 0.5 read back as byte 128 is about 0.002 away, so a
    // tolerance of 0 would report it.
    if (colorDistance(got, p.expected) <= p.tolerance) continue;
    misses += std::string(p.what) + " at " + std::to_string(p.x) + "," + std::to_string(p.y) + ": got " + got.toHex() +
              ", expected " + p.expected.toHex() + "\n";
  }
  return misses;
}

}  // namespace tarvolo::testkit
