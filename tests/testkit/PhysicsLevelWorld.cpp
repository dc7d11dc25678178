/*
 * Creates the same level twice, through engine components and as plain Box2D bodies, so the two
 * simulations can be compared. Both builders walk one shared list of pieces in order and turn each
 * into a body, a shape and, for chain parts, a joint. Creation order is part of the result, so a
 * change to the list reaches both worlds, but a change to one builder's settings has to be
 * repeated in the other.
 */
#include "testkit/PhysicsLevelWorld.h"

#include <box2d/box2d.h>

#include <cstring>
#include <vector>

#include "platform/GameObject.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneManager.h"

namespace tarvolo::testkit {

namespace {

// The layout both builders follow.
struct Piece {
  enum Kind { StaticBox, TriggerBox, DynamicBox, DynamicCircle, Link, Weight, Fast } kind;
  Vec2 position;
  Vec2 size;  // box size, or (radius, 0)
  // The index always points backwards in the list, so the builders can look up the finished piece
  // in a single pass.
  int connectTo = -1;  // chain pieces: index of the piece hung on, -1 the world
};

std::vector<Piece> layout(const LevelWorldShape& s) {
  std::vector<Piece> p;
  p.push_back({Piece::StaticBox, {0, -0.5f}, {64, 1}});    // ground
  p.push_back({Piece::StaticBox, {-31, 15}, {1, 30}});     // walls
  p.push_back({Piece::StaticBox, {31, 15}, {1, 30}});
  p.push_back({Piece::StaticBox, {0, 6}, {10, 0.1f}});     // a thin ledge
  for (int i = 0; i < s.triggers; ++i) {
    // With the default 20 triggers the centres run from -28.5 to 28.5, which keeps the 2 wide
    // boxes between the inner wall faces at -30.5 and 30.5.
    p.push_back({Piece::TriggerBox, {-28.5f + 3.0f * static_cast<float>(i), 1.5f}, {2, 2}});
  }
  for (int i = 0; i < s.dynamicBodies; ++i) {
    // Fills rows of 15 from the bottom up, 2 apart across and 1.5 apart in height, so the 0.8 wide
    // bodies start without touching. Body 16 lands in the second row at (-12, 9.5) and, being
    // even, is a box.
    float x = -14.0f + static_cast<float>(i % 15) * 2.0f;
    float y = 8.0f + static_cast<float>(i / 15) * 1.5f;
    if (i % 2 == 0) p.push_back({Piece::DynamicBox, {x, y}, {0.8f, 0.8f}});
    else p.push_back({Piece::DynamicCircle, {x, y}, {0.4f, 0}});
  }
  for (int c = 0; c < s.chains; ++c) {
    float x = c % 2 == 0 ? -24.0f : 24.0f;
    int previous = -1;
    for (int l = 0; l < s.linksPerChain; ++l) {
      // Links are stacked end to end from height 24: the first is centred at 23.6 and spans 24 to
      // 23.2, the next is centred at 22.8 and starts where the first ends.
      p.push_back({Piece::Link, {x, 24.0f - 0.8f * static_cast<float>(l) - 0.4f}, {0.2f, 0.8f}, previous});
      previous = static_cast<int>(p.size()) - 1;
    }
    float bottom = 24.0f - 0.8f * static_cast<float>(s.linksPerChain);
    // Eight links end at 17.6, so the weight of radius 0.5 sits at 17.1 with its top touching the
    // last link. With no links, previous is still -1 and the weight hangs on the world at height
    // 24.
    p.push_back({Piece::Weight, {x, bottom - 0.5f}, {0.5f, 0}, previous});
  }
  p.push_back({Piece::Fast, {-27, 12}, {0.25f, 0}});
  return p;
}

Vec2 fastVelocity() { return {60, 4}; }

// The engine's mass rule: the body's mass (1), inertia from the shapes.
void setUnitMass(b2Body& body) {
  body.ResetMassData();
  b2MassData area;
  body.GetMassData(&area);
  float centreInertia = area.I - area.mass * b2Dot(area.center, area.center);
  b2MassData m;
  m.mass = 1;
  m.center = area.center;
  m.I = centreInertia * (1.0f / area.mass) + b2Dot(area.center, area.center);
  body.SetMassData(&m);
}

}  // namespace

void buildLevelWorld(Engine& engine, const LevelWorldShape& shape) {
  std::vector<Piece> pieces = layout(shape);
  std::vector<GameObject*> made;
  for (const Piece& piece : pieces) {
    // Made whole before it goes live, as the scene loader does: each body,
    // shape and joint is created once, with its final settings.
    GameObject* o = engine.createDetached("Piece", false);
    o->transform().setPosition(piece.position);
    Rigidbody2D* rb = nullptr;
    if (piece.kind != Piece::StaticBox && piece.kind != Piece::TriggerBox) {
      rb = o->addComponent<Rigidbody2D>();
      if (piece.kind == Piece::Fast) {
        // At 60 units per second a 0.02 s step carries this body 1.2 units, more than the
        // thickness of a wall, so discrete checks alone could let it pass through.
        rb->setContinuous(true);
        rb->setVelocity(fastVelocity());
      }
    }
    bool circle = piece.kind == Piece::DynamicCircle || piece.kind == Piece::Weight || piece.kind == Piece::Fast;
    if (circle) {
      o->addComponent<CircleCollider2D>()->setRadius(piece.size.x);
    } else {
      auto* box = o->addComponent<BoxCollider2D>();
      box->setSize(piece.size);
      box->setIsTrigger(piece.kind == Piece::TriggerBox);
    }
    if (piece.kind == Piece::Link || piece.kind == Piece::Weight) {
      auto* hinge = o->addComponent<HingeJoint2D>();
      // The hinge sits at the top of the piece: half the height up for a link, one radius up for a
      // weight.
      hinge->setAnchor({0, piece.kind == Piece::Link ? piece.size.y * 0.5f : piece.size.x});
      if (piece.connectTo >= 0) hinge->setConnectedBody(made[static_cast<size_t>(piece.connectTo)]->getComponent<Rigidbody2D>());
    }
    if (piece.kind == Piece::TriggerBox || (piece.kind != Piece::StaticBox && shape.everyoneCountsStays)) {
      o->addComponent<ContactCounter>();
    } else if (piece.kind != Piece::StaticBox) {
      o->addComponent<EnterExitCounter>();
    }
    engine.activateHierarchy(*o, engine.scenes().activeScene());
    made.push_back(o);
  }
}

void buildBareLevelWorld(b2World& world, const LevelWorldShape& shape) {
  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);  // the engine's joint anchor
  std::vector<Piece> pieces = layout(shape);
  std::vector<b2Body*> made;
  for (const Piece& piece : pieces) {
    bool dynamic = piece.kind != Piece::StaticBox && piece.kind != Piece::TriggerBox;
    b2BodyDef def;
    def.type = dynamic ? b2_dynamicBody : b2_staticBody;
    def.position.Set(piece.position.x, piece.position.y);
    def.angularDamping = dynamic ? 0.05f : 0.0f;
    if (piece.kind == Piece::Fast) {
      def.bullet = true;
      def.linearVelocity.Set(fastVelocity().x, fastVelocity().y);
    }
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fd;
    fd.density = 1;
    fd.friction = 0.4f;
    fd.restitution = 0;
    fd.restitutionThreshold = 1;
    // Both shapes are declared outside the branches because fd.shape points at one of them until
    // CreateFixture has cloned it.
    b2CircleShape circle;
    b2PolygonShape box;
    if (piece.kind == Piece::DynamicCircle || piece.kind == Piece::Weight || piece.kind == Piece::Fast) {
      circle.m_radius = piece.size.x;
      fd.shape = &circle;
    } else {
      box.SetAsBox(piece.size.x * 0.5f, piece.size.y * 0.5f);
      fd.shape = &box;
      fd.isSensor = piece.kind == Piece::TriggerBox;
    }
    body->CreateFixture(&fd);
    if (dynamic) setUnitMass(*body);
    if (piece.kind == Piece::Link || piece.kind == Piece::Weight) {
      b2Body* other = piece.connectTo >= 0 ? made[static_cast<size_t>(piece.connectTo)] : ground;
      // The joint point is taken in world space and then expressed in each body's own frame, so
      // the joint starts with no error to correct. For the first link this is (x, 24).
      b2Vec2 anchor = body->GetWorldPoint(b2Vec2(0, piece.kind == Piece::Link ? piece.size.y * 0.5f : piece.size.x));
      b2RevoluteJointDef jd;
      jd.bodyA = other;
      jd.bodyB = body;
      jd.localAnchorA = other->GetLocalPoint(anchor);
      jd.localAnchorB = body->GetLocalPoint(anchor);
      jd.referenceAngle = body->GetAngle() - other->GetAngle();
      world.CreateJoint(&jd);
    }
    made.push_back(body);
  }
}

// Mixes the raw bytes of position and angle, so a difference in the last bit counts, and even 0
// and -0 differ. The result also depends on the order of the body list, so compare only worlds
// that created the same bodies in the same order.
std::uint64_t poseHash(b2World& world) {
  std::uint64_t h = 1469598103934665603ull;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    float v[3] = {b->GetPosition().x, b->GetPosition().y, b->GetAngle()};
    unsigned char bytes[sizeof v];
    std::memcpy(bytes, v, sizeof v);
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  }
  return h;
}

}  // namespace tarvolo::testkit
