#pragma once
// Turns the open scenes into one frame's DrawList: the main camera's view,
// every active drawable in scene order, the canvases with their UI in
// hierarchy order; then sorts. Needs no graphics device, so tests can read
// the draw order and the geometry directly.
#include <memory>

#include "platform/render/DrawList.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteLibrary.h"

namespace tarvolo {

class Assets;
class Engine;
class GameObject;
class DrawContext;

class FrameBuilder {
 public:
  explicit FrameBuilder(Assets& assets);

  // rasterScale: output pixels per logical pixel (for sprite rasterising).
  void build(Engine& engine, DrawList& out, float rasterScale = 1.0f);

  SpriteLibrary& sprites() { return sprites_; }
  SortingLayers& layers() { return layers_; }

 private:
  void visit(GameObject& o, DrawContext& ctx, std::uint32_t& sequence);
  void drawCanvas(GameObject& o, DrawContext& ctx, std::uint32_t& sequence);

  SpriteLibrary sprites_;
  SortingLayers layers_;
};

}  // namespace tarvolo
