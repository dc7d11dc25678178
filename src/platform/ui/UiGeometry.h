#pragma once
// Meshes of UI images in canvas units (y up): plain, nine-slice and filled
// (horizontal, vertical, radial 360). UVs have (0,0) at the sprite's top left.
#include <array>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Registry.h"
#include "platform/ui/UiLayout.h"

namespace tarvolo {

enum class ImageType { Simple, Sliced, Filled };
TARVOLO_ENUM_NAMES(ImageType, "Simple", "Sliced", "Filled")
enum class FillMethod { Horizontal, Vertical, Radial360 };
TARVOLO_ENUM_NAMES(FillMethod, "Horizontal", "Vertical", "Radial360")

// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
// 1 top. Radial 360: 0 bottom, 1 right, 2 top, 3 left.
struct FillSettings {
  FillMethod method = FillMethod::Radial360;
  int origin = 0;
  float amount = 1;
  bool clockwise = true;
};

struct UiMesh {
  std::vector<Vec2> positions;
  std::vector<Vec2> uvs;
  std::vector<int> indices;
  // Axis-aligned quad from p0 (bottom left) to p1 with UVs uv0 (at p0) to uv1.
  void quad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1);
  int vertex(Vec2 p, Vec2 uv);
  bool empty() const { return indices.empty(); }
};

UiMesh simpleMesh(const UiRect& rect);
// border: left, bottom, right, top in sprite pixels; borderScale canvas
// units per sprite pixel. Borders shrink evenly when the rectangle is
// smaller than they are.
UiMesh slicedMesh(const UiRect& rect, float spriteW, float spriteH, const std::array<float, 4>& border, float borderScale);
UiMesh filledMesh(const UiRect& rect, const FillSettings& fill);

}  // namespace tarvolo
