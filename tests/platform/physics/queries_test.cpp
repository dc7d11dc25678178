// Line casts, overlap tests and collider distances.
#include "PhysicsTest.h"

namespace tarvolo::test {
namespace {

using testkit::makeBox;
using testkit::makeCircle;

// Checks line casts, overlap tests and collider distances against a layout whose answers can be
// worked out by hand. SetUp turns gravity off and puts three unit boxes without bodies on the x
// axis, a trigger at 3 and solid ones at 6 and 9, so their near faces are at 2.5, 5.5 and 8.5. The
// tests share the three collider pointers and compare query results with them. As the boxes are
// made from far to near, order by id and order along the line differ, and a result in the wrong
// order shows.
class Queries : public PhysicsTest {
 protected:
  void SetUp() override {
    physics.setGravity({0, 0});
    // Made out of order along the line, so the result cannot be creation order.
    far = makeBox(*engine, "Far", {9, 0}, {1, 1}, std::nullopt)->getComponent<Collider2D>();
    solid = makeBox(*engine, "Solid", {6, 0}, {1, 1}, std::nullopt)->getComponent<Collider2D>();
    trigger = makeBox(*engine, "Trigger", {3, 0}, {1, 1}, std::nullopt, true)->getComponent<Collider2D>();
    steps(1);
  }
  Collider2D *far = nullptr, *solid = nullptr, *trigger = nullptr;
};

TEST_F(Queries, LineCastHitsTheNearestColliderTriggersIncluded) {
  RaycastHit2D hit = physics.lineCast({0, 0}, {12, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, trigger);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.fraction, 2.5f / 12, 1e-5f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-5f);

  // With triggers ignored the cast passes the box at 3 and ends on the face of the solid one at 6
  // - 0.5 = 5.5.
  hit = physics.lineCast({0, 0}, {12, 0}, QueryTriggers::Ignore);
  EXPECT_EQ(hit.collider, solid);
  EXPECT_NEAR(hit.point.x, 5.5f, 1e-4f);

  hit = physics.lineCast({12, 0}, {0, 0});
  EXPECT_EQ(hit.collider, far) << "from the other side the far box is first";
  EXPECT_FALSE(physics.lineCast({0, 2}, {12, 2})) << "above everything";
}

TEST_F(Queries, LineCastStartingInsideAColliderHitsAtTheStart) {
  // The start lies inside the solid box, which spans 5.5 to 6.5. No face is crossed on the way in,
  // so the hit has fraction 0 and a normal that points back along the cast.
  RaycastHit2D hit = physics.lineCast({6.2f, 0}, {12, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, solid);
  EXPECT_EQ(hit.point, (Vec2{6.2f, 0}));
  EXPECT_EQ(hit.fraction, 0);
  EXPECT_NEAR(hit.normal.x, -1, 1e-5f) << "against the cast";
}

TEST_F(Queries, LineCastLooksPastTheCollidersItIsToldToSkip) {
  // Returning true means the cast passes through that collider. Skipping works on top of the
  // trigger setting, so the first cast below has just the far box left.
  auto skipSolid = [this](const Collider2D& c) { return &c == solid; };
  RaycastHit2D hit = physics.lineCast({0, 0}, {12, 0}, QueryTriggers::Ignore, skipSolid);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, far);
  EXPECT_NEAR(hit.point.x, 8.5f, 1e-4f);
  EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);

  // Triggers count here, but the trigger box at 3 is behind the start, so the far box is the next
  // one ahead.
  hit = physics.lineCast({6.2f, 0}, {12, 0}, QueryTriggers::Include, skipSolid);
  EXPECT_EQ(hit.collider, far) << "a skipped collider around the start is not hit at the start";
  EXPECT_FALSE(physics.lineCast({0, 0}, {12, 0}, QueryTriggers::Ignore, [](const Collider2D&) { return true; }));
}

TEST_F(Queries, OverlapPointAndCircleFindLiveColliders) {
  EXPECT_EQ(physics.overlapPoint({6, 0.4f}), solid);
  EXPECT_EQ(physics.overlapPoint({3, 0}), trigger);
  EXPECT_EQ(physics.overlapPoint({3, 0}, QueryTriggers::Ignore), nullptr);
  EXPECT_EQ(physics.overlapPoint({4.5f, 0}), nullptr);

  std::vector<Collider2D*> found;
  // The point 4.5 is 1.0 away from the trigger's face at 3.5 and from the solid's face at 5.5. A
  // radius of 1.1 therefore reaches both and 0.9 neither.
  EXPECT_EQ(physics.overlapCircleAll({4.5f, 0}, 1.1f, found), 2);
  EXPECT_EQ(found, (std::vector<Collider2D*>{solid, trigger})) << "in id order";
  EXPECT_EQ(physics.overlapCircle({4.5f, 0}, 0.9f), nullptr);

  // No step follows, so the queries must see the change at once.
  solid->setEnabled(false);
  EXPECT_EQ(physics.overlapPoint({6, 0}), nullptr) << "a disabled collider is gone";
  EXPECT_FALSE(physics.lineCast({5, 0}, {7, 0}));
}

TEST_F(Queries, DistanceGivesTheClosestPoints) {
  Collider2D* a = makeCircle(*engine, "A", {0, 5}, 0.5f)->getComponent<Collider2D>();
  Collider2D* b = makeCircle(*engine, "B", {3, 5}, 0.5f)->getComponent<Collider2D>();
  ColliderDistance2D d = physics.distance(*a, *b);
  ASSERT_TRUE(d.isValid);
  // The centres are 3 apart and each radius takes off 0.5, which leaves 2.
  EXPECT_NEAR(d.distance, 2, 1e-4f);
  EXPECT_NEAR(d.pointA.x, 0.5f, 1e-4f);
  EXPECT_NEAR(d.pointB.x, 2.5f, 1e-4f);
  EXPECT_NEAR(d.normal.x, 1, 1e-4f);
  EXPECT_FALSE(d.isOverlapped());

  ColliderDistance2D box = physics.distance(*b, *solid);  // box at (6, 0), half size 0.5
  // The box's nearest spot to the circle at (3, 5) is its upper left corner (5.5, 0.5).
  EXPECT_NEAR(box.pointB.y, 0.5f, 0.02f);  // polygons carry a thin skin
  EXPECT_GT(box.distance, 0);
  EXPECT_TRUE(physics.distance(*solid, *solid).isOverlapped());
}

}  // namespace
}  // namespace tarvolo::test
