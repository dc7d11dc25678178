#pragma once
// Textured triangles made safe for SDL 2's software renderer (the offscreen
// screenshots, and windows without a GPU driver).
//
// Its triangle blitter finds each pixel's texel from a 32-bit product of the
// texel coordinate of the triangle's last corner and the triangle's doubled
// area in half pixels. Past 2^31 the product wraps, and the whole triangle
// samples its texture shifted by rows and columns (or outside it): a sprite
// broke along its diagonal once its texture reached about 1024 px at that
// size on screen.
//
// A batch is fitted in two ways. Every triangle's corners are turned, keeping
// the winding, so the corner nearest the texture origin comes last; a sprite
// quad split through its origin corner (DrawList::texturedQuad) then has a
// zero product at any size. An item whose triangles still come near the
// limit has all of its triangles split in four, as often as needed; one depth
// for the whole item keeps the edges its triangles share meeting exactly.
#include <cstddef>
#include <vector>

#include "platform/render/DrawList.h"

namespace tarvolo {

class SoftwareTriangleFit {
 public:
  // `indices` holds a batch's triangles into `vertices`; item k of the batch
  // ends at itemEnds[k]. texW, texH: the texture's real size; pixelScale:
  // output pixels per logical pixel. Re-orders the corners in `indices`.
  // True when an item had to be split: then vertices() is the whole batch
  // as plain triangles, three vertices each, to draw without indices.
  bool fit(const std::vector<DrawVertex>& vertices, std::vector<int>& indices, const std::vector<size_t>& itemEnds,
           int texW, int texH, float pixelScale);
  const std::vector<DrawVertex>& vertices() const { return split_; }

 private:
  void emit(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, int levels);

  float texW_ = 1, texH_ = 1;
  std::vector<int> levels_;  // per item
  std::vector<DrawVertex> split_;
};

}  // namespace tarvolo
