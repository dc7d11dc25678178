/*
 * Supplies the beam mechanics as free functions that keep no state: the caller owns the
 * references, the recorded start and the frame index and passes them in. setUp comes first and
 * returns the start to record. After that fitCollider follows the beam's length, lineTest finds
 * what stands in its way, and touch applies the beam to that hit.
 */
#include "objects/LazerBeam.h"

#include <algorithm>

#include "level/Tags.h"
#include "objects/ButtonOnOff.h"
#include "objects/LaserTarget.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"

namespace tarvolo::lazerbeam {

namespace {
// Well above Box2D's weld distance: the smallest box a beam keeps.
constexpr float kBeamSliver = 0.02f;

bool isPartOfEmitter(const Transform& t, const Transform& root) { return &t == &root || t.isChildOf(root); }

// The tag must be on the hit collider's own object, while the ButtonOnOff may sit on it or on a
// parent.
void pressButton(GameObject& hit) {
  if (!hit.compareTag(tags::Button)) return;
  ButtonOnOff* button = hit.getComponentInParent<ButtonOnOff>();
  if (!button) {
    log::warn("'{}' is tagged Button but has no ButtonOnOff; the beam cannot press it", hit.name());
    return;
  }
  button->turnButtonOn();
}
}  // namespace

Vec2 setUp(const Component& emitter, std::string_view kind, const Beam& beam, float width, float colliderMargin) {
  const std::string& name = emitter.gameObject().name();
  Vec2 start = emitter.transform().position();
  if (const GameObject* from = beam.startingPoint.get()) {
    start = from->transform().position();
  } else {
    log::warn("{} '{}': no startingPoint; the beam starts at the emitter", kind, name);
  }
  if (!beam.lazerCollider) log::warn("{} '{}': no lazerCollider; the beam cannot kill", kind, name);
  // With a width of 0.5 and a margin of 0.5 nothing is left for the box, so this warns;
  // fitCollider later raises the box to 0.02. The drawn line still gets the full 0.5.
  if (width - colliderMargin <= 0) {
    log::warn("{} '{}': lazerWidth {} leaves the beam no killing width (it must exceed {}); it keeps a sliver", kind, name,
              width, colliderMargin);
  }
  if (LineRenderer* line = beam.lazer.get()) line->setWidth(width);
  return start;
}

// Looked up on each call, so the beam follows a start point that moves.
Vec2 startOf(const Ref<GameObject>& startingPoint, Vec2 recorded) {
  const GameObject* at = startingPoint.get();
  return at ? at->transform().position() : recorded;
}

Ref<GameObject> spawnTipEffect(Component& emitter, const Ref<GameObject>& fx, Vec2 at) {
  Ref<GameObject> spawned;
  if (const GameObject* t = fx.get()) spawned = emitter.engine().instantiate(*t, at, 0, emitter.transform().parent());
  return spawned;
}

void show(const Beam& beam, bool enabled) {
  if (LineRenderer* line = beam.lazer.get()) line->setEnabled(enabled);
  if (BoxCollider2D* box = beam.lazerCollider.get()) box->setEnabled(enabled);
}

void nextFrame(const Ref<LineRenderer>& lazer, const std::vector<std::string>& frames, std::int32_t& index) {
  if (frames.empty()) return;
  const auto count = static_cast<std::int32_t>(frames.size());
  // The index comes from the caller and may be out of range for this list. With 4 frames, an index
  // of 7 shows frame 0 and becomes 1; an index of 3 shows the last frame and wraps to 0.
  if (index < 0 || index >= count) index = 0;
  if (LineRenderer* line = lazer.get()) line->sprite = frames[static_cast<size_t>(index)];
  index = (index + 1) % count;
}

void fitCollider(BoxCollider2D& collider, float width, float length) {
  const float l = std::max(length, kBeamSliver);
  // A box is centred on its offset, so half the length puts its near edge at the object's origin:
  // a length of 6 gives a centre at 3 and a box from 0 to 6.
  collider.setOffset({0, l * 0.5f});
  collider.setSize({std::max(width, kBeamSliver), l});
}

RaycastHit2D lineTest(const Component& emitter, Vec2 from, Vec2 to, bool passOtherBeams) {
  const Transform& own = emitter.transform();
  // The predicate picks the colliders to look past: returning true lets the line go on to the next
  // one.
  return emitter.engine().physics().lineCast(from, to, QueryTriggers::Ignore, [&](const Collider2D& c) {
    const GameObject& o = c.gameObject();
    return isPartOfEmitter(o.transform(), own) || (passOtherBeams && o.compareTag(tags::Lazer));
  });
}

void touch(const RaycastHit2D& hit, Component& emitter, bool deadly) {
  GameObject* other = hit.gameObject();
  if (!other) return;
  pressButton(*other);
  if (deadly) {
    if (LaserTarget* target = other->getComponentInParent<LaserTarget>()) target->hitByLaser(emitter.gameObject());
  }
  if (other->compareTag(tags::Skull)) {
    // A force acts over time, so the ninja gains speed with each line test that finds it, not all
    // at once.
    if (Rigidbody2D* body = hit.rigidbody()) body->addForce(emitter.transform().up() * kPush);
  }
}

}  // namespace tarvolo::lazerbeam
