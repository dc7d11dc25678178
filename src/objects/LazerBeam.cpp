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

namespace tarvolo::lazerbeam {

namespace {
// Well above Box2D's weld distance: the smallest box a beam keeps.
constexpr float kBeamSliver = 0.02f;

bool isPartOfEmitter(const Transform& t, const Transform& root) { return &t == &root || t.isChildOf(root); }
}  // namespace

void fitCollider(BoxCollider2D& collider, float width, float length) {
  const float l = std::max(length, kBeamSliver);
  collider.setOffset({0, l * 0.5f});
  collider.setSize({std::max(width, kBeamSliver), l});
}

RaycastHit2D lineTest(const Component& emitter, Vec2 from, Vec2 to, bool passOtherBeams) {
  const Transform& own = emitter.transform();
  return emitter.engine().physics().lineCast(from, to, QueryTriggers::Ignore, [&](const Collider2D& c) {
    const GameObject& o = c.gameObject();
    return isPartOfEmitter(o.transform(), own) || (passOtherBeams && o.compareTag(tags::Lazer));
  });
}

bool pressButton(GameObject& hit) {
  if (!hit.compareTag(tags::Button)) return false;
  ButtonOnOff* button = hit.getComponentInParent<ButtonOnOff>();
  if (!button) {
    log::warn("'{}' is tagged Button but has no ButtonOnOff; the beam cannot press it", hit.name());
    return true;
  }
  button->turnButtonOn();
  return true;
}

void strike(GameObject& hit, GameObject& emitter) {
  if (LaserTarget* target = hit.getComponentInParent<LaserTarget>()) target->hitByLaser(emitter);
}

void checkWidth(const Component& emitter, std::string_view kind, float width, float margin) {
  if (width - margin > 0) return;
  log::warn("{} '{}': lazerWidth {} leaves the beam no killing width (it must exceed {}); it keeps a sliver", kind,
            emitter.gameObject().name(), width, margin);
}

}  // namespace tarvolo::lazerbeam
