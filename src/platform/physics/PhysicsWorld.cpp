#include "platform/physics/PhysicsWorld.h"

namespace tarvolo {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(float) {}
void PhysicsWorld::dispatchEvents() {}
void PhysicsWorld::dispatchPointerHooks(Input&) {}

}  // namespace tarvolo
