#include "platform/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace tarvolo {

namespace {

// UV of a point inside the rectangle: u across, v downwards.
Vec2 uvAt(const UiRect& r, Vec2 p) {
  float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
  float v = r.height != 0 ? 1.0f - (p.y - r.y) / r.height : 0;
  // A point on the edge (the radial fill's rim) can land a rounding step
  // outside; SDL refuses a geometry call with any UV outside 0..1.
  return {mathf::clamp01(u), mathf::clamp01(v)};
}

// Where a ray from the centre at `radians` leaves the rectangle.
Vec2 edgePoint(const UiRect& r, float radians) {
  Vec2 c = r.center();
  float hw = r.width * 0.5f, hh = r.height * 0.5f;
  float dx = std::cos(radians), dy = std::sin(radians);
  float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
  float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
  float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

int UiMesh::vertex(Vec2 p, Vec2 uv) {
  positions.push_back(p);
  uvs.push_back(uv);
  return static_cast<int>(positions.size() - 1);
}

void UiMesh::quad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1) {
  int a = vertex(p0, uv0);
  int b = vertex({p1.x, p0.y}, {uv1.x, uv0.y});
  int c = vertex(p1, uv1);
  int d = vertex({p0.x, p1.y}, {uv0.x, uv1.y});
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

UiMesh simpleMesh(const UiRect& rect) {
  UiMesh m;
  m.quad(rect.min(), rect.max(), {0, 1}, {1, 0});
  return m;
}

UiMesh slicedMesh(const UiRect& rect, float spriteW, float spriteH, const std::array<float, 4>& border, float borderScale) {
  if (spriteW <= 0 || spriteH <= 0) return simpleMesh(rect);
  float l = border[0] * borderScale, b = border[1] * borderScale, r = border[2] * borderScale, t = border[3] * borderScale;
  if (l + r > rect.width && l + r > 0) {
    float k = rect.width / (l + r);
    l *= k;
    r *= k;
  }
  if (b + t > rect.height && b + t > 0) {
    float k = rect.height / (b + t);
    b *= k;
    t *= k;
  }
  const float xs[4] = {rect.x, rect.x + l, rect.x + rect.width - r, rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + b, rect.y + rect.height - t, rect.y + rect.height};
  const float us[4] = {0, border[0] / spriteW, 1 - border[2] / spriteW, 1};
  const float vs[4] = {1, 1 - border[1] / spriteH, border[3] / spriteH, 0};
  UiMesh m;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      m.quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
    }
  }
  return m;
}

UiMesh filledMesh(const UiRect& rect, const FillSettings& fill) {
  const float amount = mathf::clamp01(fill.amount);
  UiMesh m;
  if (amount <= 0) return m;
  if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
    UiRect r = rect;
    if (fill.method == FillMethod::Horizontal) {
      r.width = rect.width * amount;
      if (fill.origin == 1) r.x = rect.x + rect.width - r.width;
    } else {
      r.height = rect.height * amount;
      if (fill.origin == 1) r.y = rect.y + rect.height - r.height;
    }
    m.quad(r.min(), r.max(), uvAt(rect, r.min()), uvAt(rect, r.max()));
    return m;
  }
  if (amount >= 1) return simpleMesh(rect);

  // Radial: a fan from the centre, from the origin's direction through the
  // swept angle, with the rectangle's corners that fall inside the sweep.
  static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kStart[std::clamp(fill.origin, 0, 3)] * kDeg2Rad;
  const float sweep = amount * 2 * kPi * (fill.clockwise ? -1.0f : 1.0f);
  std::vector<float> angles{start};
  const float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
  std::vector<float> corners;
  for (Vec2 c : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) corners.push_back(std::atan2(c.y, c.x));
  // Corner angles as distances along the sweep from the start.
  std::vector<float> along;
  for (float a : corners) {
    float d = (a - start) * (fill.clockwise ? -1.0f : 1.0f);
    d = std::fmod(d, 2 * kPi);
    if (d < 0) d += 2 * kPi;
    if (d > 1e-5f && d < std::fabs(sweep) - 1e-5f) along.push_back(d);
  }
  std::sort(along.begin(), along.end());
  for (float d : along) angles.push_back(start + d * (fill.clockwise ? -1.0f : 1.0f));
  angles.push_back(start + sweep);

  const Vec2 centre = rect.center();
  int c = m.vertex(centre, uvAt(rect, centre));
  int prev = -1;
  for (float a : angles) {
    Vec2 p = edgePoint(rect, a);
    int v = m.vertex(p, uvAt(rect, p));
    if (prev >= 0) m.indices.insert(m.indices.end(), {c, prev, v});
    prev = v;
  }
  return m;
}

}  // namespace tarvolo
