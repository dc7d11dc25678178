#pragma once
// Small builders for physics tests and benchmarks: bodies with colliders,
// a journal of contact callbacks, fixed stepping.
#include <optional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarvolo::testkit {

constexpr float kFixedStep = 0.02f;

// Runs frames of exactly one fixed step each.
void runFixedSteps(Engine& engine, int steps);

// An object at `position` with a Rigidbody2D of the given type (none: a
// static collider) and a box or circle collider.
GameObject* makeBox(Engine& engine, const std::string& name, Vec2 position, Vec2 size,
                    std::optional<RigidbodyType2D> body = RigidbodyType2D::Dynamic, bool trigger = false);
GameObject* makeCircle(Engine& engine, const std::string& name, Vec2 position, float radius,
                       std::optional<RigidbodyType2D> body = RigidbodyType2D::Dynamic, bool trigger = false);

// Writes "<object>:<hook>:<other object>" for every contact and trigger
// callback its object receives, and keeps the last collision's first
// contact point and normal.
class ContactJournal : public Component {
 public:
  std::vector<std::string>* lines = nullptr;
  ContactPoint2D lastContact;
  int lastContactCount = 0;
  Vec2 lastRelativeVelocity;

  void onCollisionEnter2D(const Collision2D& c) override;
  void onCollisionStay2D(const Collision2D& c) override;
  void onCollisionExit2D(const Collision2D& c) override;
  void onTriggerEnter2D(Collider2D& other) override { note("triggerEnter", other); }
  void onTriggerStay2D(Collider2D& other) override { note("triggerStay", other); }
  void onTriggerExit2D(Collider2D& other) override { note("triggerExit", other); }

 private:
  void note(const char* hook, const Collider2D& other);
  void keep(const Collision2D& c);
};

// Adds a journal writing into `lines`.
ContactJournal* journalOn(GameObject& object, std::vector<std::string>& lines);

// The lines that are not stays (stays come every step and bury the rest).
std::vector<std::string> withoutStays(const std::vector<std::string>& lines);
int countOf(const std::vector<std::string>& lines, const std::string& line);

}  // namespace tarvolo::testkit
