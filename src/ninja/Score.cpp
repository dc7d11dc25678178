#include "ninja/Score.h"

#include <string>

#include "audio/SoundManager.h"
#include "level/GameController.h"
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
    {"SmallPlanet", 200, "Tiny Planet", nullptr},
    {"BigPlanet", 300, "Big Planet", nullptr},
    {"TNT", 300, "BOOM", nullptr},
    {"Spinner", 200, "Spinner", nullptr},
    {"SpinnerWood", 200, "Spinner", nullptr},
    {"Wood", 100, "Wood Tap", &SoundManager::WoodHit},
    {"Glass", 100, "Glass Break", &SoundManager::WoodHit},
    {"WoodBox", 100, "Box Tap", &SoundManager::WoodHit},
    {"Button", 100, "Button Press", nullptr},
    {"Stone", 100, "Stone tap", &SoundManager::stoneImpact},
    {"Bounce", 100, "Bounce off", &SoundManager::bounce},
    {"MovingPlatformLeftRight", 200, "Platforming", nullptr},
    {"MovingPlatformJumpUp", 200, "Platforming", nullptr},
    {"Ground", 100, "Ground Slap", &SoundManager::hitGround},
    {"Door", 100, "Door Knock", nullptr},
    {"Rope", 200, "Rope Tech", nullptr},
    {"WallJump", 200, "Wall Jump", nullptr},
};

// Areas the ninja enters; scored whether or not it is alive.
constexpr Trick kTriggerTricks[] = {
    {"Water", 100, "Water Splash", nullptr},
    {"Barrel", 300, "Barrel Sneak", nullptr},
};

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
  const bool sliding = velocityX() > Skull::kSlideSpeed || velocityX() < -Skull::kSlideSpeed;
  if (sliding && (other.tag() == "Stone" || other.tag() == "Ground")) name = "Ninja Slide";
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
  findCollaborators();
  GameController* gc = gameController.get();
  if (!gc) return;
  gc->ActivateScoreObj(points, transform().position(), static_cast<std::int32_t>(other.instanceId()), trick);
}

void Score::reflect(TypeBuilder<Score>& t) {
  t.field("ourSkull", &Score::ourSkull).field("gameController", &Score::gameController).field("soundManager", &Score::soundManager);
}

TARVOLO_COMPONENT(Score);

}  // namespace tarvolo
