#pragma once
// The ninja suites' common fixture: a fresh level play world with the first
// ninja waiting at its start point, a player's pointer, and short readers.
#include <gtest/gtest.h>

#include <string>

#include "level/GameController.h"
#include "ninja/Skull.h"
#include "platform/audio/NullAudio.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody2D.h"
#include "testkit/EffectsKit.h"
#include "testkit/NinjaKit.h"
#include "testkit/Testkit.h"

namespace tarvolo {

class NinjaFixture : public ::testing::Test {
 protected:
  explicit NinjaFixture(testkit::NinjaWorldOptions options = {}) : w(testkit::makeNinjaWorld(options)), pointer(*w.engine) {}

  void SetUp() override {
    ASSERT_NE(w.ninja, nullptr) << "the Skull template did not load";
    ASSERT_NE(w.controller, nullptr);
    ASSERT_TRUE(w.controller->levelReady()) << "the level scene did not load";
    ninja = w.ninja;
  }

  Vec2 anchor() const { return ninja->center; }
  float radius() const { return w.controller->RadiusPull(); }
  Rigidbody2D& body() const { return *ninja->rigid2D; }
  CapsuleCollider2D& collider() const { return *ninja->circleCol2D; }
  size_t plays(const std::string& clip) const { return w.audio ? w.audio->countPlays(clip) : 0; }
  GameObject* dot(size_t i) const { return w.controller->trajectoryPoints.at(i).get(); }
  bool anyDotShown() const {
    for (const auto& d : w.controller->trajectoryPoints) {
      if (d && d->activeSelf()) return true;
    }
    return false;
  }

  // The player's finger, one frame per event.
  void press(Vec2 world) {
    pointer.down(world);
    w.step();
  }
  void dragTo(Vec2 world) {
    pointer.move(world);
    w.step();
  }
  void release(Vec2 world) {
    pointer.up(world);
    w.step();
  }
  // A whole flick: press on the ninja, pull to `to` over a few frames, let go.
  void flick(Vec2 to) {
    press(anchor());
    for (int i = 1; i <= 4; ++i) dragTo(Vec2::lerp(anchor(), to, static_cast<float>(i) / 4.0f));
    release(to);
  }

  testkit::NinjaWorld w;
  testkit::Pointer pointer;
  Skull* ninja = nullptr;
};

// A ninja in flight, at rest, in level 4 with the effects spawner, for the
// tests that bring level pieces to it; it is never used up while a test
// sets a piece up.
class PieceInFlightFixture : public NinjaFixture {
 protected:
  PieceInFlightFixture() : NinjaFixture(testkit::NinjaWorldOptions{.level = 4}) {}

  void SetUp() override {
    NinjaFixture::SetUp();
    testkit::addEffectsSpawner(*w.engine);
    flick(anchor());
    ASSERT_TRUE(ninja->isBallThrown);
    ninja->isInteracting = true;
  }
};

}  // namespace tarvolo
