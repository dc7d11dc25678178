#pragma once
// Keeps the contact pairs between colliders and turns them into the enter,
// stay and exit callbacks.
//
// A pair is two colliders (not fixtures: a capsule made of three shapes is
// one pair) and counts the Box2D contacts between them that touch, plus an
// overlap found by the scan for pairs Box2D does not see (no dynamic body).
// Box2D's callbacks only adjust these counts; after each step every pair is
// classified once (enter, stay, exit) before any game code runs, so what a
// callback changes cannot reorder the events of that step. A collider
// rebuilt for a new size keeps its pairs, so a resize that keeps touching
// sends neither exit nor enter. A pair ended on purpose (collider disabled,
// object deactivated or destroyed, body type or trigger flag changed) sends
// its exit at once, to each side that had its enter, and is forgotten.
//
// Only pairs with an event are visited when dispatching, and a stay is sent
// only to objects with a component that handles stays: most contact code
// wants enter and exit alone, and a resting pile costs nothing to dispatch.
// A pair known (under the current component set) to have no stay handler on
// either side is set aside when classified rather than queued; it is looked
// at again only if a callback changes the component set before its turn.
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/physics/Collision.h"

class b2Body;
class b2Contact;

namespace tarvolo {

class Collider2D;
class GameObject;
class PhysicsWorld;
class Rigidbody2D;

class ContactTracker {
 public:
  explicit ContactTracker(PhysicsWorld& world);

  // From Box2D's listener, during a step or a fixture change.
  void contactBegan(b2Contact& contact);
  void contactEnded(b2Contact& contact);

  // After the world step: find the non-dynamic trigger overlaps and decide
  // every pair's event for this step.
  void afterStep();
  void dispatch();

  // Ends every pair of the collider now: exits are queued, then sent by
  // flushExits() once the caller has finished its change.
  void endPairsOf(const Collider2D& c);
  void flushExits();

  bool touching(const Collider2D& a, const Collider2D& b) const;
  // Counts the Box2D contacts that began or ended touching (any fixtures).
  std::uint64_t touchChanges() const { return touchChanges_; }
  int pairCount() const;
  // Contact points between two colliders, seen from `own`.
  int gatherContacts(const Collider2D& own, const Collider2D& other, ContactPoint2D* out, int capacity) const;
  // Forgets pairs that have ended once they are a good share of the list
  // (cheap when there is nothing to forget).
  void compact();
  // Classify every pair each step, not only those Box2D reported on or with
  // an awake body (the events are the same; tests compare the two).
  void setFullPass(bool on) { fullPass_ = on; }

 private:
  enum class Event : std::uint8_t { None, Enter, Stay, Exit, EnterExit };
  struct Pair {
    std::uint64_t key;
    Collider2D* a;  // lower id
    Collider2D* b;
    // Their bodies, read without going through the colliders: a collider
    // changes body only after its pairs have been ended.
    b2Body* bodyA;
    b2Body* bodyB;
    Vec2 enterVelocity;         // b's velocity minus a's when the contact began
    std::int16_t touching = 0;  // Box2D contacts in touch
    bool scanned = false;       // overlap found by the trigger scan
    bool seen = false;          // scratch for the scan
    bool trigger = false;
    bool delivered = false;     // enter sent, exit not yet
    bool touchedInStep = false;
    bool enteredA = false, enteredB = false;
    bool dropped = false;
    bool wantsStay = false;             // one side handles stays, as of stayGeneration
    Event pending = Event::None;        // enters and exits only
    std::uint64_t stayGeneration = 0;  // the engine's component-set generation; 0 is never current
  };
  struct QueuedExit {
    Collider2D* own;
    Collider2D* other;
    GameObject* receiver;
    GameObject* bodyReceiver;
    bool trigger;
  };

  static std::uint64_t keyOf(const Collider2D& a, const Collider2D& b);
  static Vec2 velocityOf(const Collider2D& c);
  Pair* locate(std::uint64_t key);  // dropped pairs included
  Pair* find(std::uint64_t key);
  const Pair* find(std::uint64_t key) const;
  Pair& findOrInsert(Collider2D& x, Collider2D& y, bool trigger);
  void mergeFresh();
  bool scanNonDynamicTriggers();  // false when it found and changed nothing
  void classify(std::size_t index);
  void deliverEnter(std::size_t index);
  void deliverStays();
  void stayIfWanted(std::size_t index);
  void deliverStay(std::size_t index);
  // Which of the collider's receivers (its object, its body's object when
  // that is another one) have a component handling stays of that kind.
  enum : unsigned { kOwnReceiver = 1, kBodyReceiver = 2 };
  unsigned stayReceivers(const Collider2D& c, bool trigger);
  unsigned workOutStayReceivers(const Collider2D& c, bool trigger);
  void deliverExit(std::size_t index);
  void noteDropped();  // counts a pair just marked dropped
  void queueExit(Collider2D& own, Collider2D& other, bool trigger);
  void send(GameObject& receiver, Collider2D& own, Collider2D& other, bool trigger, Event e, Vec2 relativeVelocity);
  void sendToComponents(GameObject& receiver, Collider2D& own, Collider2D& other, bool trigger, Event e, Vec2 relativeVelocity);

  PhysicsWorld& world_;
  std::vector<Pair> pairs_;  // sorted by key
  std::vector<std::uint64_t> keys_;  // pairs_[i].key, packed for the searches
  std::vector<Pair> fresh_;  // begun during this step, not yet merged in
  std::vector<std::uint64_t> reported_;  // keys of pairs Box2D reported on since the last classification
  // Indices of the pairs with an event this step, by kind, in key order.
  std::vector<std::size_t> exitEvents_, enterEvents_, stayEvents_;
  // Pairs in touch with an awake body whose sides handled no stays as of
  // classifyGeneration_ (the component-set generation they were classified
  // under), in key order.
  std::vector<std::size_t> quietStays_;
  std::uint64_t classifyGeneration_ = 0;
  // Per collider id and pair kind: which receivers of its side handle stays
  // (stayReceivers' answer), and the engine's component-set generation it
  // was worked out at. A component's stay hooks are fixed by its class, so
  // the answer holds, across steps and frames, until that generation moves.
  struct StayMemo {
    std::uint64_t generation = 0;
    unsigned receivers = 0;
  };
  std::vector<StayMemo> stayMemo_;
  std::vector<QueuedExit> exits_;
  std::size_t exitsHead_ = 0;
  std::vector<Collider2D*> scanFound_;
  struct ScanHit {
    std::uint64_t key;
    Collider2D* x;
    Collider2D* y;
  };
  std::vector<ScanHit> scanHits_;
  std::uint64_t touchChanges_ = 0;
  std::size_t droppedPairs_ = 0;  // pairs_ marked dropped
  bool needsCompact_ = false;
  bool hadScanned_ = false;
  bool dispatching_ = false;
  bool fullPass_ = false;
  int sending_ = 0;  // callbacks in progress
};

}  // namespace tarvolo
