/*
 * Collects a frame's geometry in shared vertex and index arrays, plus a list of items that each
 * cover a run of indices or name one text block. beginMesh opens an item and triangle extends it,
 * so they must be called in that order. sort reorders only the items, so the index ranges they
 * hold stay valid.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace tarvolo {

void DrawList::clear() {
  vertices.clear();
  indices.clear();
  items.clear();
  texts.clear();
}

void DrawList::beginMesh(const SortKey& key, const Component* source, SpriteId sprite, int rasterW, int rasterH, BlendMode blend) {
  DrawItem item;
  item.kind = DrawItem::Kind::Mesh;
  item.key = key;
  item.source = source;
  item.sprite = sprite;
  item.rasterWidth = rasterW;
  item.rasterHeight = rasterH;
  item.blend = blend;
  item.firstIndex = static_cast<std::uint32_t>(indices.size());
  items.push_back(item);
}

int DrawList::vertex(Vec2 position, Color color, Vec2 uv) {
  DrawVertex v;
  v.position = position;
  v.color = {color.r8(), color.g8(), color.b8(), color.a8()};
  v.uv = uv;
  vertices.push_back(v);
  return static_cast<int>(vertices.size() - 1);
}

void DrawList::triangle(int a, int b, int c) {
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
  // Only the last item grows, so a text item closes the mesh before it and further triangles need
  // a new beginMesh.
  if (!items.empty() && items.back().kind == DrawItem::Kind::Mesh) items.back().indexCount += 3;
}

void DrawList::texturedQuad(int a, int b, int c, int d) {
  const int corners[4] = {a, b, c, d};
  int k = 0;
  float nearest = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec2 uv = vertices[static_cast<size_t>(corners[i])].uv;
    const float distance = std::fabs(uv.x) + std::fabs(uv.y);
    if (i == 0 || distance < nearest) {
      nearest = distance;
      k = i;
    }
  }
  // Corner k must come last in both triangles. With uvs (0,1), (1,1), (1,0), (0,0) k is 3, giving
  // (a, b, d) and (b, c, d).
  triangle(corners[(k + 1) % 4], corners[(k + 2) % 4], corners[k]);
  triangle(corners[(k + 2) % 4], corners[(k + 3) % 4], corners[k]);
}

void DrawList::text(const SortKey& key, const Component* source, TextDraw draw) {
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  item.key = key;
  item.source = source;
  item.text = static_cast<int>(texts.size());
  texts.push_back(std::move(draw));
  items.push_back(item);
}

void DrawList::sort() {
  // Items with equal keys keep the order they were added in.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

}  // namespace tarvolo
