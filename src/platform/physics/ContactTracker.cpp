#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cassert>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Box2dConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarvolo {

using b2conv::colliderOf;
using b2conv::fromB2;

Vec2 ContactTracker::velocityOf(const Collider2D& c) {
  return c.body_ ? fromB2(c.body_->GetLinearVelocity()) : Vec2{};
}

namespace {

// Collects the colliders of non-dynamic neighbours that overlap a kinematic
// body's fixture, when either side is a trigger.
class OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(b2Fixture& fixture, std::vector<Collider2D*>& found) : fixture_(fixture), found_(found) {}
  bool ReportFixture(b2Fixture* other) override {
    const b2Body* mine = fixture_.GetBody();
    const b2Body* theirs = other->GetBody();
    if (theirs == mine || theirs->GetType() == b2_dynamicBody || !theirs->IsEnabled()) return true;
    if (!fixture_.IsSensor() && !other->IsSensor()) return true;
    if (!b2TestOverlap(fixture_.GetShape(), 0, other->GetShape(), 0, mine->GetTransform(), theirs->GetTransform())) return true;
    if (Collider2D* c = colliderOf(other)) found_.push_back(c);
    return true;
  }

 private:
  b2Fixture& fixture_;
  std::vector<Collider2D*>& found_;
};

}  // namespace

ContactTracker::ContactTracker(PhysicsWorld& world) : world_(world) {
  // Room for a busy level, so steps do not grow the lists as contacts pile up.
  pairs_.reserve(1024);
  keys_.reserve(1024);
  fresh_.reserve(128);
  reported_.reserve(1024);
  stayEvents_.reserve(1024);
  quietStays_.reserve(1024);
  enterEvents_.reserve(128);
  exitEvents_.reserve(128);
}

std::uint64_t ContactTracker::keyOf(const Collider2D& a, const Collider2D& b) {
  std::uint64_t lo = std::min(a.id_, b.id_), hi = std::max(a.id_, b.id_);
  return (lo << 32) | hi;
}

ContactTracker::Pair* ContactTracker::locate(std::uint64_t key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key);
  if (it != keys_.end() && *it == key) return &pairs_[static_cast<std::size_t>(it - keys_.begin())];
  for (Pair& p : fresh_) {
    if (p.key == key) return &p;
  }
  return nullptr;
}

ContactTracker::Pair* ContactTracker::find(std::uint64_t key) {
  Pair* p = locate(key);
  return p && !p->dropped ? p : nullptr;
}

const ContactTracker::Pair* ContactTracker::find(std::uint64_t key) const {
  return const_cast<ContactTracker*>(this)->find(key);
}

ContactTracker::Pair& ContactTracker::findOrInsert(Collider2D& x, Collider2D& y, bool trigger) {
  std::uint64_t key = keyOf(x, y);
  Pair fresh;
  fresh.key = key;
  fresh.a = x.id_ < y.id_ ? &x : &y;
  fresh.b = x.id_ < y.id_ ? &y : &x;
  fresh.bodyA = fresh.a->body_;
  fresh.bodyB = fresh.b->body_;
  fresh.trigger = trigger;
  if (Pair* p = locate(key)) {
    if (p->dropped) {
      *p = fresh;
      --droppedPairs_;
    }
    return *p;
  }
  // New pairs wait aside until the step is over: inserting into the sorted
  // list one by one would shift it for every new contact.
  fresh_.push_back(fresh);
  return fresh_.back();
}

void ContactTracker::mergeFresh() {
  if (fresh_.empty()) return;
  std::sort(fresh_.begin(), fresh_.end(), [](const Pair& l, const Pair& r) { return l.key < r.key; });
  // Merged in place from the back: only the pairs after the first new one
  // move, a run at a time (no key is in both lists).
  std::size_t end = pairs_.size();  // the old pairs not yet placed are [0, end)
  std::size_t out = end + fresh_.size();
  pairs_.resize(out);
  keys_.resize(out);
  for (std::size_t f = fresh_.size(); f-- > 0;) {
    const Pair& fresh = fresh_[f];
    const std::size_t from = static_cast<std::size_t>(std::upper_bound(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(end), fresh.key) - keys_.begin());
    const auto first = static_cast<std::ptrdiff_t>(from), last = static_cast<std::ptrdiff_t>(end), to = static_cast<std::ptrdiff_t>(out);
    std::move_backward(pairs_.begin() + first, pairs_.begin() + last, pairs_.begin() + to);
    std::move_backward(keys_.begin() + first, keys_.begin() + last, keys_.begin() + to);
    out -= end - from;
    end = from;
    pairs_[--out] = fresh;
    keys_[out] = fresh.key;
  }
  fresh_.clear();
}

// ------------------------------------------------------------ from Box2D

void ContactTracker::contactBegan(b2Contact& contact) {
  ++touchChanges_;
  Collider2D* x = colliderOf(contact.GetFixtureA());
  Collider2D* y = colliderOf(contact.GetFixtureB());
  if (!x || !y || x == y) return;
  bool trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
  Pair& p = findOrInsert(*x, *y, trigger);
  const std::uint64_t key = p.key;
  if (p.touching == 0 && !p.scanned && !p.delivered) p.enterVelocity = velocityOf(*p.b) - velocityOf(*p.a);
  ++p.touching;
  p.touchedInStep = true;
  reported_.push_back(key);
}

void ContactTracker::contactEnded(b2Contact& contact) {
  ++touchChanges_;
  Collider2D* x = colliderOf(contact.GetFixtureA());
  Collider2D* y = colliderOf(contact.GetFixtureB());
  if (!x || !y || x == y) return;
  if (Pair* p = find(keyOf(*x, *y)); p && p->touching > 0) {
    --p->touching;
    reported_.push_back(p->key);
  }
}

// ------------------------------------------------------------ after a step

bool ContactTracker::scanNonDynamicTriggers() {
  scanHits_.clear();
  if (world_.kinematicBodies_ == 0 && !hadScanned_) return false;
  for (Rigidbody2D* rb : world_.bodies_) {
    b2Body* body = rb->body_;
    if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      Collider2D* own = colliderOf(f);
      if (!own) continue;
      scanFound_.clear();
      OverlapQuery query(*f, scanFound_);
      world_.world_->QueryAABB(&query, f->GetAABB(0));
      for (Collider2D* theirs : scanFound_) {
        if (theirs != own) scanHits_.push_back({keyOf(*own, *theirs), own, theirs});
      }
    }
  }
  bool hadScanned = hadScanned_;
  hadScanned_ = !scanHits_.empty();
  if (!hadScanned && scanHits_.empty()) return false;
  std::sort(scanHits_.begin(), scanHits_.end(), [](const ScanHit& l, const ScanHit& r) { return l.key < r.key; });
  scanHits_.erase(std::unique(scanHits_.begin(), scanHits_.end(), [](const ScanHit& l, const ScanHit& r) { return l.key == r.key; }),
                  scanHits_.end());
  mergeFresh();  // the scan looks at every pair, the ones new in this step too
  for (Pair& p : pairs_) p.seen = false;
  for (const ScanHit& hit : scanHits_) {
    Pair& p = findOrInsert(*hit.x, *hit.y, true);
    p.seen = true;
    if (!p.scanned) {
      if (p.touching == 0 && !p.delivered) p.enterVelocity = velocityOf(*p.b) - velocityOf(*p.a);
      p.scanned = true;
      p.touchedInStep = true;
    }
  }
  for (Pair& p : pairs_) {
    if (p.scanned && !p.seen) p.scanned = false;
  }
  return true;
}

[[gnu::always_inline]] inline void ContactTracker::classify(std::size_t index) {
  Pair& p = pairs_[index];
  if (p.dropped) return;
  assert(p.bodyA == p.a->body_ && p.bodyB == p.b->body_);
  const bool now = p.touching > 0 || p.scanned;
  const bool touchedInStep = p.touchedInStep;
  p.touchedInStep = false;
  if (now && p.delivered) {
    // Still touching: a stay while one of the two bodies is awake, set
    // aside when neither side handles stays.
    if (p.bodyA->IsAwake() || p.bodyB->IsAwake()) {  // a live pair's colliders have bodies
      const bool quiet = !p.wantsStay && p.stayGeneration == classifyGeneration_;
      (quiet ? quietStays_ : stayEvents_).push_back(index);
    }
  } else if (now) {
    p.pending = Event::Enter;
    enterEvents_.push_back(index);
  } else if (p.delivered) {
    p.pending = Event::Exit;
    exitEvents_.push_back(index);
  } else if (touchedInStep) {
    // Began and ended within the step (a fast pass).
    p.pending = Event::EnterExit;
    enterEvents_.push_back(index);
  } else {
    // A leftover of a rebuild.
    p.dropped = true;
    noteDropped();
  }
}

void ContactTracker::afterStep() {
  bool scanned = scanNonDynamicTriggers();
  mergeFresh();
  exitEvents_.clear();
  enterEvents_.clear();
  stayEvents_.clear();
  quietStays_.clear();
  classifyGeneration_ = world_.engine_.componentSetGeneration();
  // A pair has an event only if Box2D reported on it during the step or one
  // of its bodies is awake. With few bodies awake, only those pairs are
  // looked at (found from the awake bodies' contacts); otherwise all are.
  const std::vector<b2Body*>& awakeBodies = world_.awakeBodies_;
  if (fullPass_ || scanned || awakeBodies.size() * 4 >= pairs_.size()) {
    for (std::size_t i = 0; i < pairs_.size(); ++i) classify(i);
    reported_.clear();
    return;
  }
  for (b2Body* body : awakeBodies) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
      if (!e->contact->IsTouching()) continue;
      Collider2D* x = colliderOf(e->contact->GetFixtureA());
      Collider2D* y = colliderOf(e->contact->GetFixtureB());
      if (x && y && x != y) reported_.push_back(keyOf(*x, *y));
    }
  }
  std::sort(reported_.begin(), reported_.end());
  reported_.erase(std::unique(reported_.begin(), reported_.end()), reported_.end());
  // Both lists are in key order, so the events come out in pair order.
  auto it = keys_.begin();
  for (std::uint64_t key : reported_) {
    it = std::lower_bound(it, keys_.end(), key);
    if (it == keys_.end()) break;
    if (*it == key) classify(static_cast<std::size_t>(it - keys_.begin()));
  }
  reported_.clear();
}

// --------------------------------------------------------------- dispatch

void ContactTracker::dispatch() {
  // Pairs keep their places while dispatching (new ones wait in fresh_,
  // ended ones are only marked), so the indices stay valid.
  dispatching_ = true;
  if (stayMemo_.size() < static_cast<std::size_t>(world_.nextColliderId_) * 2) stayMemo_.resize(static_cast<std::size_t>(world_.nextColliderId_) * 2 + 64);
  for (std::size_t i : exitEvents_) {
    if (!pairs_[i].dropped) deliverExit(i);
  }
  for (std::size_t i : enterEvents_) {
    if (pairs_[i].dropped) continue;
    deliverEnter(i);
    if (pairs_[i].pending == Event::EnterExit && !pairs_[i].dropped) deliverExit(i);
  }
  if (!stayEvents_.empty() || !quietStays_.empty()) deliverStays();
  for (const auto* list : {&exitEvents_, &enterEvents_}) {
    for (std::size_t i : *list) pairs_[i].pending = Event::None;
  }
  exitEvents_.clear();
  enterEvents_.clear();
  stayEvents_.clear();
  quietStays_.clear();
  dispatching_ = false;
  compact();
}

namespace {

bool handlesStay(const GameObject& o, bool trigger) {
  if (o.isDestroyed() || !o.activeInHierarchy()) return false;
  for (const auto& comp : o.components()) {
    if (!comp->isDestroyed() && (trigger ? comp->handlesTriggerStay() : comp->handlesCollisionStay())) return true;
  }
  return false;
}

}  // namespace

[[gnu::always_inline]] inline unsigned ContactTracker::stayReceivers(const Collider2D& c, bool trigger) {
  const std::size_t slot = static_cast<std::size_t>(c.id_) * 2 + (trigger ? 1 : 0);
  if (slot < stayMemo_.size() && stayMemo_[slot].generation == world_.engine_.componentSetGeneration()) return stayMemo_[slot].receivers;
  return workOutStayReceivers(c, trigger);
}

unsigned ContactTracker::workOutStayReceivers(const Collider2D& c, bool trigger) {
  const std::uint64_t generation = world_.engine_.componentSetGeneration();
  const std::size_t slot = static_cast<std::size_t>(c.id_) * 2 + (trigger ? 1 : 0);
  const GameObject& own = c.gameObject();
  const Rigidbody2D* rb = c.rigidbody_;
  const GameObject* body = rb && &rb->gameObject() != &own ? &rb->gameObject() : nullptr;
  const unsigned receivers = (handlesStay(own, trigger) ? kOwnReceiver : 0u) | (body && handlesStay(*body, trigger) ? kBodyReceiver : 0u);
  if (slot < stayMemo_.size()) stayMemo_[slot] = {generation, receivers};
  return receivers;
}

[[gnu::always_inline]] inline void ContactTracker::sendToComponents(GameObject& receiver, Collider2D& own, Collider2D& other, bool trigger, Event e,
                                      Vec2 relative) {
  const auto& components = receiver.components();
  if (trigger) {
    for (size_t i = 0; i < components.size(); ++i) {
      Component* c = components[i].get();
      if (c->isDestroyed() || (e == Event::Stay && !c->handlesTriggerStay())) continue;
      if (e == Event::Enter) c->onTriggerEnter2D(other);
      else if (e == Event::Stay) c->onTriggerStay2D(other);
      else c->onTriggerExit2D(other);
      if (receiver.isDestroyed() || !receiver.activeInHierarchy()) return;
    }
    return;
  }
  Collision2D collision(world_, own, other, relative, e != Event::Exit);
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c->isDestroyed() || (e == Event::Stay && !c->handlesCollisionStay())) continue;
    if (e == Event::Enter) c->onCollisionEnter2D(collision);
    else if (e == Event::Stay) c->onCollisionStay2D(collision);
    else c->onCollisionExit2D(collision);
    if (receiver.isDestroyed() || !receiver.activeInHierarchy()) return;
  }
}

[[gnu::always_inline]] inline void ContactTracker::send(GameObject& receiver, Collider2D& own, Collider2D& other, bool trigger, Event e, Vec2 relative) {
  // Stays come here only for a receiver that handles them.
  if (receiver.isDestroyed() || !receiver.activeInHierarchy()) return;
  ++sending_;
  sendToComponents(receiver, own, other, trigger, e, relative);
  --sending_;
  flushExits();
}

void ContactTracker::deliverEnter(std::size_t index) {
  Collider2D* a = pairs_[index].a;
  Collider2D* b = pairs_[index].b;
  bool trigger = pairs_[index].trigger;
  Vec2 relative = pairs_[index].enterVelocity;
  pairs_[index].delivered = true;
  pairs_[index].enteredA = true;
  send(a->gameObject(), *a, *b, trigger, Event::Enter, relative);
  if (Rigidbody2D* rb = a->rigidbody_; rb && &rb->gameObject() != &a->gameObject() && !pairs_[index].dropped) {
    send(rb->gameObject(), *a, *b, trigger, Event::Enter, relative);
  }
  if (pairs_[index].dropped) return;
  pairs_[index].enteredB = true;
  send(b->gameObject(), *b, *a, trigger, Event::Enter, -relative);
  if (Rigidbody2D* rb = b->rigidbody_; rb && &rb->gameObject() != &b->gameObject() && !pairs_[index].dropped) {
    send(rb->gameObject(), *b, *a, trigger, Event::Enter, -relative);
  }
}

void ContactTracker::deliverStay(std::size_t index) {
  // Each receiver is asked again right before its turn: a callback of the
  // one before may have changed who handles stays.
  Collider2D* a = pairs_[index].a;
  Collider2D* b = pairs_[index].b;
  const bool trigger = pairs_[index].trigger;
  const Vec2 relative = trigger ? Vec2{} : velocityOf(*b) - velocityOf(*a);  // triggers carry no velocity
  if (stayReceivers(*a, trigger) & kOwnReceiver) send(a->gameObject(), *a, *b, trigger, Event::Stay, relative);
  if (Rigidbody2D* rb = a->rigidbody_; rb && &rb->gameObject() != &a->gameObject() && !pairs_[index].dropped &&
                                       (stayReceivers(*a, trigger) & kBodyReceiver)) {
    send(rb->gameObject(), *a, *b, trigger, Event::Stay, relative);
  }
  if (pairs_[index].dropped) return;
  if (stayReceivers(*b, trigger) & kOwnReceiver) send(b->gameObject(), *b, *a, trigger, Event::Stay, -relative);
  if (Rigidbody2D* rb = b->rigidbody_; rb && &rb->gameObject() != &b->gameObject() && !pairs_[index].dropped &&
                                       (stayReceivers(*b, trigger) & kBodyReceiver)) {
    send(rb->gameObject(), *b, *a, trigger, Event::Stay, -relative);
  }
}

[[gnu::always_inline]] inline void ContactTracker::stayIfWanted(std::size_t index) {
  // A stay goes out only where one side handles stays: nothing to send,
  // nothing to work out otherwise. The answer is kept on the pair until the
  // component set changes (a callback may change it, so it is checked for
  // every pair).
  Pair& p = pairs_[index];
  if (p.dropped) return;
  if (const std::uint64_t generation = world_.engine_.componentSetGeneration(); p.stayGeneration != generation) {
    p.wantsStay = stayReceivers(*p.a, p.trigger) != 0 || stayReceivers(*p.b, p.trigger) != 0;
    p.stayGeneration = generation;
  }
  if (p.wantsStay) deliverStay(index);
}

void ContactTracker::deliverStays() {
  // While the component set is the one the pairs were classified under, the
  // pairs set aside still have no stay handler and are passed over.
  const std::uint64_t classified = classifyGeneration_;
  const std::size_t stays = stayEvents_.size();
  std::size_t s = 0;
  while (s < stays && world_.engine_.componentSetGeneration() == classified) stayIfWanted(stayEvents_[s++]);
  if (world_.engine_.componentSetGeneration() == classified) return;
  // A callback changed it: from here on, the pairs set aside are looked at
  // again too, each in its place in key order.
  std::size_t q = 0;
  if (s > 0) q = static_cast<std::size_t>(std::upper_bound(quietStays_.begin(), quietStays_.end(), stayEvents_[s - 1]) - quietStays_.begin());
  while (s < stays || q < quietStays_.size()) {
    if (q < quietStays_.size() && (s == stays || quietStays_[q] < stayEvents_[s])) stayIfWanted(quietStays_[q++]);
    else stayIfWanted(stayEvents_[s++]);
  }
}

void ContactTracker::deliverExit(std::size_t index) {
  Pair& p = pairs_[index];
  p.dropped = true;  // first, so a callback that ends the pair again sends nothing more
  p.delivered = false;
  noteDropped();
  if (p.enteredA) queueExit(*p.a, *p.b, p.trigger);
  if (p.enteredB) queueExit(*p.b, *p.a, p.trigger);
  flushExits();
}

void ContactTracker::endPairsOf(const Collider2D& c) {
  for (Pair& p : pairs_) {
    if (p.dropped || (p.a != &c && p.b != &c)) continue;
    p.dropped = true;
    p.delivered = false;
    noteDropped();
    if (p.enteredA) queueExit(*p.a, *p.b, p.trigger);
    if (p.enteredB) queueExit(*p.b, *p.a, p.trigger);
  }
}

void ContactTracker::queueExit(Collider2D& own, Collider2D& other, bool trigger) {
  GameObject* bodyReceiver = nullptr;
  if (Rigidbody2D* rb = own.rigidbody_; rb && &rb->gameObject() != &own.gameObject()) bodyReceiver = &rb->gameObject();
  exits_.push_back({&own, &other, &own.gameObject(), bodyReceiver, trigger});
}

void ContactTracker::flushExits() {
  // Inside a callback: the pair's event reaches every component of that
  // object first; the exits follow when it is done.
  if (sending_ > 0 || exitsHead_ == exits_.size()) return;
  if (world_.exitsSuppressed()) {
    exits_.clear();
    exitsHead_ = 0;
    return;
  }
  // A callback may end more pairs and flush them itself; the queue is shared.
  while (exitsHead_ < exits_.size()) {
    QueuedExit e = exits_[exitsHead_++];
    send(*e.receiver, *e.own, *e.other, e.trigger, Event::Exit, {});
    if (e.bodyReceiver) send(*e.bodyReceiver, *e.own, *e.other, e.trigger, Event::Exit, {});
  }
  exits_.clear();
  exitsHead_ = 0;
}

void ContactTracker::noteDropped() {
  // Ended pairs are passed over wherever pairs are read, so they are
  // cleared out only once they are a good share of the list.
  ++droppedPairs_;
  if (droppedPairs_ * 8 >= pairs_.size()) needsCompact_ = true;
}

void ContactTracker::compact() {
  if (!needsCompact_ || dispatching_) return;
  needsCompact_ = false;
  droppedPairs_ = 0;
  // Pairs and keys close up together, from the first dropped pair on.
  std::size_t kept = static_cast<std::size_t>(std::find_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.dropped; }) - pairs_.begin());
  for (std::size_t i = kept; i < pairs_.size(); ++i) {
    if (pairs_[i].dropped) continue;
    pairs_[kept] = pairs_[i];
    keys_[kept] = keys_[i];
    ++kept;
  }
  pairs_.resize(kept);
  keys_.resize(kept);
}

// ----------------------------------------------------------------- reading

bool ContactTracker::touching(const Collider2D& a, const Collider2D& b) const {
  const Pair* p = find(keyOf(a, b));
  return p && p->delivered && (p->touching > 0 || p->scanned);
}

int ContactTracker::pairCount() const {
  int n = 0;
  for (const Pair& p : pairs_) n += (!p.dropped && p.delivered) ? 1 : 0;
  return n;
}

int ContactTracker::gatherContacts(const Collider2D& own, const Collider2D& other, ContactPoint2D* out, int capacity) const {
  const b2Body* walk = own.body_;
  if (!walk || !other.body_) return 0;
  if (walk->GetType() == b2_staticBody) walk = other.body_;  // a moving body has far fewer contacts
  int n = 0;
  for (const b2ContactEdge* e = walk->GetContactList(); e && n < capacity; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching()) continue;
    const Collider2D* ca = colliderOf(c->GetFixtureA());
    const Collider2D* cb = colliderOf(c->GetFixtureB());
    bool ownIsA;
    if (ca == &own && cb == &other) ownIsA = true;
    else if (ca == &other && cb == &own) ownIsA = false;
    else continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    const b2Manifold* m = c->GetManifold();
    // Box2D's normal points from A to B; ours from the other collider to this one.
    Vec2 normal = fromB2(wm.normal) * (ownIsA ? -1.0f : 1.0f);
    for (int i = 0; i < m->pointCount && n < capacity; ++i) {
      out[n++] = {fromB2(wm.points[i]), normal, wm.separations[i], m->points[i].normalImpulse, m->points[i].tangentImpulse};
    }
  }
  return n;
}

}  // namespace tarvolo
