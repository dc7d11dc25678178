/*
 * Looks up the tag of whatever the ninja touches in one of two constant tables and passes the
 * matching row's points and name to the level controller. Solid contacts go through the alive
 * check, the slide naming and the sound, while areas go straight from their table to score. An
 * object whose tag is in neither table is ignored.
 */
#include "ninja/Score.h"

#include <string>

#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/Tags.h"
#include "ninja/Skull.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {

struct Trick {
  const char* tag;
  float points;
  const char* name;
  void (SoundManager::*sound)();  // null: silent
};

// Contacts of the ninja's body; "Stone" and "Ground" are named by the speed.
constexpr Trick kContactTricks[] = {
    {tags::SmallPlanet, 200, "Tiny Planet", nullptr},
    {tags::BigPlanet, 300, "Big Planet", nullptr},
    {tags::TNT, 300, "BOOM", nullptr},
    {tags::Spinner, 200, "Spinner", nullptr},
    {tags::SpinnerWood, 200, "Spinner", nullptr},
    {tags::Wood, 100, "Wood Tap", &SoundManager::WoodHit},
    {tags::Glass, 100, "Glass Break", &SoundManager::WoodHit},
    {tags::WoodBox, 100, "Box Tap", &SoundManager::WoodHit},
    {tags::Button, 100, "Button Press", nullptr},
    {tags::Stone, 100, "Stone tap", &SoundManager::stoneImpact},
    {tags::Bounce, 100, "Bounce off", &SoundManager::bounce},
    {tags::MovingPlatformLeftRight, 200, "Platforming", nullptr},
    {tags::MovingPlatformJumpUp, 200, "Platforming", nullptr},
    {tags::Ground, 100, "Ground Slap", &SoundManager::hitGround},
    {tags::Door, 100, "Door Knock", nullptr},
    {tags::Rope, 200, "Rope Tech", nullptr},
    {tags::WallJump, 200, "Wall Jump", nullptr},
};

// Areas the ninja enters; scored whether or not it is alive.
constexpr Trick kTriggerTricks[] = {
    {tags::Water, 100, "Water Splash", nullptr},
    {tags::Barrel, 300, "Barrel Sneak", nullptr},
};

// Scans in table order and returns the first row whose tag text is equal, or null. The pointer
// refers to a constant table, so it stays valid.
const Trick* findTrick(const auto& table, const std::string& tag) {
  for (const Trick& t : table) {
    if (tag == t.tag) return &t;
  }
  return nullptr;
}

}  // namespace

void Score::start() { findCollaborators(); }

void Score::findCollaborators() {
  if (!ourSkull) ourSkull = gameObject().getComponent<Skull>();
  if (!gameController) gameController = GameController::Instance(engine());
  if (!soundManager) soundManager = SoundManager::Instance(engine());
}

float Score::velocityX() const {
  const Rigidbody2D* body = gameObject().getComponent<Rigidbody2D>();
  return body ? body->velocity().x : 0.0f;
}

void Score::onCollisionEnter2D(const Collision2D& collision) {
  const Skull* ninja = ourSkull.get();
  if (!ninja || !ninja->isAlive) return;
  GameObject& other = collision.gameObject();
  const Trick* trick = findTrick(kContactTricks, other.tag());
  if (!trick) return;
  const char* name = trick->name;
  // Speed in either direction counts as a slide. Just the name changes: a slide over Ground still
  // earns the row's 100 points and plays hitGround.
  const bool sliding = velocityX() > Skull::kSlideSpeed || velocityX() < -Skull::kSlideSpeed;
  if (sliding && (other.compareTag(tags::Stone) || other.compareTag(tags::Ground))) name = "Ninja Slide";
  // Played before score is called, so a contact is heard even when the controller gives nothing
  // for it.
  if (trick->sound) {
    if (SoundManager* s = soundManager.get()) (s->*(trick->sound))();
  }
  score(trick->points, other, name);
}

void Score::onTriggerEnter2D(Collider2D& other) {
  if (const Trick* trick = findTrick(kTriggerTricks, other.gameObject().tag())) {
    score(trick->points, other.gameObject(), trick->name);
  }
}

void Score::score(float points, GameObject& other, const char* trick) {
  // Looked up again because a controller that did not exist at start may exist by now. If there is
  // still none, the trick is dropped.
  findCollaborators();
  GameController* gc = gameController.get();
  if (!gc) return;
  // The position is the ninja's, not the object's; the instance id tells the controller which
  // object was touched.
  gc->ActivateScoreObj(points, transform().position(), static_cast<std::int32_t>(other.instanceId()), trick);
}

void Score::reflect(TypeBuilder<Score>& t) {
  t.field("ourSkull", &Score::ourSkull).field("gameController", &Score::gameController).field("soundManager", &Score::soundManager);
}

TARVOLO_COMPONENT(Score);

}  // namespace tarvolo
