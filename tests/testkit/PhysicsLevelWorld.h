#pragma once
// A level-like physics world, built once through the engine's components
// and once as bare Box2D, shape for shape and in the same order, so the two
// simulate the same thing: ground and walls, dynamic boxes and circles,
// static trigger areas, hinge chains with weights and one fast body.
#include <cstdint>

#include "platform/Engine.h"
#include "platform/scene/Registry.h"

class b2World;

namespace tarvolo::testkit {

struct LevelWorldShape {
  int dynamicBodies = 150;
  int triggers = 20;
  int chains = 2;
  int linksPerChain = 8;
  // Off: only the trigger areas count stays (as the game's stations do);
  // everything else counts enters and exits alone, as most contact code.
  bool everyoneCountsStays = true;
};

// Counts the callbacks its object receives (the level's game code stands in).
class ContactCounter : public Component {
 public:
  int enters = 0, stays = 0, exits = 0;
  void onCollisionEnter2D(const Collision2D&) override { ++enters; }
  void onCollisionStay2D(const Collision2D&) override { ++stays; }
  void onCollisionExit2D(const Collision2D&) override { ++exits; }
  void onTriggerEnter2D(Collider2D&) override { ++enters; }
  void onTriggerStay2D(Collider2D&) override { ++stays; }
  void onTriggerExit2D(Collider2D&) override { ++exits; }
};

// Contact code that wants enter and exit only.
class EnterExitCounter : public Component {
 public:
  int enters = 0, exits = 0;
  void onCollisionEnter2D(const Collision2D&) override { ++enters; }
  void onCollisionExit2D(const Collision2D&) override { ++exits; }
  void onTriggerEnter2D(Collider2D&) override { ++enters; }
  void onTriggerExit2D(Collider2D&) override { ++exits; }
};

void buildLevelWorld(Engine& engine, const LevelWorldShape& shape = {});
void buildBareLevelWorld(b2World& world, const LevelWorldShape& shape = {});

// A hash of every body's pose (to compare runs).
std::uint64_t poseHash(b2World& world);

}  // namespace tarvolo::testkit
