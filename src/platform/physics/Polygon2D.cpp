/*
 * Tests polygons given as corner lists, the last corner joining back to the first, and cuts them
 * into triangles by ear clipping. The tests for turns, crossings and containment rest on the sign
 * of one cross product, positive for a counter-clockwise turn (y up). Triangulation first turns
 * away outlines that cross themselves, then uses the signed area to fix the winding its corner
 * tests rely on.
 */
#include "platform/physics/Polygon2D.h"

#include <cmath>

namespace tarvolo::polygon2d {

namespace {
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b, c counter-clockwise; points on an edge count as inside.
bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}
}  // namespace

// Positive for counter-clockwise: the unit square from (0,0) via (1,0) sums 0 + 1 + 1 + 0 = 2.
float doubleSignedArea(const std::vector<Vec2>& points) {
  float sum = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2& a = points[i];
    const Vec2& b = points[(i + 1) % points.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

bool isConvex(const std::vector<Vec2>& points) {
  const size_t n = points.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float z = cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
    // Nearly straight corners have no say, so points all on one line leave sign at 0 and give
    // false.
    if (std::fabs(z) < 1e-9f) continue;
    int s = z > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

bool isSimple(const std::vector<Vec2>& points) {
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 a = points[i], b = points[(i + 1) % n];
    for (size_t j = i + 1; j < n; ++j) {
      if (j == i || (j + 1) % n == i || j == (i + 1) % n) continue;  // neighbours share a corner
      Vec2 c = points[j], d = points[(j + 1) % n];
      float d1 = cross(a, b, c), d2 = cross(a, b, d), d3 = cross(c, d, a), d4 = cross(c, d, b);
      // Strict signs: edges that merely touch or overlap along a line are not crossings.
      if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return false;
    }
  }
  return true;
}

bool triangulate(const std::vector<Vec2>& points, std::vector<Vec2>& out) {
  std::vector<Vec2> ring = points;
  if (ring.size() < 3 || !isSimple(points)) return false;
  if (doubleSignedArea(ring) < 0) ring.assign(points.rbegin(), points.rend());
  // Each pass removes one ear; a simple polygon always has one.
  while (ring.size() > 3) {
    const size_t n = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      if (cross(a, b, c) <= 1e-9f) continue;  // reflex or flat corner
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        // The ear's own corners would count as inside.
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        empty = !inside(ring[j], a, b, c);
      }
      if (!empty) continue;
      // Appends; earlier contents of out stay.
      out.insert(out.end(), {a, b, c});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) return false;
  }
  // A flat remainder adds no triangle, yet the result is still true.
  if (cross(ring[0], ring[1], ring[2]) > 1e-9f) out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return true;
}

}  // namespace tarvolo::polygon2d
