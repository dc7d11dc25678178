#pragma once
// The 2D physics world of one engine (Box2D underneath).
namespace tarvolo {

class Engine;
class Input;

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

 private:
  Engine& engine_;
};

}  // namespace tarvolo
