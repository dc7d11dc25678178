#include "platform/render/SoftwareTriangleFit.h"

#include <algorithm>
#include <cmath>

namespace tarvolo {

namespace {

// Below 2^31, with room for the rasteriser rounding corners to whole pixels
// and texels.
constexpr double kProductLimit = 1.5e9;
// Each level splits a triangle in four; six levels is 4096 pieces, past any
// sprite the game draws (a larger one is drawn as it is).
constexpr int kMaxLevels = 6;

// The texel coordinate that counts for a corner: the larger of its two.
double texel(const DrawVertex& v, float texW, float texH) {
  return std::max(std::fabs(v.uv.x) * texW, std::fabs(v.uv.y) * texH);
}

// Twice the triangle's area in logical pixels.
double doubledArea(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  const double abx = b.position.x - a.position.x, aby = b.position.y - a.position.y;
  const double acx = c.position.x - a.position.x, acy = c.position.y - a.position.y;
  return std::fabs(abx * acy - aby * acx);
}

// Which of the three corners is nearest the texture origin.
int originCorner(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, float texW, float texH) {
  const double ta = texel(a, texW, texH), tb = texel(b, texW, texH), tc = texel(c, texW, texH);
  if (tc <= ta && tc <= tb) return 2;
  return ta <= tb ? 0 : 1;
}

// The same edge gives the same midpoint from either end.
DrawVertex midpoint(const DrawVertex& a, const DrawVertex& b) {
  DrawVertex m;
  m.position = (a.position + b.position) * 0.5f;
  m.uv = (a.uv + b.uv) * 0.5f;
  auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  m.color = {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b), mid(a.color.a, b.color.a)};
  return m;
}

}  // namespace

bool SoftwareTriangleFit::fit(const std::vector<DrawVertex>& vertices, std::vector<int>& indices,
                              const std::vector<size_t>& itemEnds, int texW, int texH, float pixelScale) {
  texW_ = static_cast<float>(texW);
  texH_ = static_cast<float>(texH);
  // The rasteriser's corners are in half pixels of the output.
  const double areaScale = 4.0 * static_cast<double>(pixelScale) * static_cast<double>(pixelScale);
  levels_.clear();
  bool anySplit = false;
  size_t begin = 0;
  for (size_t end : itemEnds) {
    bool over = false;
    double bound = 0;  // no piece of a split triangle exceeds this / 4 per level
    for (size_t t = begin; t + 2 < end; t += 3) {
      int* tri = &indices[t];
      const DrawVertex* v[3] = {&vertices[static_cast<size_t>(tri[0])], &vertices[static_cast<size_t>(tri[1])],
                                &vertices[static_cast<size_t>(tri[2])]};
      const int last = originCorner(*v[0], *v[1], *v[2], texW_, texH_);
      std::rotate(tri, tri + (last + 1) % 3, tri + 3);
      std::rotate(v, v + (last + 1) % 3, v + 3);
      const double area = doubledArea(*v[0], *v[1], *v[2]) * areaScale;
      over = over || texel(*v[2], texW_, texH_) * area >= kProductLimit;
      bound = std::max(bound, std::max({texel(*v[0], texW_, texH_), texel(*v[1], texW_, texH_), texel(*v[2], texW_, texH_)}) * area);
    }
    int levels = 0;
    while (over && bound >= kProductLimit && levels < kMaxLevels) {
      bound /= 4;
      ++levels;
    }
    levels_.push_back(levels);
    anySplit = anySplit || levels > 0;
    begin = end;
  }
  if (!anySplit) return false;

  split_.clear();
  begin = 0;
  for (size_t item = 0; item < itemEnds.size(); ++item) {
    for (size_t t = begin; t + 2 < itemEnds[item]; t += 3) {
      emit(vertices[static_cast<size_t>(indices[t])], vertices[static_cast<size_t>(indices[t + 1])],
           vertices[static_cast<size_t>(indices[t + 2])], levels_[item]);
    }
    begin = itemEnds[item];
  }
  return true;
}

void SoftwareTriangleFit::emit(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, int levels) {
  if (levels == 0) {
    const DrawVertex* v[3] = {&a, &b, &c};
    const int last = originCorner(a, b, c, texW_, texH_);
    for (int i = 1; i <= 3; ++i) split_.push_back(*v[(last + i) % 3]);
    return;
  }
  // Four triangles of the same winding: one at each corner, one between.
  const DrawVertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
  emit(a, ab, ca, levels - 1);
  emit(ab, b, bc, levels - 1);
  emit(ca, bc, c, levels - 1);
  emit(ab, bc, ca, levels - 1);
}

}  // namespace tarvolo
