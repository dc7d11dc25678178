/*
 * Turns a drawable's shapes into meshes on the shared draw list, in screen pixels. The view set
 * here gives the factor that world positions are scaled by. Both quad forms end in the one taking
 * a sort key, which picks a raster size, opens the mesh and then adds vertices, in that order,
 * since the vertices go to the list after the mesh they belong to. UVs beyond 0..1 are met with
 * extra geometry, one piece per repeat.
 */
#include "platform/render/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace tarvolo {

// The size is half the visible height in world units: a 720 pixel screen with size 5 gives 72
// pixels per unit. Zero or less means no view, at one pixel per unit.
void DrawContext::setView(Vec2 centre, float orthographicSize) {
  hasView_ = orthographicSize > 0;
  centre_ = centre;
  unitPixels_ = hasView_ ? screenH_ / (2.0f * orthographicSize) : 1.0f;
}

SortKey DrawContext::keyWith(const std::string& layer, int order) {
  SortKey k = key_;
  k.layer = layers_.indexOf(layer);
  k.order = order;
  return k;
}

std::pair<int, int> DrawContext::rasterSize(const SpriteInfo& sprite, float w, float h) const {
  if (!sprite.isSvg) return {0, 0};  // bitmaps are loaded once at their own size
  // The larger ratio wins, so neither side is rasterised too small. A 100x50 sprite covering
  // 150x60 at raster scale 2 needs 3, which steps up to 2^1.75 = 3.36, so 336x168.
  float scale = std::max(std::fabs(w) / sprite.width, std::fabs(h) / sprite.height) * rasterScale_;
  // Quarter-octave steps: a texture serves sizes up to 19% apart.
  scale = std::exp2(std::ceil(std::log2(std::max(scale, 1e-3f)) * 4.0f) / 4.0f);
  const float maxSide = 2048;
  // Capped after the rounding, or a step up could pass the limit again.
  scale = std::min(scale, maxSide / std::max(sprite.width, sprite.height));
  int rw = std::max(1, static_cast<int>(std::lround(sprite.width * scale)));
  int rh = std::max(1, static_cast<int>(std::lround(sprite.height * scale)));
  return {rw, rh};
}

void DrawContext::beginMesh(const SortKey& key, const SpriteInfo* sprite, int rasterW, int rasterH, BlendMode blend) {
  list_.beginMesh(key, current_, sprite ? sprite->id : kNoSprite, rasterW, rasterH, blend);
}

void DrawContext::quad(const SpriteInfo* sprite, const QuadCorners& screen, Color color, Vec2 uvMin, Vec2 uvMax,
                       BlendMode blend) {
  quad(key_, sprite, screen, color, uvMin, uvMax, blend);
}

void DrawContext::quad(const SortKey& key, const SpriteInfo* sprite, const QuadCorners& s, Color color, Vec2 uvMin,
                       Vec2 uvMax, BlendMode blend) {
  int rw = 0, rh = 0;
  if (sprite) {
    // Size of one whole copy of the sprite: 300 pixels showing u 0..3 is 100 per copy. The floor
    // avoids dividing by zero.
    float w = Vec2::distance(s[0], s[1]) / std::max(1e-4f, std::fabs(uvMax.x - uvMin.x));
    float h = Vec2::distance(s[0], s[3]) / std::max(1e-4f, std::fabs(uvMax.y - uvMin.y));
    std::tie(rw, rh) = rasterSize(*sprite, w, h);
  }
  beginMesh(key, sprite, rw, rh, blend);

  // Texture v runs downwards: uv (0,0) is the sprite's top left.
  auto corner = [&](float fx, float fy) {  // fx, fy: 0..1 across the quad from bottom left
    Vec2 bottom = Vec2::lerp(s[0], s[1], fx), top = Vec2::lerp(s[3], s[2], fx);
    return Vec2::lerp(bottom, top, fy);
  };
  // 0.5..2.5 gives 0.5, 1, 2, 2.5; the tolerance drops a sliver just before b.
  auto cuts = [](float a, float b) {  // a..b split at whole numbers, in the direction of travel
    std::vector<float> out{a};
    if (a < b) {
      for (float k = std::floor(a) + 1; k < b - 1e-4f && out.size() < 64; k += 1) out.push_back(k);
    } else {
      for (float k = std::ceil(a) - 1; k > b + 1e-4f && out.size() < 64; k -= 1) out.push_back(k);
    }
    out.push_back(b);
    return out;
  };
  auto outside = [](float a, float b) { return std::min(a, b) < -1e-4f || std::max(a, b) > 1 + 1e-4f; };
  const bool repeats = sprite && (outside(uvMin.x, uvMax.x) || outside(uvMin.y, uvMax.y));
  if (!repeats) {
    int a = list_.vertex(s[0], color, {uvMin.x, uvMax.y});
    int b = list_.vertex(s[1], color, {uvMax.x, uvMax.y});
    int c = list_.vertex(s[2], color, {uvMax.x, uvMin.y});
    int d = list_.vertex(s[3], color, {uvMin.x, uvMin.y});
    if (sprite) {
      list_.texturedQuad(a, b, c, d);
    } else {
      list_.quad(a, b, c, d);
    }
    return;
  }
  // One sub-quad per repeat of the texture, each with UVs inside 0..1.
  // u runs left to right; v is measured downwards, so the bottom edge has uvMax.y.
  const auto us = cuts(uvMin.x, uvMax.x);
  const auto vs = cuts(uvMax.y, uvMin.y);  // bottom to top
  for (size_t i = 0; i + 1 < us.size(); ++i) {
    for (size_t j = 0; j + 1 < vs.size(); ++j) {
      float u0 = us[i], u1 = us[i + 1], v0 = vs[j], v1 = vs[j + 1];
      // Signed division keeps the fractions in 0..1 for flipped ranges too.
      float fx0 = (u0 - uvMin.x) / (uvMax.x - uvMin.x), fx1 = (u1 - uvMin.x) / (uvMax.x - uvMin.x);
      float fy0 = (v0 - uvMax.y) / (uvMin.y - uvMax.y), fy1 = (v1 - uvMax.y) / (uvMin.y - uvMax.y);
      // One base per piece, not per corner, so 1..2 becomes 0..1 instead of collapsing to 0..0.
      float base = std::floor(std::min(u0, u1) + 1e-4f), vbase = std::floor(std::min(v0, v1) + 1e-4f);
      auto wrapU = [&](float u) { return u - base; };
      auto wrapV = [&](float v) { return v - vbase; };
      int a = list_.vertex(corner(fx0, fy0), color, {wrapU(u0), wrapV(v0)});
      int b = list_.vertex(corner(fx1, fy0), color, {wrapU(u1), wrapV(v0)});
      int c = list_.vertex(corner(fx1, fy1), color, {wrapU(u1), wrapV(v1)});
      int d = list_.vertex(corner(fx0, fy1), color, {wrapU(u0), wrapV(v1)});
      list_.texturedQuad(a, b, c, d);
    }
  }
}

}  // namespace tarvolo
