/*
 * Gives a body inside the trigger area the water's gravity scale and drags in place of its own.
 * Entry saves the old values in a holder before applying the water's, and the exit of the body's
 * last collider writes them back. The ninja takes the same path with extra steps around it, which
 * set the flag and entry velocity that update reads to turn touch releases into strokes. A second
 * component toggles the exit flag that ninjaLeaves consults.
 */
#include "objects/WaterTerrain.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "level/Tags.h"
#include "ninja/NinjaPose.h"
#include "ninja/RigidBodyStatsHolder.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/PlayInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ScrollingMaterial.h"

namespace tarvolo {

namespace {

constexpr float kWaterDrag = 3;
constexpr float kWaterAngularDrag = 4;
// A negative scale turns gravity round, so the body drifts upwards.
constexpr float kFlowUpGravity = -0.05f;
constexpr float kFlowDownGravity = 0.2f;
constexpr float kSideFlowGravity = 0.25f;

// The tag is tested on the collider's own object, but the Skull may sit higher up, hence the
// search through the parents.
Skull* swimmerOf(Collider2D& other) {
  return other.gameObject().compareTag(tags::Skull) ? other.gameObject().getComponentInParent<Skull>() : nullptr;
}

}  // namespace

// The offset runs against the flow: 3 lengths to the right give {-3, 0}.
Vec2 WaterTerrain::flowOffset(flowDirection flow, float t) {
  switch (flow) {
    case flowDirection::up: return {0, -t};
    case flowDirection::down: return {0, t};
    case flowDirection::left: return {t, 0};
    case flowDirection::right: return {-t, 0};
  }
  return {};
}

// Up and down give no force because those flows act through the gravity scale in applyGravity.
Vec2 WaterTerrain::currentForce(flowDirection flow) {
  switch (flow) {
    case flowDirection::right: return {2, 0};
    case flowDirection::left: return {-1.5f, 0};
    case flowDirection::up:
    case flowDirection::down: break;
  }
  return {};
}

void WaterTerrain::update() {
  if (ScrollingMaterial* fill = waterFillMaterial.get()) {
    fill->setOffset(flowOffset(ourFlowDirection, static_cast<float>(time().time()) * scrollSpeed));
  }
  // Counts to zero or just below, then rests. With a maximum of 0.5 and frames of 0.25 s, the
  // second frame after a stroke reaches 0 and may stroke again, since the test below refuses only
  // values above 0.
  if (swimCoolDown >= 0) swimCoolDown -= time().deltaTime();
  Skull* ninja = playerScript.get();
  if (!playPointerReleased(*this) || !playerInWater || swimCoolDown > 0 || !ninja || !ninja->isAlive) return;
  ninja->swimInWater(playerEnterVelocity.x >= 0, true);
  swimCoolDown = swimCoolDownMax;
}

void WaterTerrain::applyGravity(Rigidbody2D& body) const {
  float scale = kSideFlowGravity;
  if (ourFlowDirection == flowDirection::up) scale = kFlowUpGravity;
  if (ourFlowDirection == flowDirection::down) scale = kFlowDownGravity;
  body.setGravityScale(scale);
  body.setDrag(kWaterDrag);
  body.setAngularDrag(kWaterAngularDrag);
}

void WaterTerrain::createSplash(Vec2 at) {
  if (GameObject* splash = waterSplash.get()) engine().instantiate(*splash, at, 0);
  if (SoundManager* sounds = SoundManager::Instance(engine())) sounds->waterSpash();
}

// Must run before applyGravity, or the holder would remember the water's values instead of the
// body's. The count starts at 1 for the collider that brought the body in.
void WaterTerrain::saveInitialObjValues(Rigidbody2D& body) {
  auto* holder = body.gameObject().addComponent<RigidBodyStatsHolder>();
  holder->remember(body);
  inside_.push_back({&body, holder, 1});
}

// Only the holder this water made is used, so overlapping waters (or a
// fence's own holder) never hand back each other's values. A body that went
// into another water after this one is still in it: that water saw this
// water's values on entry, so it takes over the values found here and gives
// them back when the body leaves it.
void WaterTerrain::restoreInitialObjValues(Rigidbody2D& body) {
  auto it = std::find_if(inside_.begin(), inside_.end(), [&body](const Inside& i) { return i.body.get() == &body; });
  if (it == inside_.end()) return;
  if (RigidBodyStatsHolder* holder = it->holder.get()) {
    RigidBodyStatsHolder* newer = nullptr;
    bool pastOurs = false;
    // This relies on the holders coming in the order they were added. Say a body of gravity scale
    // 1 enters water A (flow down, 0.2) and then B (sideways, 0.25): A's holder has 1 and B's has
    // 0.2. Leaving A first puts 1 into B's holder and the body stays at 0.25; leaving B then
    // restores 1.
    for (RigidBodyStatsHolder* h : body.gameObject().getComponents<RigidBodyStatsHolder>()) {
      if (h == holder) pastOurs = true;
      else if (pastOurs && h->enabled()) {
        newer = h;
        break;
      }
    }
    if (newer) {
      newer->gravityScale = holder->gravityScale;
      newer->drag = holder->drag;
      newer->angularDrag = holder->angularDrag;
    } else {
      holder->restore(body);
    }
    holder->setEnabled(false);  // spent; removed at the end of the frame
    engine().destroy(holder);
  }
  inside_.erase(it);
}

void WaterTerrain::onTriggerEnter2D(Collider2D& other) {
  Rigidbody2D* body = other.attachedRigidbody();
  // A body destroyed while inside leaves an entry with an empty reference, which is dropped here.
  std::erase_if(inside_, [](const Inside& i) { return !i.body; });
  auto it = std::find_if(inside_.begin(), inside_.end(), [body](const Inside& i) { return body && i.body.get() == body; });
  if (it != inside_.end()) {  // another collider of a body already inside
    ++it->colliders;
    return;
  }
  if (Skull* ninja = swimmerOf(other)) {
    ninjaEnters(*ninja, other);
    return;
  }
  createSplash(other.transform().position());
  if (!body) return;
  saveInitialObjValues(*body);
  applyGravity(*body);
}

void WaterTerrain::ninjaEnters(Skull& ninja, Collider2D& collider) {
  playerObj = &ninja.gameObject();
  playerScript = &ninja;
  ninja.setInteracting(true);
  ninja.enterWater();
  Rigidbody2D* body = collider.attachedRigidbody();
  if (body) {
    saveInitialObjValues(*body);
    // Taken before the water's drag can slow the body; the sign of x later steers both the strokes
    // and the throw out.
    playerEnterVelocity = body->velocity();
  }
  createSplash(collider.transform().position());
  ninja.setAnimState(pose::Swim);
  if (ninja.isAlive) playerInWater = true;
  if (body) applyGravity(*body);
}

void WaterTerrain::onTriggerStay2D(Collider2D& other) {
  Rigidbody2D* body = other.attachedRigidbody();
  if (!body) return;
  const Vec2 push = currentForce(ourFlowDirection);
  if (push.x != 0 || push.y != 0) body->addForce(push);
}

void WaterTerrain::onTriggerExit2D(Collider2D& other) {
  Rigidbody2D* body = other.attachedRigidbody();
  auto it = std::find_if(inside_.begin(), inside_.end(), [body](const Inside& i) { return body && i.body.get() == body; });
  // A body with two colliders inside counts 2: the first exit stops here at 1, the second goes on
  // at 0.
  if (it != inside_.end() && --it->colliders > 0) return;  // still partly inside
  // The saved values return last, so ninjaLeaves still works on a body with the water's gravity
  // and drags.
  if (Skull* ninja = swimmerOf(other)) ninjaLeaves(*ninja);
  createSplash(other.transform().position());
  if (body) restoreInitialObjValues(*body);
}

void WaterTerrain::ninjaLeaves(Skull& ninja) {
  ninja.setInteracting(false);
  ninja.leaveWater();
  // A used-up ninja no longer swims here either.
  playerInWater = false;
  if (!ninja.isAlive) return;
  // Stopped first, so the throw does not start with leftover swimming speed; without a throw the
  // ninja falls from rest.
  if (Rigidbody2D* body = ninja.rigid2D.get()) body->setVelocity({0, 0});
  if (!ninja.getWaterExit()) ninja.exitFromWater(playerEnterVelocity.x >= 0, true);
  ninja.setAnimState(pose::JumpHigh);
}

void WaterTerrain::reflect(TypeBuilder<WaterTerrain>& t) {
  t.field("waterFillMaterial", &WaterTerrain::waterFillMaterial)
      .field("scrollSpeed", &WaterTerrain::scrollSpeed)
      .field("swimCoolDown", &WaterTerrain::swimCoolDown)
      .field("swimCoolDownMax", &WaterTerrain::swimCoolDownMax)
      .field("waterSplash", &WaterTerrain::waterSplash)
      .field("playerObj", &WaterTerrain::playerObj)
      .field("playerScript", &WaterTerrain::playerScript)
      .field("ourFlowDirection", &WaterTerrain::ourFlowDirection)
      .field("playerInWater", &WaterTerrain::playerInWater)
      .field("playerEnterVelocity", &WaterTerrain::playerEnterVelocity);
}

void NoJumpWaterExit::onTriggerEnter2D(Collider2D& other) {
  // The flag has to be set before the ninja's last collider leaves the water, as ninjaLeaves asks
  // for it at that moment.
  if (Skull* ninja = swimmerOf(other)) ninja->setWaterExit(true);
}

void NoJumpWaterExit::onTriggerExit2D(Collider2D& other) {
  if (Skull* ninja = swimmerOf(other)) ninja->setWaterExit(false);
}

TARVOLO_COMPONENT(WaterTerrain);
TARVOLO_COMPONENT(NoJumpWaterExit);

}  // namespace tarvolo
