// Pointer hooks on objects with colliders: the pointer's world position is
// tested against the colliders once per frame, after input is applied.
//   enter / exit     the collider under the pointer changes
//   down             pressed over it
//   up               released, on the object that had the press
//   up-as-button     released over the same object that had the press
// When several colliders overlap the point, the one nearest the viewer
// (smallest depth) wins, then the earliest made.
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace tarvolo {

namespace {

enum class PointerHook { Down, Up, UpAsButton, Enter, Exit };

void sendPointerHook(GameObject* o, PointerHook hook) {
  if (!o || o->isDestroyed() || !o->activeInHierarchy()) return;
  const auto& components = o->components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c->isDestroyed()) continue;
    switch (hook) {
      case PointerHook::Down: c->onPointerDown(); break;
      case PointerHook::Up: c->onPointerUp(); break;
      case PointerHook::UpAsButton: c->onPointerUpAsButton(); break;
      case PointerHook::Enter: c->onPointerEnter(); break;
      case PointerHook::Exit: c->onPointerExit(); break;
    }
    if (o->isDestroyed() || !o->activeInHierarchy()) return;
  }
}

}  // namespace

void PhysicsWorld::dispatchPointerHooks(Input& input) {
  if (!input.pointerSeen()) return;  // no pointer yet: nothing can be under it
  Vec2 world = engine_.screenToWorld(input.pointerPosition());
  overlapPointAll(world, queryScratch_);
  GameObject* top = nullptr;
  float topDepth = 0;
  for (Collider2D* c : queryScratch_) {
    float depth = c->transform().depth();
    if (!top || depth < topDepth) {
      top = &c->gameObject();
      topDepth = depth;
    }
  }
  const bool pressed = input.pointerPressedThisFrame();
  const bool released = input.pointerReleasedThisFrame();

  GameObject* before = pointer_.hovered.get();
  if (top != before) {
    pointer_.hovered.reset(top);
    sendPointerHook(before, PointerHook::Exit);
    sendPointerHook(top, PointerHook::Enter);
  }
  if (pressed && top) {
    pointer_.pressed.reset(top);
    sendPointerHook(top, PointerHook::Down);
  }
  if (released) {
    GameObject* owner = pointer_.pressed.get();
    pointer_.pressed.reset();
    sendPointerHook(owner, PointerHook::Up);
    if (owner && owner == top) sendPointerHook(owner, PointerHook::UpAsButton);
  }
}

}  // namespace tarvolo
