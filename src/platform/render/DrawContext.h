#pragma once
// What a drawable sees while it adds itself to the frame: the camera's view
// (world units to logical pixels), sprites, sorting layers, the sort key of
// the item being drawn and, inside a canvas, the UI rectangle.
#include <array>
#include <string>
#include <utility>

#include "platform/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/UiLayout.h"

namespace tarvolo {

// Quad corners in the order bottom left, bottom right, top right, top left.
using QuadCorners = std::array<Vec2, 4>;

class DrawContext {
 public:
  DrawContext(DrawList& list, SpriteLibrary& sprites, SortingLayers& layers, float rasterScale, float screenW, float screenH)
      : list_(list), sprites_(sprites), layers_(layers), rasterScale_(rasterScale), screenW_(screenW), screenH_(screenH) {}

  DrawList& list() { return list_; }
  const SpriteInfo* sprite(const std::string& path) { return path.empty() ? nullptr : sprites_.get(path); }
  int layerIndex(const std::string& name) { return layers_.indexOf(name); }
  float rasterScale() const { return rasterScale_; }
  float screenWidth() const { return screenW_; }
  float screenHeight() const { return screenH_; }

  // --- world view (orthographic camera) ---
  void setView(Vec2 centre, float orthographicSize);
  bool hasView() const { return hasView_; }
  Vec2 toScreen(Vec2 world) const {
    return {(world.x - centre_.x) * unitPixels_ + screenW_ * 0.5f, screenH_ * 0.5f - (world.y - centre_.y) * unitPixels_};
  }
  // Logical pixels per world unit.
  float unitPixels() const { return unitPixels_; }

  // --- the item being drawn ---
  // Key of the current drawable (its layer and order, its depth, its place).
  const SortKey& key() const { return key_; }
  // The same place in the scene with another layer and order.
  SortKey keyWith(const std::string& layer, int order);
  const Drawable* current() const { return current_; }
  void begin(const Drawable* d, const SortKey& key) {
    current_ = d;
    key_ = key;
  }

  // --- UI ---
  bool inUi() const { return inUi_; }
  const UiRect& uiRect() const { return uiRect_; }
  float uiScale() const { return uiScale_; }
  Vec2 uiToScreen(Vec2 canvasPoint) const { return {canvasPoint.x * uiScale_, screenH_ - canvasPoint.y * uiScale_}; }
  void enterUi(float scale) {
    inUi_ = true;
    uiScale_ = scale;
  }
  void leaveUi() { inUi_ = false; }
  void setUiRect(const UiRect& r) { uiRect_ = r; }

  // --- emitting ---
  // The size to rasterise a sprite at when it covers w x h logical pixels:
  // one scale for both sides, rounded to steps so small changes of size
  // reuse the texture.
  std::pair<int, int> rasterSize(const SpriteInfo& sprite, float w, float h) const;
  // A textured (or, with null sprite, plain) quad in screen space. The UV
  // rectangle may leave 0..1: the texture repeats.
  void quad(const SpriteInfo* sprite, const QuadCorners& screen, Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1},
            BlendMode blend = BlendMode::Alpha);
  void quad(const SortKey& key, const SpriteInfo* sprite, const QuadCorners& screen, Color color, Vec2 uvMin = {0, 0},
            Vec2 uvMax = {1, 1}, BlendMode blend = BlendMode::Alpha);
  // Starts a mesh item of the current drawable (vertices via list()).
  void beginMesh(const SpriteInfo* sprite, int rasterW, int rasterH, BlendMode blend = BlendMode::Alpha) {
    beginMesh(key_, sprite, rasterW, rasterH, blend);
  }
  void beginMesh(const SortKey& key, const SpriteInfo* sprite, int rasterW, int rasterH, BlendMode blend = BlendMode::Alpha);
  void text(TextDraw draw) { list_.text(key_, current_, std::move(draw)); }

 private:
  DrawList& list_;
  SpriteLibrary& sprites_;
  SortingLayers& layers_;
  float rasterScale_;
  float screenW_, screenH_;
  bool hasView_ = false;
  Vec2 centre_{};
  float unitPixels_ = 1;
  const Drawable* current_ = nullptr;
  SortKey key_;
  bool inUi_ = false;
  UiRect uiRect_;
  float uiScale_ = 1;
};

}  // namespace tarvolo
