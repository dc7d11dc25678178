#pragma once
// Small polygon helpers for the polygon collider: winding, convexity and
// splitting a simple (possibly concave) outline into triangles.
#include <vector>

#include "platform/Math.h"

namespace tarvolo::polygon2d {

// Twice the signed area: positive for counter-clockwise outlines.
float doubleSignedArea(const std::vector<Vec2>& points);
bool isConvex(const std::vector<Vec2>& points);
// No two edges cross (edges that share a corner may touch there).
bool isSimple(const std::vector<Vec2>& points);
// Ear clipping; appends triangles (three points each, counter-clockwise) to
// `out`. False when the outline is not a simple polygon.
bool triangulate(const std::vector<Vec2>& points, std::vector<Vec2>& out);

}  // namespace tarvolo::polygon2d
