#pragma once
// Checks a level scene of the later worlds passes as the game loads it: every
// piece within the camera's reach, a start that no pull, gravity zone or beam
// reaches, a deadly zone that holds the whole level below the sky, and every
// button driving the pieces it names.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "level/Map.h"
#include "objects/ButtonOnOff.h"
#include "objects/DeathZone.h"
#include "objects/GravityModifier.h"
#include "objects/IcanUseButton.h"
#include "objects/Planet.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Colliders.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "testkit/GroundBeyond.h"

namespace tarvolo::levelchecks {

constexpr Vec2 kStart{-5, -1.5f};        // where a ninja waits (the level play scene's LongBow)
constexpr float kViewHalfWidth = 8.9f;   // orthographic size 5 at 16:9
constexpr float kViewHalfHeight = 5.0f;  // the camera stays at height 0
constexpr float kLeftWallX = -9.5f;

// Loads a level scene alone and returns its map (null, with a failure, if either is missing).
inline Map* loadLevelScene(Engine& engine, const std::string& scene) {
  std::string error;
  if (!engine.scenes().loadSceneNow(scene, LoadSceneMode::Single, &error)) {
    ADD_FAILURE() << scene << ": " << error;
    return nullptr;
  }
  engine.runFrames(1);
  auto maps = engine.findGameObjectsWithTag("Map");
  if (maps.size() != 1u) {
    ADD_FAILURE() << scene << " holds " << maps.size() << " maps";
    return nullptr;
  }
  return maps.front()->getComponent<Map>();
}

// Every drawn piece but the ground past the walls stands between the walls
// (the right one just beyond the view at the camera limit, at the limit plus
// 9) and within the view's height; `each` sees every piece checked. Returns
// how many were checked.
inline int expectPiecesInTheCamerasReach(Engine& engine, Map& map,
                                         const std::function<void(const GameObject&, const SpriteRenderer&)>& each = {}) {
  const float right = map.returnMaxCamPos() + 9.01f;
  int pieces = 0;
  for (SpriteRenderer* sprite : engine.findObjectsOfType<SpriteRenderer>()) {
    const GameObject& o = sprite->gameObject();
    if (testkit::isGroundBeyondTheWalls(o)) continue;
    const Vec2 p = o.transform().position();
    SCOPED_TRACE(o.name() + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    EXPECT_GE(p.x, kLeftWallX - 0.01f);
    EXPECT_LE(p.x, right);
    // Walls and ground stand on the launch height; everything else is seen whole.
    EXPECT_LE(p.y, kViewHalfHeight - 0.4f);
    EXPECT_GE(p.y, -kViewHalfHeight);
    if (each) each(o, *sprite);
    ++pieces;
  }
  return pieces;
}

// No planet pulls, no gravity zone holds and no laser stands at the start, and
// a deadly zone covers the level from wall to wall, from below the ground to
// well above the view.
inline void expectAFreeStartInsideTheDeadlyZone(Engine& engine, Map& map) {
  for (PlanetScript* planet : engine.findObjectsOfType<PlanetScript>()) {
    const Vec2 centre = planet->transform().position();
    EXPECT_GT(Vec2::distance(centre, kStart), planet->maxDistance + 0.5f) << planet->gameObject().name() << " pulls a waiting ninja";
  }
  for (GravityModifier* zone : engine.findObjectsOfType<GravityModifier>()) {
    for (Collider2D* c : zone->gameObject().getComponents<Collider2D>()) {
      EXPECT_FALSE(c->overlapPoint(kStart)) << zone->gameObject().name() << " holds the start";
    }
  }
  for (GameObject* beam : engine.findGameObjectsWithTag("Lazer")) {
    // The beam's reach: from its emitter along its up direction.
    const Vec2 from = beam->transform().position();
    EXPECT_GT(std::fabs(from.x - kStart.x), 2.0f) << beam->name() << " stands at the start";
  }
  for (DeathZone* zone : engine.findObjectsOfType<DeathZone>()) {
    auto* box = zone->gameObject().getComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    const Bounds2D b = box->bounds();
    EXPECT_TRUE(box->overlapPoint(kStart)) << "the start lies outside the deadly zone";
    EXPECT_LE(b.min.x, kLeftWallX + 0.01f);
    EXPECT_GE(b.max.x, map.returnMaxCamPos() + 9 - 0.01f) << "the zone stops short of the right wall";
    EXPECT_LT(b.min.y, -3.5f) << "the zone's floor is above the ground";
    EXPECT_GE(b.max.y, kViewHalfHeight + 5) << "the zone's top cuts off flights still in reach";
  }
}

// A button drives every piece it names; one that switches pieces off finds
// them on, one that switches them on finds them off.
inline void expectEveryButtonDrivesThePiecesItNames(Engine& engine) {
  for (ButtonOnOff* button : engine.findObjectsOfType<ButtonOnOff>()) {
    SCOPED_TRACE(button->gameObject().name());
    ASSERT_FALSE(button->nameOfObjsControlledByButton.empty());
    EXPECT_EQ(button->objsControlledByButton.size(), button->nameOfObjsControlledByButton.size())
        << "a name the button lists is no switchable piece of the level";
    for (IcanUseButton* piece : button->objsControlledByButton) {
      EXPECT_TRUE(piece->isControlledByButton);
      EXPECT_EQ(piece->poweredOn, !button->buttonTurnsOnObjects);
    }
  }
}

// The level play scene shows the world's own background, large enough to cover the view.
inline void expectTheBackgroundCoversTheView(Engine& engine, const std::string& backgroundSprite) {
  GameObject* background = engine.find("Background");
  ASSERT_NE(background, nullptr);
  auto* sprite = background->getComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->sprite, backgroundSprite);
  SpriteLibrary library(engine.assets());
  const SpriteInfo* info = library.get(sprite->sprite);
  ASSERT_NE(info, nullptr);
  EXPECT_GE(info->worldSize().x, 2 * kViewHalfWidth);
  EXPECT_GE(info->worldSize().y, 2 * kViewHalfHeight);
}

}  // namespace tarvolo::levelchecks
