#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Box2dConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarvolo {

using b2conv::fromB2;
using b2conv::toB2;
namespace limits = physicsLimits;

// Box2D's callbacks: contacts go to the tracker, joints lost with a body go
// back to waiting.
class PhysicsWorld::Listener : public b2ContactListener, public b2DestructionListener {
 public:
  explicit Listener(PhysicsWorld& world) : world_(world) {}
  void BeginContact(b2Contact* contact) override { world_.contacts_->contactBegan(*contact); }
  void EndContact(b2Contact* contact) override { world_.contacts_->contactEnded(*contact); }
  void SayGoodbye(b2Joint* joint) override {
    if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) world_.jointGoodbye(*hinge);
  }
  void SayGoodbye(b2Fixture*) override {}  // colliders leave their body before it goes

 private:
  PhysicsWorld& world_;
};

namespace {

constexpr float kMinRadius = 0.5f * b2_linearSlop;

// Turns a collider's shapes into fixtures on its body.
class FixtureMaker : public ShapeSink {
 public:
  FixtureMaker(b2Body& body, const b2Transform& objectInBody, Collider2D& collider, const b2FixtureDef& base,
               std::vector<b2Fixture*>& out)
      : body_(body), xf_(objectInBody), collider_(collider), base_(base), out_(out) {}

  void circle(Vec2 center, float radius) override {
    if (!(radius > kMinRadius)) return degenerate("circle");
    b2CircleShape s;
    s.m_p = b2Mul(xf_, toB2(center));
    if (!(radius <= limits::kWorldExtent) || !limits::isPosition(fromB2(s.m_p))) return outOfRange("circle");
    s.m_radius = radius;
    make(s);
  }

  void polygon(const Vec2* points, int count) override {
    if (count < 3 || count > b2_maxPolygonVertices) return degenerate("polygon");
    b2Vec2 v[b2_maxPolygonVertices];
    float area2 = 0;
    for (int i = 0; i < count; ++i) {
      if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) return degenerate("polygon");
      v[i] = b2Mul(xf_, toB2(points[i]));
      if (!limits::isPosition(fromB2(v[i]))) return outOfRange("polygon");
    }
    for (int i = 0; i < count; ++i) area2 += b2Cross(v[i], v[(i + 1) % count]);
    // Box2D welds points closer than half a slop and needs a real area left.
    const float weld = 0.5f * b2_linearSlop;
    int distinct = 0;
    for (int i = 0; i < count; ++i) {
      bool unique = true;
      for (int j = 0; j < i; ++j) unique = unique && b2DistanceSquared(v[i], v[j]) > weld * weld;
      distinct += unique ? 1 : 0;
    }
    if (distinct < 3 || std::fabs(area2) < 4 * b2_linearSlop * b2_linearSlop) return degenerate("polygon");
    b2PolygonShape s;
    s.Set(v, count);
    make(s);
  }

  void box(Vec2 center, Vec2 half) override {
    // Box2D's own box keeps the centre exact and the usual vertex order.
    const float weld = 0.5f * b2_linearSlop;
    if (!(half.x > weld && half.y > weld) || !std::isfinite(half.x + half.y + center.x + center.y)) return degenerate("polygon");
    const b2Vec2 c = b2Mul(xf_, toB2(center));
    if (!(half.x <= limits::kWorldExtent && half.y <= limits::kWorldExtent) || !limits::isPosition(fromB2(c))) return outOfRange("box");
    b2PolygonShape s;
    s.SetAsBox(half.x, half.y, b2Mul(xf_, toB2(center)), xf_.q.GetAngle());
    make(s);
  }

  void edge(Vec2 a, Vec2 b) override {
    b2Vec2 pa = b2Mul(xf_, toB2(a)), pb = b2Mul(xf_, toB2(b));
    if (!limits::isPosition(fromB2(pa)) || !limits::isPosition(fromB2(pb))) return outOfRange("edge");
    if (!(b2DistanceSquared(pa, pb) > b2_linearSlop * b2_linearSlop)) return degenerate("edge");
    b2EdgeShape s;
    s.SetTwoSided(pa, pb);
    make(s);
  }

 private:
  void make(const b2Shape& shape) {
    b2FixtureDef def = base_;
    def.shape = &shape;
    out_.push_back(body_.CreateFixture(&def));
  }
  void degenerate(const char* what) {
    log::warn("{} on '{}': a {} of no size is left out", collider_.typeName(), collider_.gameObject().name(), what);
  }
  void outOfRange(const char* what) {
    log::warn("{} on '{}': a {} beyond the world's size ({} m) or not finite is left out", collider_.typeName(),
              collider_.gameObject().name(), what, limits::kWorldExtent);
  }
  b2Body& body_;
  b2Transform xf_;
  Collider2D& collider_;
  const b2FixtureDef& base_;
  std::vector<b2Fixture*>& out_;
};

bool shouldBeLive(const Component& c) { return c.isActiveAndEnabled() && !c.gameObject().isDestroyed(); }

b2Transform poseOf(const Transform& t) { return b2Transform(toB2(t.position()), b2Rot(t.rotation() * kDeg2Rad)); }

std::string ownerLabel(const Component& c) { return c.typeName() + " on '" + c.gameObject().name() + "'"; }

// A new body's pose: the transform's, or the origin when that is out of the
// world's range (said once, in the log).
void placeBodyDef(b2BodyDef& def, const Transform& t, const Component& owner) {
  Vec2 p = t.position();
  float degrees = t.rotation();
  if (!limits::isPosition(p) || !limits::isAngle(degrees)) {
    log::warn("{}: its pose ({}, {}) at {} degrees is out of the world's range; the body starts at the origin", ownerLabel(owner),
              p.x, p.y, degrees);
    p = {};
    degrees = 0;
  }
  def.position = toB2(p);
  def.angle = degrees * kDeg2Rad;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      listener_(std::make_unique<Listener>(*this)),
      contacts_(std::make_unique<ContactTracker>(*this)) {
  world_->SetContactListener(listener_.get());
  world_->SetDestructionListener(listener_.get());
  b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
  awakeBodies_.reserve(256);
  seeds_.reserve(256);
}

PhysicsWorld::~PhysicsWorld() {
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
}

bool PhysicsWorld::restartIfEmpty() {
  if (!bodies_.empty() || !colliders_.empty() || !pendingJoints_.empty() || !constrained_.empty() ||
      world_->GetBodyCount() != 1 || world_->GetJointCount() != 0) {
    return false;
  }
  const b2Vec2 g = world_->GetGravity();
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
  contacts_ = std::make_unique<ContactTracker>(*this);
  world_ = std::make_unique<b2World>(g);
  world_->SetContactListener(listener_.get());
  world_->SetDestructionListener(listener_.get());
  b2BodyDef ground;
  ground_ = world_->CreateBody(&ground);
  awakeBodies_.clear();
  seeds_.clear();
  moved_.clear();
  poses_.clear();
  candidates_.clear();
  reached_.clear();
  candidatesHold_ = false;
  candidatesTouchChanges_ = 0;
  seenOutsideChanges_ = ~std::uint64_t{0};
  nextColliderId_ = 1;
  syncAll_ = true;
  return true;
}

Vec2 PhysicsWorld::gravity() const { return fromB2(world_->GetGravity()); }

void PhysicsWorld::setGravity(Vec2 g) {
  noteOutsideChange();
  if (!limits::within(g, limits::kMaxGravity)) return limits::refuse("PhysicsWorld", "gravity", g);
  world_->SetGravity(toB2(g));
  for (Rigidbody2D* rb : bodies_) rb->wakeUp();
}

int PhysicsWorld::contactPairCount() const { return contacts_->pairCount(); }

void PhysicsWorld::setFullContactPass(bool on) { contacts_->setFullPass(on); }

bool PhysicsWorld::exitsSuppressed() const { return engine_.tearingDown(); }

// ------------------------------------------------------------------- step

void PhysicsWorld::step(float dt) {
  contacts_->compact();
  // Nothing moved in code since the last sync: every body already sits where
  // its transform is, and there is nothing to clear.
  if (syncAll_ || Transform::changeCount() != syncedChanges_) syncTransformsToBodies();
  makePendingJoints();
  // Each body's pose at the start of the step is kept from the end of the
  // last one (or its last teleport), so a resting world is not walked twice.
  for (Rigidbody2D* rb : constrained_) {
    b2Vec2 v = rb->body_->GetLinearVelocity();
    if (rb->constraints_.freezePositionX) v.x = 0;
    if (rb->constraints_.freezePositionY) v.y = 0;
    rb->body_->SetLinearVelocity(v);
  }
  world_->Step(dt, velocityIterations, positionIterations);
  holdFrozenAxes();
  writeBodiesToTransforms();
  contacts_->afterStep();
}

void PhysicsWorld::dispatchEvents() { contacts_->dispatch(); }

void PhysicsWorld::syncTransformsToBodies() {
  // Bodies first: child colliders are placed relative to their body's new pose.
  for (Rigidbody2D* rb : bodies_) {
    Transform& t = rb->transform();
    if (t.hasChanged) teleport(*rb->body_, t.position(), t.rotation(), *rb);
  }
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    Transform& t = c->transform();
    if (!t.hasChanged || !c->body_) continue;
    if (nearestBody(*c) != c->rigidbody_) {
      // Re-parented under another body (or out from under one).
      contacts_->endPairsOf(*c);
      detach(*c);
      attach(*c);
      contacts_->flushExits();
      continue;
    }
    Vec2 scale = t.lossyScale();
    bool rebuild = !(scale == c->builtScale_);
    if (c->staticBody_) {
      if (!rebuild) teleport(*c->staticBody_, t.position(), t.rotation(), *c);
    } else if (&c->rigidbody_->gameObject() != &c->gameObject()) {
      b2Transform rel = b2MulT(c->body_->GetTransform(), poseOf(t));
      rebuild = rebuild || std::fabs(rel.p.x - c->builtRelativePosition_.x) > 1e-5f ||
                std::fabs(rel.p.y - c->builtRelativePosition_.y) > 1e-5f ||
                std::fabs(rel.q.GetAngle() - c->builtRelativeAngle_) > 1e-5f;
    }
    if (rebuild) {
      if (c->staticBody_) teleport(*c->staticBody_, t.position(), t.rotation(), *c);
      colliderShapeChanged(*c);
    }
  }
  for (Rigidbody2D* rb : bodies_) rb->transform().hasChanged = false;
  for (Collider2D* c : colliders_) c->transform().hasChanged = false;
  syncedChanges_ = Transform::changeCount();
  syncAll_ = false;
}

void PhysicsWorld::teleport(b2Body& body, Vec2 position, float degrees, const Component& owner) {
  noteOutsideChange();
  if (!limits::isPosition(position) || !limits::isAngle(degrees)) {
    if (limits::isPosition(position)) limits::refuse(ownerLabel(owner), "rotation", degrees);
    else limits::refuse(ownerLabel(owner), "position", position);
    // The transform goes back to where the body is, so nothing else reads the bad pose either.
    owner.transform().setPositionAndRotation(fromB2(body.GetPosition()), body.GetAngle() * kRad2Deg);
    return;
  }
  body.SetTransform(toB2(position), degrees * kDeg2Rad);
  if (auto* rb = reinterpret_cast<Rigidbody2D*>(body.GetUserData().pointer)) {
    rb->stepStartX_ = body.GetPosition().x;
    rb->stepStartY_ = body.GetPosition().y;
    rb->stepStartAngle_ = body.GetAngle();
  }
  if (body.GetType() != b2_staticBody) body.SetAwake(true);
  // Bodies resting on a moved one must notice it.
  for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

void PhysicsWorld::holdFrozenAxes() {
  for (Rigidbody2D* rb : constrained_) {
    b2Body* b = rb->body_;
    if (b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
    b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
    if (rb->constraints_.freezePositionX) p.x = rb->stepStartX_, v.x = 0;
    if (rb->constraints_.freezePositionY) p.y = rb->stepStartY_, v.y = 0;
    if (!(p == b->GetPosition())) b->SetTransform(p, b->GetAngle());
    b->SetLinearVelocity(v);
  }
}

thread_local std::uint64_t PhysicsWorld::outsideChanges_ = 0;

bool PhysicsWorld::gatherWakeCandidates(bool& reused) {
  reused = false;
  if (outsideChanges_ != seenOutsideChanges_) return candidatesHold_ = false;
  // The last gathering still holds while no contact has begun or ended
  // since and no body it reached has woken: the bodies awake then are the
  // only ones awake since, and they touch and hang on the same bodies.
  if (candidatesHold_ && contacts_->touchChanges() == candidatesTouchChanges_) return reused = true;
  return candidatesHold_ = gatherFromSeeds();
}

bool PhysicsWorld::gatherFromSeeds() {
  // Past a quarter of the bodies, walking them all is cheaper.
  const std::size_t budget = poses_.size() / 4;
  if (seeds_.size() > budget) return false;
  if (reached_.size() < poses_.size()) reached_.resize(poses_.size(), 0);
  if (++reachStamp_ == 0) {
    std::fill(reached_.begin(), reached_.end(), 0u);
    reachStamp_ = 1;
  }
  candidates_.clear();
  auto reach = [this](b2Body* b) {
    const auto* rb = reinterpret_cast<const Rigidbody2D*>(b->GetUserData().pointer);
    if (!rb) return;  // static colliders and the joint anchor never move
    const std::uint32_t i = rb->poseIndex_;
    if (reached_[i] == reachStamp_) return;
    reached_[i] = reachStamp_;
    candidates_.push_back(i);
  };
  for (b2Body* b : seeds_) reach(b);
  // Box2D wakes a body in a step only through a contact or joint with a
  // body awake then: one awake after the last step, or one woken since.
  const std::size_t awakeBefore = candidates_.size();
  for (std::size_t k = 0; k < candidates_.size(); ++k) {
    b2Body* b = poses_[candidates_[k]].body;
    if (k >= awakeBefore && !b->IsAwake()) continue;
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) reach(e->other);
    for (b2JointEdge* j = b->GetJointList(); j; j = j->next) reach(j->other);
    if (candidates_.size() > budget) return false;
  }
  candidatesTouchChanges_ = contacts_->touchChanges();
  return true;
}

[[gnu::always_inline]] inline void PhysicsWorld::writeBack(BodyPose& slot, bool& markedChildren, bool& woke) {
  // Asleep now and at the end of the last step: it has not moved (a
  // teleport wakes a body and resets its start pose).
  b2Body* b = slot.body;
  const bool awake = b->IsAwake();
  if (!awake && !slot.wasAwake) return;
  woke = woke || !slot.wasAwake;
  slot.wasAwake = awake;
  if (awake) awakeBodies_.push_back(b);
  Rigidbody2D* rb = slot.rb;
  const b2Vec2 p = b->GetPosition();
  const float angle = b->GetAngle();
  if (p.x == rb->stepStartX_ && p.y == rb->stepStartY_ && angle == rb->stepStartAngle_) return;
  rb->stepStartX_ = p.x;
  rb->stepStartY_ = p.y;
  rb->stepStartAngle_ = angle;
  Transform& t = *slot.transform;
  if (t.parent()) {
    // Nested bodies wait until every top-level one is written.
    int depth = 0;
    for (const Transform* up = t.parent(); up; up = up->parent()) ++depth;
    moved_.push_back({rb, depth});
    return;
  }
  if (t.placeTopLevel(fromB2(p), angle * kRad2Deg)) markedChildren = true;
}

void PhysicsWorld::writeBodiesToTransforms() {
  seeds_.swap(awakeBodies_);  // awake after the last step
  awakeBodies_.clear();
  bool reused = false;
  bool fewAwake = gatherWakeCandidates(reused);
  seenOutsideChanges_ = outsideChanges_;
  moved_.clear();
  // Writing a body's own transform leaves the bodies in line with their
  // transforms; moving one with children marks those for the next sync.
  const bool wasSynced = Transform::changeCount() == syncedChanges_;
  bool markedChildren = false, woke = false;
  if (fewAwake) {
    for (std::uint32_t i : candidates_) writeBack(poses_[i], markedChildren, woke);
    // A body asleep after the last step is awake now: bodies linked to it
    // may have woken too, so the next step gathers afresh, and when this
    // step kept the last gathering, so does this one. The bodies already
    // written are found in place and only counted as awake again.
    if (woke) candidatesHold_ = false;
    if (woke && reused) {
      awakeBodies_.clear();
      fewAwake = gatherFromSeeds();
      if (fewAwake) {
        for (std::uint32_t i : candidates_) writeBack(poses_[i], markedChildren, woke);
      }
    }
  }
  if (!fewAwake) {
    for (BodyPose& slot : poses_) writeBack(slot, markedChildren, woke);
  }
  // Parents before children, so a child's own pose is the one that stays.
  for (size_t i = 1; i < moved_.size(); ++i) {
    for (size_t j = i; j > 0 && moved_[j - 1].depth > moved_[j].depth; --j) std::swap(moved_[j - 1], moved_[j]);
  }
  for (const Moved& m : moved_) {
    const b2Body* b = m.rb->body_;
    Transform& t = m.rb->transform();
    t.setPositionAndRotation(fromB2(b->GetPosition()), b->GetAngle() * kRad2Deg);
    t.hasChanged = false;
    markedChildren = markedChildren || t.childCount() > 0;
  }
  if (wasSynced && !markedChildren) syncedChanges_ = Transform::changeCount();
}

// ------------------------------------------------------------------ bodies

void PhysicsWorld::bodyEnabled(Rigidbody2D& rb) {
  noteOutsideChange();
  if (rb.body_) return;
  const Transform& t = rb.transform();
  b2BodyDef def;
  def.type = b2conv::toB2(rb.bodyType_);
  placeBodyDef(def, t, rb);
  if (rb.bodyType_ != RigidbodyType2D::Static) {
    def.linearVelocity = toB2(rb.startVelocity_);
    def.angularVelocity = rb.startAngularVelocity_ * kDeg2Rad;
  }
  if (!limits::isSpeed(fromB2(def.linearVelocity)) || !limits::within(rb.startAngularVelocity_, limits::kMaxAngularSpeed)) {
    limits::refuse(ownerLabel(rb), "start velocity", fromB2(def.linearVelocity));
    def.linearVelocity.SetZero();
    def.angularVelocity = 0;
  }
  def.gravityScale = rb.gravityScale_;
  def.linearDamping = rb.drag_;
  def.angularDamping = rb.angularDrag_;
  def.bullet = rb.continuous_;
  def.fixedRotation = rb.constraints_.freezeRotation;
  def.enabled = rb.simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  if (!(rb.mass_ > 0)) {
    log::warn("Rigidbody2D on '{}': mass must be above 0, got {}; using 1", rb.gameObject().name(), rb.mass_);
    rb.mass_ = 1;
  }
  rb.body_ = world_->CreateBody(&def);
  if (def.type == b2_kinematicBody) ++kinematicBodies_;
  syncAll_ = true;
  rb.stepStartX_ = def.position.x;
  rb.stepStartY_ = def.position.y;
  rb.stepStartAngle_ = def.angle;
  bodies_.push_back(&rb);
  rb.poseIndex_ = static_cast<std::uint32_t>(poses_.size());
  poses_.push_back({rb.body_, &rb, &rb.transform(), true});
  // The write-back's scratch grows with the bodies, not in a later step.
  if (reached_.size() < poses_.size()) reached_.resize(poses_.size() * 2, 0);
  if (candidates_.capacity() < poses_.size()) candidates_.reserve(poses_.size() * 2);
  rb.refreshConstraints();

  // Colliders below that belonged to another body (or were static) are ours now.
  for (Collider2D* c : rb.gameObject().getComponentsInChildren<Collider2D>()) {
    if (!c->body_ || c->rigidbody_ == &rb || nearestBody(*c) != &rb) continue;
    contacts_->endPairsOf(*c);
    detach(*c);
    attach(*c);
  }
  rb.refreshMass();
  makePendingJoints();
  contacts_->flushExits();
}

void PhysicsWorld::bodyDisabled(Rigidbody2D& rb) {
  noteOutsideChange();
  if (!rb.body_) return;
  std::vector<Collider2D*> attached = rb.colliders_;
  for (Collider2D* c : attached) {
    contacts_->endPairsOf(*c);
    destroyFixtures(*c);
    c->rigidbody_ = nullptr;
    c->body_ = nullptr;
  }
  rb.colliders_.clear();
  engine_.noteComponentSetChanged();
  std::erase(bodies_, &rb);
  std::erase_if(poses_, [&rb](const BodyPose& p) { return p.rb == &rb; });
  for (std::size_t i = 0; i < poses_.size(); ++i) poses_[i].rb->poseIndex_ = static_cast<std::uint32_t>(i);
  std::erase(constrained_, &rb);
  // Kept so the body resumes its motion if it comes back.
  rb.startVelocity_ = fromB2(rb.body_->GetLinearVelocity());
  rb.startAngularVelocity_ = rb.body_->GetAngularVelocity() * kRad2Deg;
  if (rb.body_->GetType() == b2_kinematicBody) --kinematicBodies_;
  world_->DestroyBody(rb.body_);  // its joints say goodbye and wait
  rb.body_ = nullptr;
  for (Collider2D* c : attached) {
    if (shouldBeLive(*c)) attach(*c);
    else std::erase(colliders_, c);
  }
  contacts_->flushExits();
}

void PhysicsWorld::bodyTypeChanged(Rigidbody2D& rb) {
  noteOutsideChange();
  for (Collider2D* c : rb.colliders_) contacts_->endPairsOf(*c);
  if (rb.body_->GetType() == b2_kinematicBody) --kinematicBodies_;
  rb.body_->SetType(b2conv::toB2(rb.bodyType_));
  if (rb.body_->GetType() == b2_kinematicBody) ++kinematicBodies_;
  rb.refreshMass();
  if (rb.bodyType_ != RigidbodyType2D::Static) rb.body_->SetAwake(true);
  contacts_->flushExits();
}

void PhysicsWorld::bodySimulatedChanged(Rigidbody2D& rb) {
  noteOutsideChange();
  if (!rb.simulated_) {
    for (Collider2D* c : rb.colliders_) contacts_->endPairsOf(*c);
  }
  rb.body_->SetEnabled(rb.simulated_);
  contacts_->flushExits();
}

Rigidbody2D* PhysicsWorld::nearestBody(const Collider2D& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    for (const auto& comp : t->gameObject().components()) {
      if (comp->isDestroyed()) continue;
      if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->body_) return rb;
    }
  }
  return nullptr;
}

// --------------------------------------------------------------- colliders

void PhysicsWorld::colliderEnabled(Collider2D& c) {
  noteOutsideChange();
  if (c.body_) return;
  if (c.id_ == 0) c.id_ = nextColliderId_++;
  c.world_ = this;
  syncAll_ = true;
  if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
  attach(c);
}

void PhysicsWorld::colliderDisabled(Collider2D& c) {
  noteOutsideChange();
  if (c.body_) {
    contacts_->endPairsOf(c);
    detach(c);
  }
  std::erase(colliders_, &c);
  contacts_->flushExits();
}

void PhysicsWorld::attach(Collider2D& c) {
  engine_.noteComponentSetChanged();  // the collider's events may now reach another body's object
  if (Rigidbody2D* rb = nearestBody(c)) {
    c.rigidbody_ = rb;
    c.body_ = rb->body_;
    rb->colliders_.push_back(&c);
  } else {
    const Transform& t = c.transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    placeBodyDef(def, t, c);
    c.staticBody_ = world_->CreateBody(&def);
    c.body_ = c.staticBody_;
  }
  buildFixtures(c);
  if (c.rigidbody_) c.rigidbody_->refreshMass();
}

void PhysicsWorld::detach(Collider2D& c) {
  engine_.noteComponentSetChanged();
  destroyFixtures(c);
  if (Rigidbody2D* rb = c.rigidbody_) {
    std::erase(rb->colliders_, &c);
    rb->refreshMass();
  }
  if (c.staticBody_) world_->DestroyBody(c.staticBody_);
  c.staticBody_ = nullptr;
  c.rigidbody_ = nullptr;
  c.body_ = nullptr;
}

void PhysicsWorld::buildFixtures(Collider2D& c) {
  // A body moved in code since the last step still has its old pose in
  // Box2D; shapes built against that pose would sit off by the move once the
  // body catches up, so it goes to its new pose first.
  if (c.rigidbody_) c.rigidbody_->syncFromTransform();
  b2Body& body = *c.body_;
  const Transform& t = c.transform();
  Vec2 scale = t.lossyScale();
  b2Transform rel = b2MulT(body.GetTransform(), poseOf(t));
  c.builtScale_ = scale;
  c.builtRelativePosition_ = fromB2(rel.p);
  c.builtRelativeAngle_ = rel.q.GetAngle();
  b2FixtureDef def;
  def.density = 1;  // only shapes the centre and inertia: the mass is the body's setting
  def.friction = c.friction_;
  def.restitution = c.bounciness_;
  def.restitutionThreshold = c.bounceThreshold_;
  def.isSensor = c.isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  FixtureMaker maker(body, rel, c, def, c.fixtures_);
  c.buildShapes(maker, scale);
}

void PhysicsWorld::destroyFixtures(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
  c.fixtures_.clear();
}

void PhysicsWorld::colliderShapeChanged(Collider2D& c) {
  noteOutsideChange();
  if (!c.body_) return;
  destroyFixtures(c);
  buildFixtures(c);
  if (c.rigidbody_) c.rigidbody_->refreshMass();
  if (c.body_->GetType() != b2_staticBody) c.body_->SetAwake(true);
  for (b2ContactEdge* e = c.body_->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

void PhysicsWorld::colliderTriggerChanged(Collider2D& c) {
  noteOutsideChange();
  contacts_->endPairsOf(c);
  colliderShapeChanged(c);  // new fixtures: Box2D begins the contacts afresh
  contacts_->flushExits();
}

void PhysicsWorld::colliderMaterialChanged(Collider2D& c) {
  noteOutsideChange();
  for (b2Fixture* f : c.fixtures_) {
    f->SetFriction(c.friction_);
    f->SetRestitution(c.bounciness_);
    f->SetRestitutionThreshold(c.bounceThreshold_);
  }
  if (!c.body_) return;
  for (b2ContactEdge* e = c.body_->GetContactList(); e; e = e->next) {
    e->contact->ResetFriction();
    e->contact->ResetRestitution();
    e->contact->ResetRestitutionThreshold();
  }
}

// ------------------------------------------------------------------ joints

void PhysicsWorld::jointEnabled(HingeJoint2D& j) {
  noteOutsideChange();
  j.world_ = this;
  j.wanted_ = true;
  makeJoint(j);
  if (!j.joint_) jointGoodbye(j);  // waits for its bodies
}

void PhysicsWorld::jointDisabled(HingeJoint2D& j) {
  noteOutsideChange();
  j.wanted_ = false;
  if (j.joint_) {
    b2Joint* joint = j.joint_;
    j.joint_ = nullptr;
    world_->DestroyJoint(joint);
  }
}

void PhysicsWorld::jointGoodbye(HingeJoint2D& j) {
  j.joint_ = nullptr;
  if (!j.wanted_) return;
  for (const auto& r : pendingJoints_) {
    if (r.get() == &j) return;
  }
  pendingJoints_.emplace_back(&j);
}

void PhysicsWorld::makePendingJoints() {
  if (pendingJoints_.empty()) return;
  for (auto& r : pendingJoints_) {
    HingeJoint2D* j = r.get();
    if (j && j->wanted_ && !j->joint_) makeJoint(*j);
  }
  std::erase_if(pendingJoints_, [](const Ref<HingeJoint2D>& r) { return !r || !r->wanted_ || r->joint_; });
}

void PhysicsWorld::makeJoint(HingeJoint2D& j) {
  noteOutsideChange();
  if (j.joint_) return;
  Rigidbody2D* own = j.gameObject().getComponent<Rigidbody2D>();
  if (!own || !own->body_) return;
  Rigidbody2D* connected = j.connectedBody_.get();
  if (j.connectedBody_.isStale()) return;  // the body it hung on is gone: it hangs free
  b2Body* other = ground_;
  if (connected) {
    if (!connected->body_) return;
    other = connected->body_;
    if (other == own->body_) {
      log::warn("HingeJoint2D on '{}' is connected to its own body; it does nothing", j.gameObject().name());
      return;
    }
  }
  Vec2 worldAnchor = j.transform().transformPoint(j.anchor_);
  Vec2 worldConnected;
  if (j.autoConfigure_) {
    worldConnected = worldAnchor;
  } else {
    worldConnected = connected ? connected->transform().transformPoint(j.connectedAnchor_) : j.connectedAnchor_;
  }
  if (!limits::isPosition(worldAnchor) || !limits::isPosition(worldConnected)) {
    j.wanted_ = false;  // not tried again every step
    return limits::refuse(ownerLabel(j), "anchor", limits::isPosition(worldAnchor) ? worldConnected : worldAnchor);
  }
  if (j.autoConfigure_) j.connectedAnchor_ = connected ? connected->transform().inverseTransformPoint(worldAnchor) : worldAnchor;
  b2RevoluteJointDef def;
  def.bodyA = other;
  def.bodyB = own->body_;
  def.localAnchorA = other->GetLocalPoint(toB2(worldConnected));
  def.localAnchorB = own->body_->GetLocalPoint(toB2(worldAnchor));
  def.referenceAngle = own->body_->GetAngle() - other->GetAngle();
  def.collideConnected = j.enableCollision_;
  def.enableMotor = j.useMotor_;
  def.motorSpeed = j.motor_.motorSpeed * kDeg2Rad;
  def.maxMotorTorque = j.motor_.maxMotorTorque;
  def.enableLimit = j.useLimits_;
  def.lowerAngle = std::min(j.limits_.min, j.limits_.max) * kDeg2Rad;
  def.upperAngle = std::max(j.limits_.min, j.limits_.max) * kDeg2Rad;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
  j.joint_ = static_cast<b2RevoluteJoint*>(world_->CreateJoint(&def));
}

}  // namespace tarvolo
