#pragma once
// The 2D physics world of one engine (Box2D underneath).
//
// Each fixed step: bodies whose transforms were moved in code (or under a
// moved parent) are placed there, the world steps, frozen axes are held,
// and the bodies' poses are written back to their transforms (parents
// first). Box2D's callbacks only record; the contact and trigger callbacks
// are sent by dispatchEvents() right after the step, in a fixed order:
// all exits, then enters, then stays, each in the order of the pair's
// collider ids (creation order), the lower id's side first.
//
// Trigger overlaps are found for every pair with a trigger in which at
// least one collider belongs to a Rigidbody2D, whatever the body types
// (Box2D itself makes no contact between two non-dynamic bodies). Two
// static colliders never report anything. Stay is sent every step while
// the pair touches and one of the two bodies is awake, to the objects that
// have a component handling stays (its class overrides a stay hook).
//
// A resting world costs little beyond Box2D's own step: the transform sync
// is skipped while no transform has moved, sleeping bodies are not written
// back (with few awake and no body touched in code since the last step,
// only those the step can have woken are looked at; that set is kept from
// step to step while no contact begins or ends touching and none of its
// bodies wakes), and with few bodies awake only the pairs Box2D reported on
// or that touch an awake body are looked at.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/physics/Collision.h"

class b2Body;
class b2Fixture;
class b2World;

namespace tarvolo {

class Collider2D;
class Component;
class ContactTracker;
class Engine;
class GameObject;
class HingeJoint2D;
class Input;
class Rigidbody2D;
class Transform;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One fixed step: bring bodies in line with moved transforms, step the
  // world, write poses back to transforms.
  void step(float dt);
  // Sends the contact and trigger callbacks recorded during the last step.
  void dispatchEvents();
  // Pointer hooks (down, up, up-as-button, enter, exit) on objects whose
  // colliders are under the pointer.
  void dispatchPointerHooks(Input& input);

  // With no body left (a scene has replaced the open ones), starts a fresh
  // Box2D world with the same gravity: the order in which the solver meets
  // bodies and contacts then does not depend on the scenes played before, so
  // a level plays the same however it was reached. False when bodies remain.
  bool restartIfEmpty();

  Vec2 gravity() const;
  void setGravity(Vec2 g);
  int velocityIterations = 8;
  int positionIterations = 3;

  // --- queries (triggers included unless asked otherwise) ---
  // The nearest collider along the segment. A collider that contains the
  // start point is hit at the start (fraction 0, normal against the cast).
  RaycastHit2D lineCast(Vec2 start, Vec2 end, QueryTriggers triggers = QueryTriggers::Include) const;
  RaycastHit2D rayCast(Vec2 origin, Vec2 direction, float distance, QueryTriggers triggers = QueryTriggers::Include) const;
  // As lineCast, looking past the colliders `skip` accepts (a beam's own
  // body, the emitter it comes from): the nearest of the others is hit.
  using ColliderSkip = std::function<bool(const Collider2D&)>;
  RaycastHit2D lineCast(Vec2 start, Vec2 end, QueryTriggers triggers, const ColliderSkip& skip) const;
  // A collider containing the point (the lowest id when several do).
  Collider2D* overlapPoint(Vec2 point, QueryTriggers triggers = QueryTriggers::Include) const;
  // Every collider containing the point, in id order; returns the count.
  int overlapPointAll(Vec2 point, std::vector<Collider2D*>& out, QueryTriggers triggers = QueryTriggers::Include) const;
  Collider2D* overlapCircle(Vec2 center, float radius, QueryTriggers triggers = QueryTriggers::Include) const;
  int overlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out,
                       QueryTriggers triggers = QueryTriggers::Include) const;
  // Closest points between two live colliders.
  ColliderDistance2D distance(const Collider2D& a, const Collider2D& b) const;

  // Contact pairs currently in progress (collisions and trigger overlaps).
  int contactPairCount() const;
  // Testing aid: look at every contact pair after each step rather than
  // only those Box2D reported on or near an awake body. The events must not
  // change.
  void setFullContactPass(bool on);
  b2World& box2d() { return *world_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class HingeJoint2D;
  friend class ContactTracker;
  friend class Collision2D;
  class Listener;

  // Life of bodies, colliders and joints (called by the components).
  void bodyEnabled(Rigidbody2D& rb);
  void bodyDisabled(Rigidbody2D& rb);
  void bodyTypeChanged(Rigidbody2D& rb);
  void bodySimulatedChanged(Rigidbody2D& rb);
  void colliderEnabled(Collider2D& c);
  void colliderDisabled(Collider2D& c);
  void colliderShapeChanged(Collider2D& c);
  void colliderTriggerChanged(Collider2D& c);
  void colliderMaterialChanged(Collider2D& c);
  void jointEnabled(HingeJoint2D& j);
  void jointDisabled(HingeJoint2D& j);
  void jointGoodbye(HingeJoint2D& j);

  Rigidbody2D* nearestBody(const Collider2D& c) const;
  void attach(Collider2D& c);
  void detach(Collider2D& c);
  void buildFixtures(Collider2D& c);
  void destroyFixtures(Collider2D& c);
  // Moves a body; a pose out of the world's range is refused with a log line
  // naming `owner`, and the body stays where it is.
  void teleport(b2Body& body, Vec2 position, float degrees, const Component& owner);
  void makeJoint(HingeJoint2D& j);
  bool exitsSuppressed() const;

  void syncTransformsToBodies();
  void makePendingJoints();
  void holdFrozenAxes();
  void writeBodiesToTransforms();

  Engine& engine_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<ContactTracker> contacts_;
  b2Body* ground_ = nullptr;  // fixed anchor for joints without a connected body
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Ref<HingeJoint2D>> pendingJoints_;
  std::vector<Rigidbody2D*> constrained_;
  struct Moved {
    Rigidbody2D* rb;
    int depth;
  };
  std::vector<Moved> moved_;
  std::vector<b2Body*> awakeBodies_;
  // The bodies in step order with what the write-back needs first, so a
  // resting body costs one look at its Box2D flags.
  struct BodyPose {
    b2Body* body;
    Rigidbody2D* rb;
    Transform* transform;  // rb's
    bool wasAwake;  // at the end of the last step
  };
  std::vector<BodyPose> poses_;  // after the step, found while writing poses back
  // Counts the calls through a body, collider or joint component (on this
  // thread) that may wake a body between steps. While it stays put, the
  // write-back looks only at the bodies the step itself can have woken: the
  // ones awake after the last step and those linked to them by contacts and
  // joints, so a resting world does not walk every body.
  static void noteOutsideChange() { ++outsideChanges_; }
  static thread_local std::uint64_t outsideChanges_;
  std::uint64_t seenOutsideChanges_ = ~std::uint64_t{0};
  // False: every body is to be looked at. `reused`: the candidates are the
  // last step's.
  bool gatherWakeCandidates(bool& reused);
  bool gatherFromSeeds();
  void writeBack(BodyPose& slot, bool& markedChildren, bool& woke);
  std::vector<b2Body*> seeds_;             // the bodies awake after the last step
  std::vector<std::uint32_t> candidates_;  // indices into poses_
  bool candidatesHold_ = false;            // candidates_ may serve the next step too
  std::uint64_t candidatesTouchChanges_ = 0;  // the tracker's touchChanges() when they were gathered
  std::vector<std::uint32_t> reached_;     // by pose index: the gathering that last reached it
  std::uint32_t reachStamp_ = 0;
  std::uint32_t nextColliderId_ = 1;
  // Transform::changeCount() when every body and collider last matched its
  // transform; syncAll_ when one has joined since.
  std::uint64_t syncedChanges_ = 0;
  bool syncAll_ = true;
  int kinematicBodies_ = 0;  // the trigger scan looks at these only
  struct PointerState {
    Ref<GameObject> hovered;
    Ref<GameObject> pressed;
  } pointer_;
  mutable std::vector<Collider2D*> queryScratch_;
};

}  // namespace tarvolo
