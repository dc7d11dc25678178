#pragma once
// One frame's drawing, independent of any graphics device: coloured,
// textured triangles and text blocks in logical screen pixels (origin top
// left, y down), each item with a sort key. The backend sorts, batches
// consecutive items that share a texture into one geometry call and draws.
#include <SDL_pixels.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Math.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace tarvolo {

class Component;

// Laid out for SDL_RenderGeometryRaw (position, colour, uv with one stride).
struct DrawVertex {
  Vec2 position;
  SDL_Color color{255, 255, 255, 255};
  Vec2 uv;
};

enum class BlendMode { Alpha, Additive };

// Order: sorting layer, order in layer, then depth (larger depth is farther
// and drawn first), then the order objects were met in the scene (for UI,
// the canvas's place and then hierarchy order).
struct SortKey {
  int layer = 0;
  int order = 0;
  float depth = 0;
  std::uint32_t sequence = 0;
  std::uint32_t sub = 0;
  bool operator<(const SortKey& o) const {
    return std::tie(layer, order, o.depth, sequence, sub) < std::tie(o.layer, o.order, depth, o.sequence, o.sub);
  }
};

// A block of rich text placed on the screen.
struct TextDraw {
  std::vector<RichSpan> spans;
  float pixelSize = 32;  // font size in logical pixels
  // Letters shrink down to this size to fit the box (0: they never shrink).
  float minPixelSize = 0;
  // The box the text is aligned in; a zero width or height aligns on that
  // edge (world labels anchor at a point). Wrapping uses the width when set.
  float x = 0, y = 0, width = 0, height = 0;
  bool wrap = false;
  TextAlign align = TextAlign::MiddleCenter;
  float lineSpacing = 1.0f;
  float outline = 0;  // logical pixels
  Color outlineColor = Color::black();
  bool shadow = false;
  Vec2 shadowOffset{2, 2};
  Color shadowColor{0, 0, 0, 0.5f};
};

struct DrawItem {
  enum class Kind { Mesh, Text };
  Kind kind = Kind::Mesh;
  SortKey key;
  const Component* source = nullptr;
  // Mesh: a texture (or none: plain colour), the size to rasterise it at.
  SpriteId sprite = kNoSprite;
  int rasterWidth = 0, rasterHeight = 0;
  BlendMode blend = BlendMode::Alpha;
  std::uint32_t firstIndex = 0, indexCount = 0;
  // Text: index into DrawList::texts.
  int text = -1;
};

class DrawList {
 public:
  void clear();
  Color clearColor{0.2f, 0.45f, 0.75f, 1};

  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawItem> items;
  std::vector<TextDraw> texts;

  // Starts a mesh item; vertices and triangles added until the next begin
  // belong to it.
  void beginMesh(const SortKey& key, const Component* source, SpriteId sprite, int rasterW, int rasterH, BlendMode blend);
  int vertex(Vec2 position, Color color, Vec2 uv);
  void triangle(int a, int b, int c);
  // Corners in order around the quad (any winding).
  void quad(int a, int b, int c, int d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // A textured quad split along the diagonal through its corner nearest the
  // texture origin, which comes last in both triangles. SDL's software
  // rasteriser measures texture coordinates from a triangle's last corner in
  // 32 bits; from the origin it stays exact at any size (SoftwareTriangleFit.h).
  void texturedQuad(int a, int b, int c, int d);
  void text(const SortKey& key, const Component* source, TextDraw draw);

  // Sorts items by key (stable).
  void sort();
};

}  // namespace tarvolo
