// Filled and sliced images: the radial rest clock and the bars.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/UiGeometry.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// Measures the meshes filledMesh and slicedMesh build, then one filled image drawn through a
// headless engine. area and covers read a mesh as a plain triangle list, so the tests judge the
// covered shape and not the order or number of its vertices. Overlapping triangles add up in area,
// so a matching area together with the probe points catches both gaps and double cover. The radial
// cases run from a table over one rectangle, while bars, borders and the drawn frame have their
// own tests.
float area(const UiMesh& m) {
  float a = 0;
  // Adding 2 to i, rather than taking 2 from the size, keeps an empty mesh from wrapping the
  // unsigned count.
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec2 p = m.positions[static_cast<size_t>(m.indices[i])], q = m.positions[static_cast<size_t>(m.indices[i + 1])],
         r = m.positions[static_cast<size_t>(m.indices[i + 2])];
    // Half the cross product of two edges; fabs makes the winding irrelevant. Corners (0,0),
    // (4,0), (0,3) give |4*3 - 0*0| * 0.5 = 6.
    a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
  }
  return a;
}

bool covers(const UiMesh& m, Vec2 pt) {
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec2 a = m.positions[static_cast<size_t>(m.indices[i])], b = m.positions[static_cast<size_t>(m.indices[i + 1])],
         c = m.positions[static_cast<size_t>(m.indices[i + 2])];
    auto side = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    float d1 = side(a, b, pt), d2 = side(b, c, pt), d3 = side(c, a, pt);
    // A point on an edge gives 0, which sets neither flag, so borders count as covered. A triangle
    // collapsed to one point gives three zeros and covers everything, so the case with amount 0
    // also requires a mesh without such triangles.
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

// The centre is (140, 230) and the half sizes are 40 and 30, so the offsets of 39 and 29 in the
// table lie just inside the corners.
const UiRect kClock{100, 200, 80, 60};  // not square, off the origin

struct RadialCase {
  float amount;
  bool clockwise;
  // Share of the rectangle's area, not of the turn. The two agree at quarter turns, but an eighth
  // of a turn from the bottom would cover a 30 by 30 triangle, 450 of 4800, which is about 0.094
  // and not 0.125.
  float areaFraction;
  std::vector<Vec2> inside;   // offsets from the centre
  std::vector<Vec2> outside;
};

class RadialFill : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialFill, CoversTheSweptPartFromTheBottom) {
  const auto& c = GetParam();
  UiMesh m = filledMesh(kClock, {FillMethod::Radial360, 0, c.amount, c.clockwise});
  EXPECT_NEAR(area(m), kClock.width * kClock.height * c.areaFraction, 0.01f);
  for (Vec2 d : c.inside) EXPECT_TRUE(covers(m, kClock.center() + d)) << d.x << "," << d.y;
  for (Vec2 d : c.outside) EXPECT_FALSE(covers(m, kClock.center() + d)) << d.x << "," << d.y;
  for (Vec2 uv : m.uvs) {
    EXPECT_GE(uv.x, -1e-5f);
    EXPECT_LE(uv.x, 1 + 1e-5f);
    EXPECT_GE(uv.y, -1e-5f);
    EXPECT_LE(uv.y, 1 + 1e-5f);
  }
}

// y is up: clockwise from the bottom goes through the left side first.
INSTANTIATE_TEST_SUITE_P(Amounts, RadialFill,
                         ::testing::Values(RadialCase{0.0f, true, 0.0f, {}, {{-20, 0}, {20, 0}, {0, -20}, {0, 20}}},
                                           RadialCase{0.5f, true, 0.5f, {{-20, 5}, {-30, -20}, {-5, 25}}, {{20, 5}, {30, -20}, {5, 25}}},
                                           RadialCase{0.5f, false, 0.5f, {{20, 5}, {30, -20}}, {{-20, 5}, {-30, -20}}},
                                           RadialCase{0.25f, true, 0.25f, {{-30, -20}}, {{-30, 20}, {30, -20}}},
                                           RadialCase{1.0f, true, 1.0f, {{-39, -29}, {39, 29}, {39, -29}, {-39, 29}}, {}},
                                           RadialCase{1.7f, true, 1.0f, {{39, 29}}, {}}));

TEST(FilledImage, BarsFillFromTheirOriginWithMatchingUvs) {
  // Origin 0 is the left edge: 0.3 of 80 is 24, so the bar spans x 100 to 124.
  UiMesh left = filledMesh(kClock, {FillMethod::Horizontal, 0, 0.3f, true});
  EXPECT_NEAR(area(left), 80 * 60 * 0.3f, 0.01f);
  EXPECT_TRUE(covers(left, {105, 230}));
  EXPECT_FALSE(covers(left, {175, 230}));
  float maxU = 0;
  for (Vec2 uv : left.uvs) maxU = std::max(maxU, uv.x);
  EXPECT_NEAR(maxU, 0.3f, 1e-5f);  // the texture is cut, not squeezed

  // Origin 1 is the right edge, so the same amount now spans x 156 to 180.
  UiMesh right = filledMesh(kClock, {FillMethod::Horizontal, 1, 0.3f, true});
  EXPECT_TRUE(covers(right, {175, 230}));
  EXPECT_FALSE(covers(right, {105, 230}));

  UiMesh up = filledMesh(kClock, {FillMethod::Vertical, 0, 0.5f, true});
  EXPECT_TRUE(covers(up, {140, 205}));
  EXPECT_FALSE(covers(up, {140, 255}));
}

TEST(SlicedImage, BordersKeepTheirSizeAndShrinkOnlyWhenTheyMust) {
  const std::array<float, 4> border{10, 20, 10, 20};  // left, bottom, right, top (sprite pixels)
  UiMesh m = slicedMesh({0, 0, 300, 100}, 40, 60, border, 1.0f);
  // Nine pieces of two triangles, six indices apiece, make 54.
  EXPECT_EQ(m.indices.size(), 9u * 6u);
  EXPECT_NEAR(area(m), 300 * 100, 0.01f);
  // The bottom-left corner piece is exactly the border, with the corner's UVs.
  EXPECT_TRUE(covers(m, {5, 10}));
  bool foundCorner = false;
  for (size_t i = 0; i < m.positions.size(); ++i) {
    // Exact comparison works here because 10 and 20 are whole numbers that a float holds exactly.
    if (m.positions[i].x == 10 && m.positions[i].y == 20) {
      foundCorner = true;
      EXPECT_NEAR(m.uvs[i].x, 10.0f / 40.0f, 1e-5f);
      // v runs down from the top of the sprite: 20 of 60 pixels above the bottom is 1 - 1/3, about
      // 0.667.
      EXPECT_NEAR(m.uvs[i].y, 1 - 20.0f / 60.0f, 1e-5f);
    }
  }
  EXPECT_TRUE(foundCorner);

  // The borders need 20 by 40 and get 10 by 20, so they must halve; left at full size the corner
  // pieces would overlap and the area would exceed 200.
  UiMesh tiny = slicedMesh({0, 0, 10, 20}, 40, 60, border, 1.0f);  // smaller than its borders
  EXPECT_NEAR(area(tiny), 10 * 20, 0.01f);
}

TEST(FilledImage, TheClockImageDrawsItsFillOnScreen) {
  auto engine = testkit::makeHeadlessEngine();
  GameObject* canvas = testkit::addCanvas(*engine);
  GameObject* clock = testkit::addUiRect(*engine, *canvas, "clock", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
  auto* image = clock->addComponent<Image>();
  image->imageType = ImageType::Filled;
  // Method, origin and direction stay at the image's defaults, and the bounds checked below depend
  // on them.
  image->setFillAmount(0.5f);

  DrawList list = testkit::buildFrame(*engine);
  ASSERT_EQ(list.items.size(), 1u);
  // Screen y is down: the rectangle spans x 100..300 and y 720-300..720-100.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (size_t i = 0; i < list.items[0].indexCount; ++i) {
    Vec2 p = list.vertices[static_cast<size_t>(list.indices[list.items[0].firstIndex + i])].position;
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  EXPECT_FLOAT_EQ(minX, 100);
  EXPECT_FLOAT_EQ(maxX, 200);  // half: from the bottom, clockwise over the left
  EXPECT_FLOAT_EQ(minY, 420);
  EXPECT_FLOAT_EQ(maxY, 620);

  // An empty fill must leave no draw item at all, not one without indices.
  image->setFillAmount(0);
  EXPECT_TRUE(testkit::buildFrame(*engine).items.empty());
}

}  // namespace
}  // namespace tarvolo
