/*
 * Builds physics objects in code and records what happens to them while the engine is stepped. The
 * builders share one path that places the object and adds the optional body before the collider. A
 * journal on an object turns its callbacks into text lines, and the helpers at the end filter and
 * count those lines. Several journals may share one vector, which then holds their callbacks in
 * the order they arrived.
 */
#include "testkit/PhysicsKit.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace tarvolo::testkit {

void runFixedSteps(Engine& engine, int steps) {
  for (int i = 0; i < steps; ++i) engine.step(kFixedStep);
}

namespace {
GameObject* makeBodyObject(Engine& engine, const std::string& name, Vec2 position, std::optional<RigidbodyType2D> body) {
  GameObject* o = engine.createObject(name);
  o->transform().setPosition(position);
  if (body) o->addComponent<Rigidbody2D>()->setBodyType(*body);
  return o;
}
}  // namespace

GameObject* makeBox(Engine& engine, const std::string& name, Vec2 position, Vec2 size, std::optional<RigidbodyType2D> body,
                    bool trigger) {
  GameObject* o = makeBodyObject(engine, name, position, body);
  auto* box = o->addComponent<BoxCollider2D>();
  box->setSize(size);
  box->setIsTrigger(trigger);
  return o;
}

GameObject* makeCircle(Engine& engine, const std::string& name, Vec2 position, float radius,
                       std::optional<RigidbodyType2D> body, bool trigger) {
  GameObject* o = makeBodyObject(engine, name, position, body);
  auto* circle = o->addComponent<CircleCollider2D>();
  circle->setRadius(radius);
  circle->setIsTrigger(trigger);
  return o;
}

void ContactJournal::note(const char* hook, const Collider2D& other) {
  if (lines) lines->push_back(gameObject().name() + ":" + hook + ":" + other.gameObject().name());
}

void ContactJournal::keep(const Collision2D& c) {
  lastContactCount = c.contactCount();
  // Point 0 exists only when the count is positive; otherwise the previous contact point is kept
  // while the count drops to 0.
  if (lastContactCount > 0) lastContact = c.contact(0);
  lastRelativeVelocity = c.relativeVelocity();
}

void ContactJournal::onCollisionEnter2D(const Collision2D& c) {
  keep(c);
  note("enter", c.collider());
}

void ContactJournal::onCollisionStay2D(const Collision2D& c) {
  keep(c);
  note("stay", c.collider());
}

// Skips keep(), so the contact data of the last enter or stay can still be read after the bodies
// part.
void ContactJournal::onCollisionExit2D(const Collision2D& c) { note("exit", c.collider()); }

ContactJournal* journalOn(GameObject& object, std::vector<std::string>& lines) {
  auto* j = object.addComponent<ContactJournal>();
  // Only the address is stored, so the vector must outlive every callback the journal receives.
  j->lines = &lines;
  return j;
}

std::vector<std::string> withoutStays(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    // The colons tie the match to the hook field: "A:stay:B" is dropped, while "stay:enter:B" is
    // kept.
    if (l.find(":stay:") == std::string::npos && l.find(":triggerStay:") == std::string::npos) out.push_back(l);
  }
  return out;
}

int countOf(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace tarvolo::testkit
