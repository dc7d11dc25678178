#pragma once
// Level pieces built in code far from the level's own objects, and a way to
// make the launched ninja land on one: it is placed just above the piece,
// moving down, and the frames run until the contact begins.
#include <algorithm>
#include <set>
#include <string>

#include "NinjaFixture.h"
#include "platform/physics/Colliders.h"
#include "platform/render/SpriteRenderer.h"

namespace tarvolo::testkit {

// Counts the contacts that begin on its object.
class ContactProbe : public Component {
 public:
  int contacts = 0;
  void onCollisionEnter2D(const Collision2D&) override { ++contacts; }
};

// On the ninja: the objects its contacts began with, in order (a piece the
// ninja breaks may hear nothing of the contact itself).
class ContactLog : public Component {
 public:
  std::vector<std::uint32_t> touched;
  void onCollisionEnter2D(const Collision2D& c) override { touched.push_back(c.gameObject().instanceId()); }
  int count(const GameObject& o) const { return static_cast<int>(std::count(touched.begin(), touched.end(), o.instanceId())); }
};

struct PieceOptions {
  Vec2 size{2, 0.5f};
  bool circle = false;   // a circle of radius size.x / 2 instead of a box
  bool trigger = false;
};

inline GameObject* makePiece(Engine& e, const std::string& tag, Vec2 at, PieceOptions o = {}) {
  GameObject* piece = e.createObject(tag + "Piece");
  piece->setTag(tag);
  piece->transform().setPosition(at);
  piece->addComponent<SpriteRenderer>()->setSprite("art/sandbox/crate.svg");
  if (o.circle) {
    auto* c = piece->addComponent<CircleCollider2D>();
    c->setRadius(o.size.x / 2);
    c->setIsTrigger(o.trigger);
  } else {
    auto* b = piece->addComponent<BoxCollider2D>();
    b->setSize(o.size);
    b->setIsTrigger(o.trigger);
  }
  piece->addComponent<ContactProbe>();
  return piece;
}

// A launched ninja, held (never used up by resting) and ready for contacts.
class ContactFixture : public NinjaFixture {
 protected:
  void SetUp() override {
    NinjaFixture::SetUp();
    flick(anchor());
    ASSERT_TRUE(ninja->isBallThrown);
    ninja->isInteracting = true;
    log = ninja->gameObject().addComponent<ContactLog>();
  }

  GameObject* piece(const std::string& tag, PieceOptions o = {}) {
    nextPieceX_ += 10;
    return makePiece(*w.engine, tag, {nextPieceX_, 60}, o);
  }

  // Drops the ninja onto `p`; returns whether game time stood still in the
  // frame the contact began (a hit-stop).
  bool landOn(GameObject& p, Vec2 velocity = {0, -4}) {
    const int before = log->count(p);
    ninja->transform().setPosition(p.transform().position() + Vec2{0, 1.2f});
    body().setVelocity(velocity);
    for (int i = 0; i < 60 && log->count(p) == before; ++i) w.step();
    EXPECT_GT(log->count(p), before) << "the ninja did not reach " << p.name();
    return w.engine->time().timeScale() == 0;
  }

  // Effect copies alive now, by template name.
  std::set<std::uint32_t> effects(const std::string& name) const {
    std::set<std::uint32_t> ids;
    for (GameObject* o : w.engine->allObjects()) {
      if (o->name() == name) ids.insert(o->instanceId());
    }
    return ids;
  }

  ContactLog* log = nullptr;
  float nextPieceX_ = 200;
};

}  // namespace tarvolo::testkit
