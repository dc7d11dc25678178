/*
 * Carries the settings and commands of a physics body component over to its Box2D body, converting
 * between degrees and radians on the way. The setters shown here refuse out-of-range input and
 * then store the value, pass it to the body, or do both; while no body exists, velocities wait in
 * start fields and forces are dropped. Reads that depend on the pose first move the body to a
 * transform changed in code. Creating, removing and teleporting bodies is left to the world, which
 * is reached through the pointer taken in onEnable.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Box2dConvert.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/physics/PhysicsWorld.h"

namespace tarvolo {

using b2conv::fromB2;
using b2conv::toB2;
namespace limits = physicsLimits;

namespace {
std::string bodyLabel(const Rigidbody2D& rb) { return "Rigidbody2D on '" + rb.gameObject().name() + "'"; }
}  // namespace

void Rigidbody2D::onEnable() {
  PhysicsWorld::noteOutsideChange();
  world_ = &engine().physics();
  world_->bodyEnabled(*this);
}

void Rigidbody2D::onDisable() {
  PhysicsWorld::noteOutsideChange();
  // world_ is still null if the component was never enabled. It is not cleared here, so the other
  // methods test body_ as well.
  if (world_) world_->bodyDisabled(*this);
}

// Const although it can move the body: position(), rotation() and other reads call it, so even a
// read may teleport.
void Rigidbody2D::syncFromTransform() const {
  // A transform moved in code since the last step: the body goes there now,
  // so what is read or applied here sees the new pose.
  if (body_ && world_ && transform().hasChanged) world_->teleport(*body_, transform().position(), transform().rotation(), *this);
}

void Rigidbody2D::refreshMass() {
  PhysicsWorld::noteOutsideChange();
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Box2D works out the centre and inertia from the shapes at density 1;
  // the mass itself stays ours, with the inertia scaled to match.
  body_->ResetMassData();
  b2MassData area;
  body_->GetMassData(&area);
  // Box2D gives the inertia about the body's origin, but only the part about the centre of mass
  // scales with mass. So the offset is taken out, the rest scaled, and the offset added back with
  // the new mass. With area mass 4, centre (1, 0), I = 6 and mass_ = 2: 6 - 4 = 2, scaled by 2/4
  // to 1, then 1 + 2 = 3.
  float centreInertia = area.I - area.mass * b2Dot(area.center, area.center);
  b2MassData wanted;
  wanted.mass = mass_;
  wanted.center = area.center;
  // An area mass of 0 would divide by zero, so the inertia about the centre is then 0.
  float inertia = area.mass > 0 ? centreInertia * (mass_ / area.mass) : 0.0f;
  wanted.I = inertia + mass_ * b2Dot(area.center, area.center);
  body_->SetMassData(&wanted);
}

void Rigidbody2D::refreshConstraints() {
  PhysicsWorld::noteOutsideChange();
  if (!body_) return;
  body_->SetFixedRotation(constraints_.freezeRotation);  // resets the mass data
  // Must follow SetFixedRotation, or the body would keep the density-1 mass instead of mass_.
  refreshMass();
  bool frozenAxis = constraints_.freezePositionX || constraints_.freezePositionY;
  auto& list = world_->constrained_;
  // The search keeps a body at most once in the list, however often its constraints change.
  auto it = std::find(list.begin(), list.end(), this);
  if (frozenAxis && it == list.end()) list.push_back(this);
  if (!frozenAxis && it != list.end()) list.erase(it);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  PhysicsWorld::noteOutsideChange();
  if (type == bodyType_) return;
  bodyType_ = type;
  if (world_ && body_) world_->bodyTypeChanged(*this);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : startVelocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
  PhysicsWorld::noteOutsideChange();
  if (!limits::isSpeed(v)) return limits::refuse(bodyLabel(*this), "velocity", v);
  if (!body_) {
    startVelocity_ = v;
    return;
  }
  if (body_->GetType() == b2_staticBody) return;
  body_->SetLinearVelocity(toB2(v));
  // Zero is left out so that stopping a sleeping body does not wake it.
  if (v.sqrLength() > 0) body_->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : startAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  PhysicsWorld::noteOutsideChange();
  if (!limits::within(degreesPerSecond, limits::kMaxAngularSpeed)) return limits::refuse(bodyLabel(*this), "angular velocity", degreesPerSecond);
  if (!body_) {
    startAngularVelocity_ = degreesPerSecond;
    return;
  }
  // Fixed rotation only stops torques from turning the body; Box2D would still spin it at a
  // velocity set directly, so a frozen rotation has to be checked here.
  if (body_->GetType() == b2_staticBody || constraints_.freezeRotation) return;
  body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
  if (degreesPerSecond != 0) body_->SetAwake(true);
}

// Linear velocity plus the part due to spin around the centre of mass. Without a body it is zero,
// even when a start velocity is set.
Vec2 Rigidbody2D::pointVelocity(Vec2 worldPoint) const {
  syncFromTransform();
  return body_ ? fromB2(body_->GetLinearVelocityFromWorldPoint(toB2(worldPoint))) : Vec2{};
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
  PhysicsWorld::noteOutsideChange();
  if (!body_ || !simulated_) return;
  if (!limits::isForce(force)) return limits::refuse(bodyLabel(*this), mode == ForceMode2D::Impulse ? "impulse" : "force", force);
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(toB2(force), true);
  else body_->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addRelativeForce(Vec2 localForce, ForceMode2D mode) {
  PhysicsWorld::noteOutsideChange();
  if (!body_) return;
  if (!limits::isForce(localForce)) return limits::refuse(bodyLabel(*this), "relative force", localForce);
  // The local axes turn with the body, so its angle must be current first. At 90 degrees, local
  // (1, 0) becomes world (0, 1). addForce then checks simulated_.
  syncFromTransform();
  addForce(fromB2(body_->GetWorldVector(toB2(localForce))), mode);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  PhysicsWorld::noteOutsideChange();
  if (!body_ || !simulated_) return;
  if (!limits::isForce(force)) return limits::refuse(bodyLabel(*this), mode == ForceMode2D::Impulse ? "impulse" : "force", force);
  if (!limits::isPosition(worldPoint)) return limits::refuse(bodyLabel(*this), "force point", worldPoint);
  // The torque depends on the arm from the centre of mass to the point, so a stale pose would give
  // the wrong spin. A force of (0, 2) applied 3 m to the right of the centre gives a torque of 6.
  syncFromTransform();
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
  else body_->ApplyForce(toB2(force), toB2(worldPoint), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  PhysicsWorld::noteOutsideChange();
  if (!body_ || !simulated_) return;
  if (!limits::within(torque, limits::kMaxForce)) return limits::refuse(bodyLabel(*this), "torque", torque);
  if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
  else body_->ApplyTorque(torque, true);
}

void Rigidbody2D::setMass(float mass) {
  PhysicsWorld::noteOutsideChange();
  // Written as a negation so that NaN, which fails every comparison, is refused along with 0 and
  // negatives.
  if (!(mass > 0) || !limits::within(mass, limits::kMaxForce)) {
    log::warn("Rigidbody2D on '{}': mass must be above 0, got {}; kept {}", gameObject().name(), mass, mass_);
    return;
  }
  mass_ = mass;
  refreshMass();
}

void Rigidbody2D::setGravityScale(float scale) {
  PhysicsWorld::noteOutsideChange();
  if (!limits::within(scale, limits::kMaxGravity)) return limits::refuse(bodyLabel(*this), "gravity scale", scale);
  gravityScale_ = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    // A sleeping body is not moved by gravity, so it must wake to feel the new scale.
    body_->SetAwake(true);
  }
}

void Rigidbody2D::setDrag(float drag) {
  PhysicsWorld::noteOutsideChange();
  // Box2D needs damping >= 0: a negative one makes the body's motion grow to NaN.
  if (!(drag >= 0) || !std::isfinite(drag)) return limits::refuse(bodyLabel(*this), "linear drag", drag);
  drag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
  PhysicsWorld::noteOutsideChange();
  if (!(drag >= 0) || !std::isfinite(drag)) return limits::refuse(bodyLabel(*this), "angular drag", drag);
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::setConstraints(RigidbodyConstraints2D c) {
  PhysicsWorld::noteOutsideChange();
  if (c == constraints_) return;
  constraints_ = c;
  if (body_) {
    refreshConstraints();
    // Frozen axes are held at the step's start position. Taking it anew makes an axis freeze where
    // the body is now, not where the last step began.
    stepStartX_ = body_->GetPosition().x;
    stepStartY_ = body_->GetPosition().y;
  }
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
  PhysicsWorld::noteOutsideChange();
  RigidbodyConstraints2D c = constraints_;
  c.freezeRotation = freeze;
  setConstraints(c);
}

void Rigidbody2D::setSimulated(bool on) {
  PhysicsWorld::noteOutsideChange();
  if (on == simulated_) return;
  simulated_ = on;
  if (world_ && body_) world_->bodySimulatedChanged(*this);
}

void Rigidbody2D::setContinuous(bool on) {
  PhysicsWorld::noteOutsideChange();
  continuous_ = on;
  if (body_) body_->SetBullet(on);
}

Vec2 Rigidbody2D::position() const {
  syncFromTransform();
  return body_ ? fromB2(body_->GetPosition()) : transform().position();
}

void Rigidbody2D::setPosition(Vec2 p) {
  PhysicsWorld::noteOutsideChange();
  if (!limits::isPosition(p)) return limits::refuse(bodyLabel(*this), "position", p);
  transform().setPosition(p);
  // rotation() syncs first, so an angle changed on the transform is kept while the position moves.
  if (body_ && world_) world_->teleport(*body_, p, rotation(), *this);
}

float Rigidbody2D::rotation() const {
  syncFromTransform();
  // Box2D does not wrap angles, so a body that keeps turning can read beyond 360.
  return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation();
}

void Rigidbody2D::setRotation(float degrees) {
  PhysicsWorld::noteOutsideChange();
  if (!limits::isAngle(degrees)) return limits::refuse(bodyLabel(*this), "rotation", degrees);
  transform().setRotation(degrees);
  if (body_ && world_) world_->teleport(*body_, position(), degrees, *this);
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
  syncFromTransform();
  // Differs from position() when the colliders are not centred on the object.
  return body_ ? fromB2(body_->GetWorldCenter()) : transform().position();
}

bool Rigidbody2D::isAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::wakeUp() {
  PhysicsWorld::noteOutsideChange();
  if (body_ && body_->GetType() != b2_staticBody) body_->SetAwake(true);
}

void Rigidbody2D::sleep() {
  PhysicsWorld::noteOutsideChange();
  // Box2D also clears the velocities and pending forces of a body put to sleep, so waking it does
  // not resume its motion.
  if (body_) body_->SetAwake(false);
}

TARVOLO_COMPONENT(Rigidbody2D);

}  // namespace tarvolo
