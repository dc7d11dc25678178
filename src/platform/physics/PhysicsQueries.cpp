// Line casts, overlap tests and distances on the physics world.
#include <algorithm>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "platform/physics/Box2dConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/PhysicsWorld.h"

namespace tarvolo {

using b2conv::colliderOf;
using b2conv::fromB2;
using b2conv::toB2;

namespace {

// Ids are handed out in the order colliders are first enabled, so results sorted by them do not
// depend on pointer values or on Box2D's tree.
bool byId(const Collider2D* a, const Collider2D* b) { return a->id() < b->id(); }

// Nearest fixture along a ray. Box2D reports hits in no particular order.
class NearestRay : public b2RayCastCallback {
 public:
  NearestRay(QueryTriggers triggers, const PhysicsWorld::ColliderSkip* skip) : triggers_(triggers), skip_(skip) {}
  // Returning -1 makes Box2D ignore the fixture and go on; returning the fraction cuts the ray
  // there, so farther fixtures drop out. With hits at 0.6 and then 0.3, the first is stored and
  // the second replaces it. On equal fractions the lower id wins.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = colliderOf(fixture);
    if (!c || (triggers_ == QueryTriggers::Ignore && fixture->IsSensor())) return -1;
    if (skip_ && (*skip_)(*c)) return -1;
    if (!hit.collider || fraction < hit.fraction || (fraction == hit.fraction && byId(c, hit.collider))) {
      hit.collider = c;
      hit.point = fromB2(point);
      hit.normal = fromB2(normal);
      hit.fraction = fraction;
    }
    return fraction;
  }
  RaycastHit2D hit;

 private:
  QueryTriggers triggers_;
  // Borrowed from lineCast's caller for the length of the cast; null when there is no filter.
  const PhysicsWorld::ColliderSkip* skip_;
};

// Fixtures whose bounding boxes meet a box; the caller tests the shapes.
template <typename F>
class BoxQuery : public b2QueryCallback {
 public:
  explicit BoxQuery(F test) : test_(test) {}
  bool ReportFixture(b2Fixture* fixture) override {
    test_(*fixture);
    // False would end the query at the first fixture.
    return true;
  }

 private:
  F test_;
};

// A collider is pushed once for each fixture that matches. Sorting puts its copies side by side,
// which std::unique needs: ids 7, 3, 7 become 3, 7.
void sortUnique(std::vector<Collider2D*>& out) {
  std::sort(out.begin(), out.end(), byId);
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

}  // namespace

RaycastHit2D PhysicsWorld::lineCast(Vec2 start, Vec2 end, QueryTriggers triggers) const {
  return lineCast(start, end, triggers, ColliderSkip{});
}

RaycastHit2D PhysicsWorld::lineCast(Vec2 start, Vec2 end, QueryTriggers triggers, const ColliderSkip& skip) const {
  // Queries that reach far past the world (or hold NaN) find nothing there,
  // and are kept from Box2D, whose ray cast asserts on them.
  if (!physicsLimits::within(start, physicsLimits::kQueryExtent) || !physicsLimits::within(end, physicsLimits::kQueryExtent)) return {};
  Vec2 delta = end - start;
  // Box2D's ray cast does not report a shape the ray starts inside, so colliders over the start
  // are looked up first. The lowest id not skipped wins, with a normal facing back along the line.
  // The filter runs while queryScratch_ is being walked, so it must not make a query that refills
  // it.
  overlapPointAll(start, queryScratch_, triggers);
  for (Collider2D* c : queryScratch_) {
    if (skip && skip(*c)) continue;
    RaycastHit2D hit;
    hit.collider = c;
    hit.point = start;
    hit.normal = -delta.normalized();
    return hit;
  }
  // Box2D asserts on a ray of no length. The limit is a squared length, so lines under about a
  // micrometer stop here, after the start point has had its test.
  if (delta.sqrLength() < 1e-12f) return {};
  NearestRay ray(triggers, skip ? &skip : nullptr);
  world_->RayCast(&ray, toB2(start), toB2(end));
  // The fraction is a share of the whole line: 0.25 on a 10 m line is 2.5 m.
  if (ray.hit) ray.hit.distance = ray.hit.fraction * delta.length();
  return ray.hit;
}

// The direction needs no unit length: (3, 4) with distance 10 ends at origin + (6, 8). An infinite
// distance is not cut short; lineCast refuses the end point and finds nothing.
RaycastHit2D PhysicsWorld::rayCast(Vec2 origin, Vec2 direction, float distance, QueryTriggers triggers) const {
  return lineCast(origin, origin + direction.normalized() * distance, triggers);
}

// The small box only picks candidates; TestPoint then decides on the exact shape. It is false for
// edge shapes, so those are never found by a point.
int PhysicsWorld::overlapPointAll(Vec2 point, std::vector<Collider2D*>& out, QueryTriggers triggers) const {
  out.clear();
  if (!physicsLimits::within(point, physicsLimits::kQueryExtent)) return 0;  // nothing out there
  b2Vec2 p = toB2(point);
  BoxQuery query([&](b2Fixture& f) {
    if (triggers == QueryTriggers::Ignore && f.IsSensor()) return;
    if (Collider2D* c = colliderOf(&f); c && f.TestPoint(p)) out.push_back(c);
  });
  b2AABB box;
  box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
  world_->QueryAABB(&query, box);
  sortUnique(out);
  return static_cast<int>(out.size());
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, QueryTriggers triggers) const {
  overlapPointAll(point, queryScratch_, triggers);
  // The list is sorted, so this is the lowest id, not the nearest centre.
  return queryScratch_.empty() ? nullptr : queryScratch_.front();
}

int PhysicsWorld::overlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out, QueryTriggers triggers) const {
  out.clear();
  // Refuses NaN as well as negative radii.
  if (!(radius >= 0)) return 0;
  if (!physicsLimits::within(center, physicsLimits::kQueryExtent) || !(radius <= physicsLimits::kQueryExtent)) return 0;
  b2CircleShape circle;
  circle.m_p = toB2(center);
  // A radius of 0 is allowed and acts almost as a point.
  circle.m_radius = std::max(radius, 1e-6f);
  b2Transform identity;
  identity.SetIdentity();
  BoxQuery query([&](b2Fixture& f) {
    if (triggers == QueryTriggers::Ignore && f.IsSensor()) return;
    Collider2D* c = colliderOf(&f);
    // The circle's centre is already in world coordinates, hence the identity transform; only the
    // fixture needs its body's.
    if (c && b2TestOverlap(f.GetShape(), 0, &circle, 0, f.GetBody()->GetTransform(), identity)) out.push_back(c);
  });
  b2AABB box;
  circle.ComputeAABB(&box, identity, 0);
  world_->QueryAABB(&query, box);
  sortUnique(out);
  return static_cast<int>(out.size());
}

Collider2D* PhysicsWorld::overlapCircle(Vec2 center, float radius, QueryTriggers triggers) const {
  overlapCircleAll(center, radius, queryScratch_, triggers);
  return queryScratch_.empty() ? nullptr : queryScratch_.front();
}

// Takes the closest of all fixture pairs. If either collider has no fixtures the loops never run
// and the result stays invalid.
ColliderDistance2D PhysicsWorld::distance(const Collider2D& a, const Collider2D& b) const {
  ColliderDistance2D best;
  for (const b2Fixture* fa : a.fixtures_) {
    for (const b2Fixture* fb : b.fixtures_) {
      b2DistanceInput input;
      // Child 0 is the whole shape: colliders are built from circles, polygons and edges, which
      // have one child each.
      input.proxyA.Set(fa->GetShape(), 0);
      input.proxyB.Set(fb->GetShape(), 0);
      input.transformA = fa->GetBody()->GetTransform();
      input.transformB = fb->GetBody()->GetTransform();
      // Measures between the rounded surfaces: circles of radius 1 with centres 5 m apart give 3.
      // Overlapping shapes give 0, not a negative depth.
      input.useRadii = true;
      b2SimplexCache cache;
      // b2Distance reads the cache as a starting guess, so it must be marked empty.
      cache.count = 0;
      b2DistanceOutput output;
      b2Distance(&output, &cache, &input);
      if (!best.isValid || output.distance < best.distance) {
        best.isValid = true;
        best.distance = output.distance;
        best.pointA = fromB2(output.pointA);
        best.pointB = fromB2(output.pointB);
      }
    }
  }
  // The normal points from a to b. At distance 0 the two points give no direction, so it stays
  // zero.
  if (best.isValid) best.normal = best.distance > 0 ? (best.pointB - best.pointA).normalized() : Vec2{};
  return best;
}

}  // namespace tarvolo
