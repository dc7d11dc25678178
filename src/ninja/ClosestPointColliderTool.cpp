/*
 * Measures the nearest point by placing a throwaway circle collider at the query point and asking
 * the physics world for the distance between the two shapes. The circle exists only for the length
 * of the call.
 */
#include "ninja/ClosestPointColliderTool.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"

namespace tarvolo {

namespace {
constexpr float kProbeRadius = 0.1f;
}  // namespace

Vec2 ClosestPointColliderTool::ClosestPoint(Collider2D& collider, Vec2 point) {
  Engine& engine = collider.engine();
  GameObject* probe = engine.createObject("tempCollider");
  probe->transform().setPosition(point);
  auto* circle = probe->addComponent<CircleCollider2D>();
  circle->setRadius(kProbeRadius);
  const ColliderDistance2D d = engine.physics().distance(collider, *circle);
  // Destroyed before either return, so no stray circle stays behind to touch other bodies.
  engine.destroyImmediate(probe);
  if (!d.isValid) {
    log::warn("ClosestPoint: '{}' has no shape to measure", collider.gameObject().name());
    return point;
  }
  return d.pointA;
}

}  // namespace tarvolo
